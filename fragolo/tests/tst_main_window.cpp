// The main window as the user meets it: placeholders, the load command, answering with Enter,
// sounds, the solution window, the chart and the exit confirmation.
#include "quiz/QuestionCycle.h"
#include "TestHelpers.h"
#include "TrainerWindowTest.h"
#include "ui/FragoloWindow.h"
#include "ui/HilfeForm.h"
#include "ui/InfoForm.h"
#include "ui/LernverlaufForm.h"
#include "ui/LoesungsForm.h"
#include "ui/SchreibeBib.h"
#include "ui/ScreenSaverForm.h"
#include "ui/SetupBox.h"
#include "ui/StartBild.h"
#include "ui/StatistikForm.h"
#include "ui/TrainerWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QMap>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

// These tests work the main window through clicks, keys and direct calls of its handlers, while a
// ScriptedTrainerServices object takes the place of dialogs, message boxes and sound. A test
// queues the file names and button answers it will need, builds the windows, acts, and then
// compares the visible texts, the shared quiz state and the recorded requests. Settings,
// environment and quiz state are global, so a test sets the values it depends on before it loads a
// library. The recorded boxes and sounds add up during a test, which is why their expected counts
// grow from step to step.
class TestMainWindow : public TrainerWindowTest
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes a library into the temporary folder and returns its full path, ready to be queued as
    // the answer of a load dialog. The folder lives as long as the test object, so a file stays
    // there after its test has ended.
    QString library(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        writeBytes(path, bytes);
        return path;
    }

    // Left and top are half the free space of the screen, to the pixel of the rounding.
    static bool isCentred(const QWidget &window)
    {
        // On a screen 800 wide a window of 399 has 401 to spare, half of it 200 in whole numbers,
        // so a left edge from 199 to 201 passes. The screen's own origin is not added, so the
        // formula fits a screen that begins at 0, 0.
        const QRect screen = window.screen()->geometry();
        const QRect frame = window.frameGeometry();
        return qAbs(frame.left() - (screen.width() - frame.width()) / 2) <= 1
               && qAbs(frame.top() - (screen.height() - frame.height()) / 2) <= 1;
    }

    // Goes the way of the keyboard: the text is put into the field, replacing what was there, and
    // Return is sent to it. This covers the link from the key to the handler, which a direct call
    // of FeldAntwortEnter would leave out.
    static void answer(FragoloWindow &main, const QString &text)
    {
        main.FeldAntwort->setFocus();
        main.FeldAntwort->setText(text);
        QTest::keyClick(main.FeldAntwort, Qt::Key_Return);
    }

private slots:
    void startUpShowsThePlaceholders()
    {
        ScriptedTrainerServices services;
        services.audioOutputs = 1;
        TrainerWindows windows;
        FragoloWindow &main = windows.main();
        QCOMPARE(main.windowTitle(),
                 QStringLiteral("FRAGOLO - Der kleine Trainer für beliebige Fragestellungen !"));
        // Until a library has been loaded without fault the flag is 1, and the quiz has nothing to
        // ask.
        QCOMPARE(Quiz().errorFlag, 1);
        // Each row pairs a control's name with its expected text. The texts are plain char
        // literals with umlauts in some of them, hence the conversion from UTF-8 at the
        // comparison.
        const struct
        {
            const char *name;
            const char *text;
        } fields[] = {
            {"FeldGlobFrage", "Hier steht die allgemeine Frage, bzw. eine Beschreibung der Bibliothek ! - "
                              "z.B. Lerne Mathematik !"},
            {"FeldFrage", "Hier steht die eigentliche Frage ! - z.B. Die Summe aus 13 + 9 ?"},
            {"FeldAntwort", "Und hier geben Sie Ihre Antwort ein ! - z.B. 22"},
        };
        for (const auto &field : fields)
            QCOMPARE(control<QLineEdit>(&main, field.name)->text(), QString::fromUtf8(field.text));
        const struct
        {
            const char *name;
            const char *text;
        } labels[] = {
            {"FeldBibName", "Bibliotheksname:"},   {"FeldFragenGesamt", "Fragen gesamt: 0"},
            {"FeldBibPos", "Position in BIB: 0"},  {"FeldFrageModus", "Fragemodus: "},
            {"FeldBeantwortet", "Beantwortet: 0"}, {"FeldRichtig", "Richtig: 0"},
            {"FeldFalsch", "Falsch: 0"},
        };
        for (const auto &label : labels)
            QCOMPARE(control<QLabel>(&main, label.name)->text(), QString::fromUtf8(label.text));
        const struct
        {
            const char *name;
            const char *text;
        } captions[] = {
            {"Ende", "&Ende"},
            {"Bibliothek_Laden", "Bib-&Laden"},
            {"Bibliothek_Schreiben", "Bib-&Schreiben"},
            {"Setup", "Setu&p"},
            {"Graphik", "&Graphik"},
            {"Hilfe", "&Hilfe"},
            {"Info", "&Info"},
        };
        for (const auto &caption : captions)
            QCOMPARE(control<QPushButton>(&main, caption.name)->text(), QString::fromUtf8(caption.text));
        QCOMPARE(control<QGroupBox>(&main, "Allgemeine_Frage")->title(), QStringLiteral("Allgemeine_Frage"));
        QCOMPARE(control<QGroupBox>(&main, "Frage")->title(), QStringLiteral("Frage"));
        QCOMPARE(control<QGroupBox>(&main, "Antwort")->title(), QStringLiteral("Ant&wort"));
        // Same caption, but no access key of its own: Alt+L belongs to "Bib-&Laden".
        QCOMPARE(control<QGroupBox>(&main, "Auswahl")->title(), QStringLiteral("Auswahl"));
        QVERIFY(main.FeldGlobFrage->isReadOnly());
        QVERIFY(main.FeldFrage->isReadOnly());
        QCOMPARE(main.FeldAntwort->maxLength(), 69);
        QVERIFY(!windows.statistik().isVisible());

        // The main window was already built by this test, so only its being shown is left to wait
        // for the click on the picture.
        StartFragolo(windows);
        // The start picture comes first, borderless and centred, and stays until it is clicked.
        StartBild &start = windows.startBild();
        QVERIFY(start.isVisible());
        QVERIFY(!main.isVisible());
        QVERIFY(start.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(start.size(), QSize(399, 300));
        QVERIFY(isCentred(start));
        // Only the left button dismisses the picture; after a right click it must still be there.
        QTest::mouseClick(&start, Qt::RightButton);
        QVERIFY(start.isVisible());
        // The title is emptied on purpose. If it is complete again after the click, it was set
        // when the window was shown and is not merely left over from its construction.
        main.setWindowTitle(QString());
        QTest::mouseClick(&start, Qt::LeftButton);
        QVERIFY(!start.isVisible());
        QVERIFY(main.isVisible());
        QCOMPARE(main.windowTitle(),
                 QStringLiteral("FRAGOLO - Der kleine Trainer für beliebige Fragestellungen !"));
        QVERIFY(isCentred(main));
        QCOMPARE(Settings(), TrainerSettings::defaults());
        QCOMPARE(Environment().programDirectory, QCoreApplication::applicationDirPath());
        // Follows from the single audio output announced to the services at the top of the test.
        QCOMPARE(Environment().soundAvailable, 1);
        // Built before the settings were read, the mode label names no mode yet.
        QCOMPARE(control<QLabel>(&main, "FeldFrageModus")->text(), QStringLiteral("Fragemodus: "));
        QVERIFY(services.boxes.isEmpty());
    }

    // The program itself shows the start picture before it builds the main window; the main
    // window follows the picture's first paint, or comes at once with the user's first click.
    void theStartPictureComesBeforeTheMainWindowIsBuilt()
    {
        // Counts the existing windows by looking through the top level widgets. Asking
        // windows.main() would be no use here, because that call builds the window if there is
        // none yet.
        const auto mainWindows = [] {
            int count = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                count += qobject_cast<FragoloWindow *>(w) != nullptr;
            return count;
        };
        // The first round lets the event loop run until the main window has been built behind the
        // picture. The second clicks before any event is processed, so the click itself has to
        // bring the main window up.
        for (const bool clickedAtOnce : {false, true}) {
            ScriptedTrainerServices services;
            services.audioOutputs = 1;
            // The first round has changed the shared environment and settings. Without this reset
            // the second would start from those values and not like a new program.
            Environment() = TrainerEnvironment();
            Settings() = TrainerSettings(); // as a fresh program has them before reading
            TrainerWindows windows;
            StartFragoloPictureFirst(windows);
            StartBild &start = windows.startBild();
            QVERIFY(start.isVisible());
            // Checked in both rounds before anything else happens, so a main window built together
            // with the picture would be noticed.
            QCOMPARE(mainWindows(), 0);
            if (clickedAtOnce) {
                QTest::mouseClick(&start, Qt::LeftButton);
                QVERIFY(!start.isVisible());
            } else {
                // The window is built from the event loop, some time after the picture's first
                // paint. The macro keeps processing events until the count is 1 or its time runs
                // out.
                QTRY_COMPARE(mainWindows(), 1);
                QVERIFY(start.isVisible());
                QVERIFY(!windows.main().isVisible());
                QTest::mouseClick(&start, Qt::LeftButton);
            }
            FragoloWindow &main = windows.main();
            // Exactly one in both rounds: neither the click nor the call of windows.main() may add
            // a second window beside the one built at start-up.
            QCOMPARE(mainWindows(), 1);
            QVERIFY(main.isVisible());
            QCOMPARE(main.windowTitle(),
                     QStringLiteral("FRAGOLO - Der kleine Trainer für beliebige Fragestellungen !"));
            QCOMPARE(Environment().soundAvailable, 1);
            // Built before the settings were read, as in the other order.
            QCOMPARE(control<QLabel>(&main, "FeldFrageModus")->text(), QStringLiteral("Fragemodus: "));
            QVERIFY(services.boxes.isEmpty());
        }
    }

    // The start-up asks the services how many outputs there are: any one of them will do.
    void soundsPlayWithOneOutputOrMore()
    {
        // Pairs of outputs and expected flag. Two outputs still give 1, so the flag says yes or no
        // and is no count. The first pair spells out its type because the compiler cannot deduce
        // it from bare braces.
        for (const auto &[outputs, available] : {std::pair{0, 0}, {1, 1}, {2, 1}}) {
            ScriptedTrainerServices services;
            services.audioOutputs = outputs;
            // Clears the flag of the round before, so that the value compared was set by this
            // start-up.
            Environment() = TrainerEnvironment();
            TrainerWindows windows;
            StartFragolo(windows);
            QCOMPARE(Environment().soundAvailable, available);
        }
    }

    void cancellingTheFirstLoadDialogNamesNoLibrary()
    {
        ScriptedTrainerServices services;
        // One dialog is scripted, and it is cancelled. As no library was loaded before, this
        // counts as having chosen none, unlike the cancel in cancelAfterALoadChangesNothing.
        services.openNames = {QString()};
        TrainerWindows windows;
        FragoloWindow &main = windows.main();
        control<QPushButton>(&main, "Bibliothek_Laden")->click();

        QCOMPARE(services.openRequests.size(), 1);
        const OpenFileRequest &request = services.openRequests[0];
        QCOMPARE(request.title, QStringLiteral("FRAGOLO-Bibliothek Laden"));
        // Libraries are the second entry of the filter but the one selected. The name field begins
        // with the bare pattern, as there is no earlier file to offer.
        QCOMPARE(request.filter, QStringLiteral("Alle Dateien (*.*);;Bibliotheken (*.bib)"));
        QCOMPARE(request.selectedFilter, QStringLiteral("Bibliotheken (*.bib)"));
        QCOMPARE(request.defaultSuffix, QStringLiteral("bib"));
        QCOMPARE(request.fileName, QStringLiteral("*.bib"));

        QCOMPARE(services.boxes.size(), 1);
        QCOMPARE(services.boxes[0].icon, QMessageBox::Warning);
        QCOMPARE(services.boxes[0].title, QStringLiteral("FRAGOLO-Error"));
        QCOMPARE(services.boxes[0].text, QStringLiteral("Keine Bibliotheksdatei (*.bib) gewählt !"));
        QCOMPARE(main.FeldBibName->text(),
                 QStringLiteral("Bibliotheksname: Letzte Datei war keine Bibliotheksdatei... "));
        // The message leaves the quiz as it was at the start, still without questions.
        QCOMPARE(Quiz().errorFlag, 1);
    }

    void aFileThatIsNoLibraryIsRefused()
    {
        ScriptedTrainerServices services;
        // The content has the form of a proper library, so it is the ending of the file name alone
        // that gets it refused.
        services.openNames = {library(QStringLiteral("list.txt"), "#G\r\ncar_Auto\r\n")};
        TrainerWindows windows;
        windows.main().Bibliothek_LadenClick();
        QCOMPARE(services.boxTexts(),
                 QStringList{QStringLiteral("Keine Bibliotheksdatei (*.bib) gewählt !")});
        QCOMPARE(Quiz().errorFlag, 1);
        QVERIFY(windows.main().libraryPath().isEmpty());
    }

    void loadingAndAnsweringALibrary()
    {
        ScriptedTrainerServices services;
        Settings() = TrainerSettings::defaults();
        Settings().queryMode = ForwardMode;
        // This folder need not exist: the scripted services only note the path of a sound. It
        // serves to show how the paths are put together.
        Environment().programDirectory = QStringLiteral("/opt/fragolo");
        Environment().soundAvailable = 1;
        // The ending in capitals must be accepted too, so the check of the file name takes no
        // account of upper and lower case.
        const QString path = library(QStringLiteral("LIST.BIB"),
                                     "#Englisch\r\ncar_Auto\r\ntree_Baum\r\nhouse_Haus\r\n");
        services.openNames = {path};
        TrainerWindows windows;
        FragoloWindow &main = windows.main();
        main.Bibliothek_LadenClick();

        QVERIFY(services.boxes.isEmpty());
        QCOMPARE(main.libraryPath(), path);
        QCOMPARE(main.FeldBibName->text(), QStringLiteral("Bibliotheksname:  ") + path);
        // However long the path, the window keeps its width.
        main.show();
        const int width = main.width();
        // A label normally asks for as much width as its text needs, and a layout passes that on
        // to the window. The 300 letters would widen it if this label did the same; the events
        // must be processed first for the layout to react.
        main.FeldBibName->setText(QStringLiteral("Bibliotheksname:  ") + QString(300, QLatin1Char('x')));
        QCoreApplication::processEvents();
        QCOMPARE(main.width(), width);
        main.FeldBibName->setText(QStringLiteral("Bibliotheksname:  ") + path);
        QCOMPARE(main.FeldGlobFrage->text(), QStringLiteral("Englisch"));
        QCOMPARE(main.FeldFrage->text(), QStringLiteral("car"));
        QCOMPARE(main.FeldAntwort->text(), QString());
        QCOMPARE(main.FeldFragenGesamt->text(), QStringLiteral("Fragen gesamt: 3"));
        QCOMPARE(main.FeldBibPos->text(), QStringLiteral("Position in BIB: 1"));

        // Typed in lower case against "Auto" in the library and still right, as these settings do
        // not tell the cases apart.
        answer(main, QStringLiteral("auto"));
        QCOMPARE(main.FeldBeantwortet->text(), QStringLiteral("Beantwortet: 1"));
        QCOMPARE(main.FeldRichtig->text(), QStringLiteral("Richtig: 1"));
        QCOMPARE(main.FeldFalsch->text(), QStringLiteral("Falsch: 0"));
        QCOMPARE(main.FeldAntwort->text(), QString());
        QCOMPARE(main.FeldFrage->text(), QStringLiteral("tree"));
        QCOMPARE(services.played, QStringList{QStringLiteral("/opt/fragolo/richtig.wav")});
        // One pause of 200 after the right answer. It is compared before the next answer, while
        // the list holds just this one.
        QCOMPARE(services.pauses, (std::vector<int>{200}));
        QVERIFY(!windows.loesung().isVisible());

        answer(main, QStringLiteral("Baun"));
        // The first entry is the sound of the right answer and is skipped. A wrong answer plays
        // its sound twice.
        QCOMPARE(services.played.mid(1), (QStringList{QStringLiteral("/opt/fragolo/falsch.wav"),
                                                      QStringLiteral("/opt/fragolo/falsch.wav")}));
        LoesungsForm &solution = windows.loesung();
        QVERIFY(solution.isVisible());
        QCOMPARE(solution.windowTitle(), QStringLiteral("Zeigen der richtigen Lösung"));
        QCOMPARE(control<QGroupBox>(&solution, "Frage")->title(), QStringLiteral("Die Frage:"));
        QCOMPARE(control<QGroupBox>(&solution, "Eingabe")->title(), QStringLiteral("Ihre Eingabe:"));
        QCOMPARE(control<QGroupBox>(&solution, "Loesung")->title(), QStringLiteral("Die richtige Lösung:"));
        QCOMPARE(control<QPushButton>(&solution, "Karteikarte")->text(),
                 QStringLiteral("&Karteikarte auf Standarddrucker erzeugen..."));
        QCOMPARE(control<QPushButton>(&solution, "OK")->text(), QStringLiteral("OK"));
        // The solution window keeps the question that was missed, while the main window behind it
        // already asks the next one, "house".
        QCOMPARE(solution.FeldDieFrage->text(), QStringLiteral("tree"));
        QCOMPARE(solution.FeldIhreEingabe->text(), QStringLiteral("Baun"));
        QCOMPARE(solution.FeldDieLoesung->text(), QStringLiteral("Baum"));
        QCOMPARE(main.FeldFrage->text(), QStringLiteral("house"));

        // A second wrong answer refills the same window.
        QCOMPARE(solution.focusWidget(), static_cast<QWidget *>(solution.OK));
        answer(main, QStringLiteral("Maus"));
        // The solution window is no child of the main window. The reference taken after the first
        // mistake now shows "Maus" and "Haus", so the window was filled again and not replaced.
        QCOMPARE(windows.main().findChildren<LoesungsForm *>().size(), 0);
        QCOMPARE(solution.FeldIhreEingabe->text(), QStringLiteral("Maus"));
        QCOMPARE(solution.FeldDieLoesung->text(), QStringLiteral("Haus"));

        // Back at the top: the box comes before the first question is shown again.
        QCOMPARE(services.boxTexts(),
                 QStringList{QStringLiteral("Es wurde das obere Bibliotheksende erreicht.")});
        QCOMPARE(services.boxes[0].title, QStringLiteral("FRAGOLO-Hinweis"));
        QCOMPARE(services.boxes[0].icon, QMessageBox::Information);
        QCOMPARE(main.FeldFrage->text(), QStringLiteral("car"));

        StatisticsChart *chart = control<StatisticsChart>(&windows.statistik(), "Graph1");
        // Point 1 counts the answers, point 2 the right and point 3 the wrong ones: "auto" was
        // right, "Baun" and "Maus" were wrong, which makes 3, 1 and 2.
        QCOMPARE(chart->value(1), 3);
        QCOMPARE(chart->value(2), 1);
        QCOMPARE(chart->value(3), 2);
        QCOMPARE(chart->label(3), QStringLiteral("Falsch"));

        // The space bar on the focused OK closes the solution window.
        QTest::keyClick(solution.OK, Qt::Key_Space);
        QVERIFY(!solution.isVisible());
        QVERIFY(services.unexpected.isEmpty());
    }

    void clickingThePicturePlaysTheJingleThenShowsTheScreenSaver()
    {
        // Records whether the screen saver was already up when the jingle played.
        struct Services : ScriptedTrainerServices
        {
            FragoloWindow *main = nullptr;
            QList<bool> saverUp;
            void playWave(const QString &path) override
            {
                // Noted before the call is passed on, so the value tells the state at the moment
                // the sound begins. The entry false, checked below, proves that the jingle comes
                // first and the screen saver after it.
                saverUp.append(main->screenSaver() != nullptr);
                ScriptedTrainerServices::playWave(path);
            }
        } services;
        Settings() = TrainerSettings::defaults();
        Environment().programDirectory = QStringLiteral("/opt/fragolo");
        Environment().soundAvailable = 1;
        TrainerWindows windows;
        FragoloWindow &main = windows.main();
        // The pointer must be set before the click, since playWave reads through it. The services
        // object exists before the windows do, so it cannot be given at construction.
        services.main = &main;
        main.show();
        QCOMPARE(main.screenSaver(), nullptr);
        QTest::mouseClick(control<QLabel>(&main, "Image1"), Qt::LeftButton);
        QCOMPARE(services.played, QStringList{QStringLiteral("/opt/fragolo/logo.wav")});
        QCOMPARE(services.saverUp, QList<bool>{false});
        // A QPointer becomes null when its object is deleted. With a plain pointer the test could
        // not tell whether the closed screen saver is really gone.
        QPointer<ScreenSaverForm> first = main.screenSaver();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QVERIFY(first->windowState() & Qt::WindowFullScreen);

        // A click on its background discards it; the next picture click makes a new one.
        QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier,
                          QPoint(first->width() - 2, first->height() - 2));
        QVERIFY(!first->isVisible());
        // The form is hidden at once but deleted later from the event loop, so the test has to
        // wait for the pointer to become null.
        QTRY_VERIFY(first.isNull());
        QCOMPARE(main.screenSaver(), nullptr);
        // Turning the melodies off silences the jingle only. The sound count stays at 1 from the
        // first click, and the screen saver still appears.
        Settings().playMelodies = 0;
        QTest::mouseClick(main.Image1, Qt::LeftButton);
        QCOMPARE(services.played.size(), 1);
        QVERIFY(main.screenSaver());
        QVERIFY(main.screenSaver()->isVisible());
    }

    void infoShowsTheInformationWindowCentred()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        FragoloWindow &main = windows.main();
        main.show();
        control<QPushButton>(&main, "Info")->click();
        InfoForm &info = windows.info();
        QVERIFY(info.isVisible());
        QCOMPARE(info.windowTitle(), QStringLiteral("Info zu Autor und Lizenz"));
        QVERIFY(isCentred(info));
        control<QPushButton>(&info, "Ende")->click();
        QVERIFY(!info.isVisible());
        // Closing the information window must not take the main window with it or bring up the
        // question about leaving the program.
        QVERIFY(main.isVisible());
        QVERIFY(services.boxes.isEmpty());
    }

    void editorAndManualOpenThroughTheirOpeners()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        FragoloWindow &main = windows.main();
        QPushButton *editor = control<QPushButton>(&main, "Bibliothek_Schreiben");
        QPushButton *manual = control<QPushButton>(&main, "Hilfe");
        // The program's own windows are connected from the start.
        QVERIFY(editor->isEnabled());
        QVERIFY(manual->isEnabled());
        editor->click();
        QVERIFY(SchreibeAuswahl().isVisible());
        manual->click();
        QVERIFY(HilfeFenster().isVisible());
        QStringList opened;
        // An opener set from outside takes the place of the built-in one. The click then runs this
        // function, which only writes down its name, in the order of the clicks.
        main.setEditorOpener([&opened] { opened.append(QStringLiteral("editor")); });
        main.setManualOpener([&opened] { opened.append(QStringLiteral("manual")); });
        QVERIFY(editor->isEnabled());
        QVERIFY(manual->isEnabled());
        editor->click();
        manual->click();
        QCOMPARE(opened, (QStringList{QStringLiteral("editor"), QStringLiteral("manual")}));
        // Without an opener the button would do nothing, so it is disabled rather than left to be
        // clicked in vain.
        main.setManualOpener(nullptr);
        QVERIFY(!manual->isEnabled());
    }

    void graphikAndSetupShowTheirWindowsCentred()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        FragoloWindow &main = windows.main();
        main.show();
        control<QPushButton>(&main, "Graphik")->click();
        QVERIFY(windows.statistik().isVisible());
        // Checked right after each click, for the window just opened, while the one opened first
        // stays where it is.
        QVERIFY(isCentred(windows.statistik()));
        control<QPushButton>(&main, "Setup")->click();
        QVERIFY(windows.setup().isVisible());
        QVERIFY(isCentred(windows.setup()));
        // Modeless: the main window still takes answers beside them.
        QVERIFY(!windows.statistik().isModal());
        QVERIFY(!windows.setup().isModal());
        QVERIFY(services.boxes.isEmpty());
    }

    void aNewLibraryStartsTheChartFromZero()
    {
        ScriptedTrainerServices services;
        Settings() = TrainerSettings::defaults();
        Settings().queryMode = ForwardMode;
        Settings().playMelodies = 0;
        Settings().showCorrection = 0;
        const QString path = library(QStringLiteral("chart.bib"), "#G\r\ncar_Auto\r\ntree_Baum\r\n");
        // The same file twice, so a chart going back to zero is the effect of loading and not of
        // other content.
        services.openNames = {path, path};
        TrainerWindows windows;
        FragoloWindow &main = windows.main();
        main.Bibliothek_LadenClick();
        answer(main, QStringLiteral("Auto"));
        answer(main, QStringLiteral("Haus"));
        // "Auto" is right and "Haus" is wrong for "tree", which gives two answers and one mistake.
        // These bars must not survive the second load.
        StatisticsChart *chart = windows.statistik().Graph1;
        QCOMPARE(chart->value(1), 2);
        QCOMPARE(chart->value(3), 1);
        // The counters of the library loaded last, not the bars of the one before.
        main.Bibliothek_LadenClick();
        QCOMPARE(main.FeldBeantwortet->text(), QStringLiteral("Beantwortet: 0"));
        // Looked at right after loading and before any new answer, so the chart has to be redrawn
        // by the load itself.
        for (int point = 1; point <= 3; ++point)
            QCOMPARE(chart->value(point), 0);
    }

    void aFaultyLibraryLeavesNothingToAnswer()
    {
        ScriptedTrainerServices services;
        Settings() = TrainerSettings::defaults();
        Environment().soundAvailable = 1;
        services.openNames = {library(QStringLiteral("bad.bib"), "#Englisch\r\ncar_Auto\r\n_Baum\r\n")};
        TrainerWindows windows;
        FragoloWindow &main = windows.main();
        main.Bibliothek_LadenClick();

        // The order is part of the check: first what is wrong, then where reading stopped.
        QCOMPARE(services.boxTexts(),
                 (QStringList{QStringLiteral("Eine Frage hat keinen Inhalt !"),
                              QStringLiteral("Der Abbruch wurde nach der 3 Zeile vorgenommen !")}));
        for (const ShownBox &box : services.boxes) {
            QCOMPARE(box.title, QStringLiteral("FRAGOLO-Error"));
            QCOMPARE(box.icon, QMessageBox::Warning);
        }
        QCOMPARE(main.FeldBibName->text(),
                 QStringLiteral("Bibliotheksname: Letzte Bibliothek wurde mit Fehlern gelesen..."));
        // The mode is shown even though the load has failed, and random is the mode of the default
        // settings.
        QCOMPARE(main.FeldFrageModus->text(), QStringLiteral("Fragemodus: Zufall"));
        QCOMPARE(main.FeldFrage->text(),
                 QStringLiteral("Hier steht die eigentliche Frage ! - z.B. Die Summe aus 13 + 9 ?"));
        QCOMPARE(Quiz().errorFlag, 1);

        answer(main, QStringLiteral("Auto"));
        // Return has no effect without a usable library. Nothing is counted, no sound is played
        // although an output is available, and the typed text stays in the field.
        QCOMPARE(Quiz().answered, 0);
        QVERIFY(services.played.isEmpty());
        QCOMPARE(main.FeldAntwort->text(), QStringLiteral("Auto"));
    }

    void cancelAfterALoadChangesNothing()
    {
        ScriptedTrainerServices services;
        Settings() = TrainerSettings::defaults();
        Settings().queryMode = ForwardMode;
        Settings().playMelodies = 0;
        Settings().showCorrection = 0;
        const QString path = library(QStringLiteral("again.bib"),
                                     "#G\r\ncar_Auto\r\ntree_Baum\r\nhouse_Haus\r\n");
        // The first dialog returns the library and the second one is cancelled. Both names are
        // queued before any window exists.
        services.openNames = {path, QString()};
        TrainerWindows windows;
        FragoloWindow &main = windows.main();
        main.Bibliothek_LadenClick();
        answer(main, QStringLiteral("Auto"));
        answer(main, QStringLiteral("Bam"));
        // A copy, not a reference. Quiz() returns the shared state, so a reference would change
        // along with it and the comparisons below would always hold.
        const QuizState before = Quiz();
        QCOMPARE(before.position, 3);
        QCOMPARE(before.answered, 2);
        // Reads the labels anew at each call. The list stored in shown is the picture before the
        // cancelled dialog, and the second call is compared with it.
        const auto labels = [&main] {
            return QStringList{main.FeldGlobFrage->text(), main.FeldFrage->text(),
                               main.FeldBibName->text(),   main.FeldFragenGesamt->text(),
                               main.FeldBibPos->text(),    main.FeldBeantwortet->text(),
                               main.FeldRichtig->text(),   main.FeldFalsch->text()};
        };
        const QStringList shown = labels();
        StatisticsChart *chart = windows.statistik().Graph1;
        const QList<int> bars{chart->value(1), chart->value(2), chart->value(3)};
        QCOMPARE(bars, (QList<int>{2, 1, 1}));

        // The user opens the load dialog and presses Escape.
        main.Bibliothek_LadenClick();
        QCOMPARE(services.openRequests.size(), 2);
        // Once a library is loaded, the dialog starts from its path instead of the pattern
        // "*.bib".
        QCOMPARE(services.openRequests[1].fileName, path);
        QVERIFY(services.boxes.isEmpty());
        QCOMPARE(labels(), shown);
        QCOMPARE(Quiz().position, before.position);
        QCOMPARE(Quiz().answered, before.answered);
        QCOMPARE(Quiz().right, before.right);
        QCOMPARE(Quiz().wrong, before.wrong);
        QCOMPARE(Quiz().errorFlag, 0);
        QCOMPARE(Quiz().library.records, before.library.records);
        QCOMPARE(main.libraryPath(), path);
        QCOMPARE((QList<int>{chart->value(1), chart->value(2), chart->value(3)}), bars);
        // The question that stood there before the dialog can still be answered: "Haus" fits
        // record 3 and raises the right answers from 1 to 2.
        answer(main, QStringLiteral("Haus"));
        QCOMPARE(Quiz().right, 2);
    }

    void theMistakesAreRepeatedInARound()
    {
        ScriptedTrainerServices services;
        Settings() = TrainerSettings::defaults();
        Settings().queryMode = ForwardMode;
        Settings().playMelodies = 0;
        const QString path = library(
            QStringLiteral("five.bib"),
            "#Englisch\r\ncar_Auto\r\ntree_Baum\r\nhouse_Haus\r\ndog_Hund\r\ncat_Katze\r\n");
        services.openNames = {path};
        TrainerWindows windows;
        FragoloWindow &main = windows.main();
        main.show();
        main.Bibliothek_LadenClick();
        // "Bum" for "tree" and "Hunt" for "dog" are wrong, the other two right. So records 2 and 4
        // wait to be repeated, and the normal run stands at record 5, "cat".
        for (const char *typed : {"Auto", "Bum", "Haus", "Hunt"})
            answer(main, QString::fromLatin1(typed));
        QCOMPARE(main.FeldFrage->text(), QStringLiteral("cat"));
        QCOMPARE(main.FeldFrageModus->text(), QStringLiteral("Fragemodus: A - > E"));

        // Text begun for the question about "cat" must not remain when the round puts another
        // question in its place. The field is emptied and has the focus, ready for typing.
        main.FeldAntwort->setText(QStringLiteral("halb getippt"));
        QTest::mouseClick(control<QPushButton>(&main, "Fehler_Wiederholen"), Qt::LeftButton);
        QVERIFY(services.boxes.isEmpty());
        // The round begins with the earliest mistake, and the label counts the questions still to
        // be answered rightly.
        QCOMPARE(main.FeldFrageModus->text(), QStringLiteral("Fragemodus: Fehlerrunde, noch 2"));
        QCOMPARE(main.FeldFrage->text(), QStringLiteral("tree"));
        QCOMPARE(main.FeldBibPos->text(), QStringLiteral("Position in BIB: 2"));
        QCOMPARE(main.FeldAntwort->text(), QString());
        QCOMPARE(main.focusWidget(), static_cast<QWidget *>(main.FeldAntwort));

        // The count stays at 2 and the round moves on to "dog". "tree" comes up again only after
        // it, not at once.
        answer(main, QStringLiteral("Baun")); // wrong again: it stays in the round
        QCOMPARE(main.FeldFrageModus->text(), QStringLiteral("Fragemodus: Fehlerrunde, noch 2"));
        QCOMPARE(main.FeldFrage->text(), QStringLiteral("dog"));
        QCOMPARE(windows.loesung().FeldDieLoesung->text(), QStringLiteral("Baum"));
        // A mode confirmed in the settings meanwhile shows after the round, not instead of it.
        main.setModeLabel(BackwardMode);
        QCOMPARE(main.FeldFrageModus->text(), QStringLiteral("Fragemodus: Fehlerrunde, noch 2"));
        // The first right answer of the round takes "dog" out and leaves 1. As "tree" is the only
        // one left, it is asked again.
        answer(main, QStringLiteral("Hund"));
        QCOMPARE(main.FeldFrageModus->text(), QStringLiteral("Fragemodus: Fehlerrunde, noch 1"));
        QCOMPARE(main.FeldFrage->text(), QStringLiteral("tree"));
        QVERIFY(services.boxes.isEmpty());
        // The last open mistake is put right, which ends the round and brings the message. Up to
        // here no box has appeared.
        answer(main, QStringLiteral("Baum"));

        QCOMPARE(services.boxes.size(), 1);
        QCOMPARE(services.boxes[0].title, QStringLiteral("FRAGOLO-Hinweis"));
        QCOMPARE(services.boxes[0].icon, QMessageBox::Information);
        QCOMPARE(services.boxes[0].text,
                 QStringLiteral("Alle falsch beantworteten Fragen wurden einmal richtig "
                                "beantwortet. Die Abfrage geht nun an der alten Stelle weiter."));
        // The mode given to setModeLabel during the round shows now. The settings themselves still
        // say forward, so the questions keep their order.
        QCOMPARE(main.FeldFrageModus->text(), QStringLiteral("Fragemodus: E - > A"));
        QCOMPARE(main.FeldFrage->text(), QStringLiteral("cat"));
        QCOMPARE(main.FeldBibPos->text(), QStringLiteral("Position in BIB: 5"));
        // Answers in the round count like the others: 4 before it and 3 in it give 7. The right
        // ones are 2 and 2, the wrong ones 2 and 1. A mistake put right later is not taken off the
        // wrong ones.
        QCOMPARE(main.FeldBeantwortet->text(), QStringLiteral("Beantwortet: 7"));
        QCOMPARE(main.FeldRichtig->text(), QStringLiteral("Richtig: 4"));
        QCOMPARE(main.FeldFalsch->text(), QStringLiteral("Falsch: 3"));
        StatisticsChart *chart = windows.statistik().Graph1;
        QCOMPARE((QList<int>{chart->value(1), chart->value(2), chart->value(3)}), (QList<int>{7, 4, 3}));
        // Record 5 is the last, so this answer leads back to the top and brings the second box,
        // the notice about the end of the library.
        answer(main, QStringLiteral("Katze"));
        QCOMPARE(main.FeldFrage->text(), QStringLiteral("car"));

        // All mistakes were put right in the round, so a new one finds nothing. Its message is the
        // third box and follows the notice about the end of the library.
        main.Fehler_WiederholenClick();
        QCOMPARE(services.boxes.size(), 3);
        QCOMPARE(services.boxes[2].text,
                 QStringLiteral("Es gibt keine falsch beantworteten Fragen zum Wiederholen."));
        QVERIFY(services.unexpected.isEmpty());
    }

    void aLoadDuringTheRoundEndsIt()
    {
        ScriptedTrainerServices services;
        Settings() = TrainerSettings::defaults();
        Settings().queryMode = ForwardMode;
        Settings().playMelodies = 0;
        Settings().showCorrection = 0;
        const QString path = library(QStringLiteral("two.bib"), "#G\r\ncar_Auto\r\ntree_Baum\r\n");
        // The second file is refused for its name, which goes further than a cancelled dialog: it
        // takes away the library loaded before.
        services.openNames = {path, library(QStringLiteral("list.txt"), "#G\r\na_b\r\n")};
        TrainerWindows windows;
        FragoloWindow &main = windows.main();
        main.Bibliothek_LadenClick();
        answer(main, QStringLiteral("Auro"));
        main.Fehler_WiederholenClick();
        QCOMPARE(main.FeldFrageModus->text(), QStringLiteral("Fragemodus: Fehlerrunde, noch 1"));
        // A file that is no library leaves nothing to ask, and so no round.
        main.Bibliothek_LadenClick();
        QCOMPARE(Quiz().errorFlag, 1);
        QVERIFY(!Quiz().repeating);
        // The label has to go back to the normal mode, because a round over a library that is gone
        // could never be finished.
        QCOMPARE(main.FeldFrageModus->text(), QStringLiteral("Fragemodus: A - > E"));
        main.Fehler_WiederholenClick();
        // Only the newest box is compared, as the refused file has already brought one of its own.
        QCOMPARE(services.boxTexts().constLast(),
                 QStringLiteral("Es gibt keine falsch beantworteten Fragen zum Wiederholen."));
    }

    void everyAccessKeyDoesItsCommand()
    {
        ScriptedTrainerServices services;
        services.openNames = {QString()};
        // One answer for each box, in the order they come: no file chosen, nothing to repeat,
        // nothing to export, nothing to print twice, and at last the question about leaving. The
        // No there keeps the main window open.
        services.messageAnswers = {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok,
                                   QMessageBox::Ok, QMessageBox::Ok, QMessageBox::No};
        TrainerWindows windows;
        FragoloWindow &main = windows.main();
        main.show();

        // No two controls of the window share a letter.
        QMap<QChar, QString> owners;
        // Gives the letter after the first & in lower case, so "Bib-&Laden" yields l and "Setu&p"
        // yields p. Without an &, or with one at the very end, the result is a null character,
        // which the callers skip.
        const auto accessKey = [](const QString &text) {
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
        };
        // The search also finds buttons that are hidden at the moment. Their letters must be free
        // as well, since they would clash as soon as the buttons are shown.
        for (QAbstractButton *button : main.findChildren<QAbstractButton *>()) {
            const QChar key = accessKey(button->text());
            if (!key.isNull()) {
                QVERIFY2(!owners.contains(key),
                         qPrintable(owners.value(key) + QStringLiteral(" and ") + button->objectName()));
                owners.insert(key, button->objectName());
            }
        }
        // Frames are entered in the same map as the buttons, so a letter shared between a frame
        // and a button is found too.
        for (QGroupBox *frame : main.findChildren<QGroupBox *>()) {
            const QChar key = accessKey(frame->title());
            if (!key.isNull()) {
                QVERIFY2(!owners.contains(key),
                         qPrintable(owners.value(key) + QStringLiteral(" and ") + frame->objectName()));
                owners.insert(key, frame->objectName());
            }
        }
        // The ways of answering add the hint, the four choices and the flashcard's three buttons.
        QCOMPARE(owners.keys(),
                 (QList<QChar>{u'1', u'2', u'3', u'4', u'a', u'e', u'f', u'g', u'h', u'i', u'j',
                               u'l', u'n', u'p', u'r', u's', u't', u'u', u'v', u'w', u'x'}));
        QCOMPARE(owners.value(u't'), QStringLiteral("Tipp"));
        QCOMPARE(owners.value(u'a'), QStringLiteral("Aufdecken"));
        QCOMPARE(owners.value(u'f'), QStringLiteral("Fehler_Wiederholen"));
        QCOMPARE(owners.value(u'x'), QStringLiteral("Bibliothek_Exportieren"));
        QCOMPARE(owners.value(u'v'), QStringLiteral("Lernverlauf"));
        QCOMPARE(owners.value(u'u'), QStringLiteral("Wortliste_Drucken"));
        QCOMPARE(owners.value(u'r'), QStringLiteral("Testblatt_Drucken"));

        // Earlier keys have opened other windows, and a shortcut only works in the active one. So
        // the main window is brought back and waited for before each key. The lambda returns
        // nothing because QVERIFY leaves it with a plain return.
        const auto press = [&main](Qt::Key key) {
            main.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&main));
            QTest::keyClick(&main, key, Qt::AltModifier);
        };

        // The focus is first put elsewhere, or the next check would pass without the key having
        // done anything.
        main.FeldFrage->setFocus();
        press(Qt::Key_W);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(main.FeldAntwort));

        // A button's access key clicks it the way a mouse would, a moment later.
        press(Qt::Key_L);
        QTRY_COMPARE(services.openRequests.size(), 1);
        QCOMPARE(services.openRequests[0].title, QStringLiteral("FRAGOLO-Bibliothek Laden"));
        QCOMPARE(services.boxTexts(),
                 QStringList{QStringLiteral("Keine Bibliotheksdatei (*.bib) gewählt !")});

        // The entries are pointers to windows that already exist, so the loop can first make sure
        // that the window is closed and then wait for its own key to open it.
        const std::pair<Qt::Key, QWidget *> windowKeys[] = {
            {Qt::Key_S, &SchreibeAuswahl()},   {Qt::Key_P, &windows.setup()},
            {Qt::Key_G, &windows.statistik()}, {Qt::Key_H, &HilfeFenster()},
            {Qt::Key_I, &windows.info()},      {Qt::Key_V, &windows.lernverlauf()},
        };
        for (const auto &[key, window] : windowKeys) {
            QVERIFY(!window->isVisible());
            press(key);
            QTRY_VERIFY2(window->isVisible(), qPrintable(window->objectName()));
            // Hidden again so that it does not stand over the main window when the next key is
            // pressed.
            window->hide();
        }

        // Without a library there is nothing to repeat and nothing to export.
        press(Qt::Key_F);
        // The first box came from the cancelled load dialog, so this is the second. Each command
        // below adds one more, and waiting for the exact total makes sure the box belongs to the
        // key just pressed.
        QTRY_COMPARE(services.boxes.size(), 2);
        QCOMPARE(services.boxes[1].text,
                 QStringLiteral("Es gibt keine falsch beantworteten Fragen zum Wiederholen."));
        press(Qt::Key_X);
        QTRY_COMPARE(services.boxes.size(), 3);
        QCOMPARE(services.boxes[2].text,
                 QStringLiteral("Es ist keine Bibliothek geladen, die exportiert werden könnte !"));

        // Nor anything to print.
        press(Qt::Key_U);
        QTRY_COMPARE(services.boxes.size(), 4);
        QCOMPARE(services.boxes[3].text,
                 QStringLiteral("Es ist keine Bibliothek geladen, die gedruckt werden könnte !"));
        press(Qt::Key_R);
        QTRY_COMPARE(services.boxes.size(), 5);
        QCOMPARE(services.boxes[4].text,
                 QStringLiteral("Es ist keine Bibliothek geladen, die gedruckt werden könnte !"));
        // Both print commands stop at their message and never reach the printer.
        QVERIFY(services.printRequests.isEmpty());

        press(Qt::Key_E);
        QTRY_COMPARE(services.boxes.size(), 6);
        QCOMPARE(services.boxes[5].text, QStringLiteral("Möchten Sie FRAGOLO wirklich beenden ?"));
        QVERIFY(main.isVisible());
        QVERIFY(services.unexpected.isEmpty());
    }

    void exitAsksFirst()
    {
        ScriptedTrainerServices services;
        // The first attempt to close is refused, the second confirmed. More boxes than these two
        // would fail the count at the end.
        services.messageAnswers = {QMessageBox::No, QMessageBox::Yes};
        TrainerWindows windows;
        FragoloWindow &main = windows.main();
        main.show();
        // close() returns false when the window has rejected the close event, which is how the No
        // gets back to the caller.
        QVERIFY(!main.close());
        QVERIFY(main.isVisible());
        QCOMPARE(services.boxes.size(), 1);
        const ShownBox &box = services.boxes[0];
        QCOMPARE(box.text, QStringLiteral("Möchten Sie FRAGOLO wirklich beenden ?"));
        QCOMPARE(box.title, QStringLiteral("FRAGOLO-Sicherheitsabfrage"));
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        // No is the default, so pressing Return without thinking keeps the program open.
        QCOMPARE(box.defaultButton, QMessageBox::No);

        // Yes closes every window at once, without asking again.
        main.InfoClick();
        main.GraphikClick();
        QVERIFY(windows.info().isVisible());
        control<QPushButton>(&main, "Ende")->click();
        QVERIFY(!main.isVisible());
        QVERIFY(!windows.info().isVisible());
        QVERIFY(!windows.statistik().isVisible());
        // One box for each attempt: closing the other windows has not brought the question up
        // again.
        QCOMPARE(services.boxes.size(), 2);
    }
};

// Provides the main function with a QApplication, without which none of the windows could be
// built, and runs the private slots one after another.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
