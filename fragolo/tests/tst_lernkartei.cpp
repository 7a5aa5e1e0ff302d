// The Lernkartei as the learner meets it: the fourth order and its settings in Setup (kept beside
// the six-line file), the counts in the main window, a restart that asks what is due, a store
// that fails or is damaged, and the reset of the loaded library's learning state.
#include "TestHelpers.h"
#include "TrainerWindowTest.h"
#include "learning/LearningStore.h"
#include "quiz/LearningSettings.h"
#include "quiz/QuestionCycle.h"
#include "ui/FragoloWindow.h"
#include "ui/Lernkartei.h"
#include "ui/SetupBox.h"
#include "ui/TrainerWindows.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

// Drives the setup window and the main window through whole learning sessions and checks captions,
// message boxes, files and card states. Each test declares its ScriptedTrainerServices before the
// windows, so it outlives them and its list of boxes shows what the learner was told. A session
// runs through prepared(), openLibrary() and answer(); ending the scope of a TrainerWindows and
// building another one stands for a restart, with only the files carrying over. Settings(),
// Learning() and Environment() are shared by the tests, as are the temporary folder and m_day, so
// setUpTest() puts the settings back and deletes the stored files.
class TestLernkartei : public TrainerWindowTest
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Two tests move this day on by three and setUpTest() does not set it back, so later tests may
    // start on another date. Expectations must therefore rest on the days between two sessions,
    // not on the date itself.
    int m_day = 2461407; // Friday, 1 January 2027

    // The files stay in the folder until the whole class is done, so each test uses names of its
    // own.
    QString library(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        writeBytes(path, bytes);
        return path;
    }
    QString storePath() const { return m_dir.filePath(QStringLiteral("daten/fragolo/lernstand.sqlite")); }
    // A file that cannot be opened gives an empty array, so a missing file shows up as a failed
    // comparison with the expected bytes.
    QByteArray fileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The main window with its learning store and a clock standing at noon of m_day.
    FragoloWindow &prepared(TrainerWindows &windows, const QString &store)
    {
        // The reference points into windows and must not be used after that object is gone.
        FragoloWindow &main = windows.main();
        main.lernkartei().setStorePath(store);
        // The clock reads m_day at each call instead of keeping a copy, so it follows later
        // changes of the day. Store path and clock are both in place before the settings are
        // applied and a library is opened.
        main.lernkartei().setClock([this] { return QDateTime(QDate::fromJulianDay(m_day), QTime(12, 0)); });
        main.applyLearningSettings();
        return main;
    }

    // Sets the text and calls the handler of the answer field directly, so no key events, focus or
    // visible window are needed.
    static void answer(FragoloWindow &main, const QString &text)
    {
        main.FeldAntwort->setText(text);
        main.FeldAntwortEnter();
    }

    // Gives the character after the first ampersand in lower case, so that keys compare without
    // regard to case: "Ge&wünschte" gives w. Text without an ampersand, or with one at its very
    // end, gives the null character.
    static QChar accessKey(const QString &text)
    {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
    }

protected:
    void setUpTest() override
    {
        // The defaults come first because the lines below change single fields of them: questions
        // are asked forward, without correction and melodies.
        Settings() = TrainerSettings::defaults();
        Settings().queryMode = ForwardMode;
        Settings().showCorrection = 0;
        Settings().playMelodies = 0;
        // Must be set before the deletions below, since the path of the learning settings is
        // worked out from Environment().
        Environment().programDirectory = m_dir.path();
        // Most tests here need the fourth order switched on; those about Setup's first state and
        // about start-up put the defaults back themselves.
        Learning().lernkartei = 1;
        QFile::remove(SettingsFilePath(m_dir.path()));
        QFile::remove(LearningSettingsWritePath(Environment()));
        // Removes the store together with its folder, so no test finds cards learnt in an earlier
        // one.
        QDir(m_dir.filePath(QStringLiteral("daten"))).removeRecursively();
    }

private slots:
    void setupOffersTheFourthOrderAndKeepsItBesideTheSixLines()
    {
        ScriptedTrainerServices services;
        // Undoes the changes of setUpTest(), because the window is expected to show the defaults
        // and the six lines are later compared with them.
        Settings() = TrainerSettings::defaults();
        Learning() = LearningSettings();
        TrainerWindows windows;
        SetupBox &box = windows.setup();
        box.show();
        const struct
        {
            const char *name;
            const char *text;
        } captions[] = {
            {"Lernkartei", "&Lernkartei (fällige zuerst)"},
            {"LernstandZuruecksetzen", "Lernstand zu&rücksetzen"},
        };
        // The captions are plain char strings with umlauts in them, hence the conversion from
        // UTF-8.
        for (const auto &caption : captions)
            QCOMPARE(control<QAbstractButton>(&box, caption.name)->text(), QString::fromUtf8(caption.text));
        QCOMPARE(control<QLabel>(&box, "LabelBehaltensquote")->text(),
                 QStringLiteral("Ge&wünschte Behaltensquote:"));
        QCOMPARE(control<QLabel>(&box, "LabelNeueFragen")->text(), QStringLiteral("&Neue Fragen pro Tag:"));
        // A label hands its access key on to its buddy; without this link Alt+W and Alt+N would
        // lead nowhere.
        QCOMPARE(box.LabelBehaltensquote->buddy(), static_cast<QWidget *>(box.OptFeldBehaltensquote));
        QCOMPARE(box.LabelNeueFragen->buddy(), static_cast<QWidget *>(box.OptFeldNeueFragen));
        QCOMPARE(control<QLabel>(&box, "IconLernkartei")->size(), QSize(32, 32));
        QVERIFY(box.xtox->isChecked());
        QVERIFY(!box.Lernkartei->isChecked());
        // The field shows the quota as a fraction with a decimal comma, while LearningSettings and
        // its file hold whole percent.
        QCOMPARE(box.OptFeldBehaltensquote->text(), QStringLiteral("0,90"));
        QCOMPARE(box.OptFeldBehaltensquote->minimum(), 0.70);
        QCOMPARE(box.OptFeldBehaltensquote->maximum(), 0.97);
        QCOMPARE(box.OptFeldNeueFragen->value(), 20);

        QTest::mouseClick(box.Lernkartei, Qt::LeftButton);
        box.OptFeldBehaltensquote->setValue(0.85);
        box.OptFeldNeueFragen->setValue(5);
        box.OKClick();
        // The six lines keep the order the quiz returns to without the Lernkartei.
        QCOMPARE(Settings(), TrainerSettings::defaults());
        // Compared byte by byte, so the blanks around the numbers and the CR LF line ends are part
        // of what is checked.
        QCOMPARE(fileBytes(SettingsFilePath(m_dir.path())),
                 QByteArray(" 2 \r\n 0 \r\n 1 \r\n 1 \r\n 1 \r\n 0 \r\n"));
        // The 0.85 set above arrives here as 85, and the choice of the fourth order is kept in
        // this file alone.
        QCOMPARE(fileBytes(m_dir.filePath(QStringLiteral("lernkartei.set"))),
                 QByteArray("Lernkartei=1\r\nBehaltensquote=85\r\nNeueFragenProTag=5\r\n"));
        // OK reaches the main window at once, without a restart or a newly opened library.
        QCOMPARE(windows.main().FeldFrageModus->text(), QStringLiteral("Fragemodus: Lernkartei"));

        // Read back at the next start; Cancel brings back what the window showed.
        Learning() = LearningSettings();
        // Learning() was put back to its defaults just before, so the 85 can only come from the
        // file.
        LoadLearningSettings(Learning(), Environment());
        QCOMPARE(Learning().retentionPercent, 85);
        box.show();
        QVERIFY(box.Lernkartei->isChecked());
        // Another order and another number are entered and then cancelled; Learning() must still
        // hold 1 and 5 afterwards, not 0 and 9.
        QTest::mouseClick(box.etoa, Qt::LeftButton);
        box.OptFeldNeueFragen->setValue(9);
        box.AbbrechenClick();
        QCOMPARE(Learning().lernkartei, 1);
        QCOMPARE(Learning().newPerDay, 5);
        box.show();
        // The same choice again, this time confirmed: it switches the Lernkartei off and also sets
        // the order in the six-line settings.
        QTest::mouseClick(box.etoa, Qt::LeftButton);
        box.OKClick();
        QCOMPARE(Learning().lernkartei, 0);
        QCOMPARE(Settings().queryMode, int(BackwardMode));
        QCOMPARE(windows.main().FeldFrageModus->text(), QStringLiteral("Fragemodus: E - > A"));
        // Switching the Lernkartei off keeps the two numbers, so they are still there when it is
        // chosen again.
        QCOMPARE(fileBytes(m_dir.filePath(QStringLiteral("lernkartei.set"))),
                 QByteArray("Lernkartei=0\r\nBehaltensquote=85\r\nNeueFragenProTag=5\r\n"));
        QVERIFY(services.boxes.isEmpty());
    }

    void setupKeepsItsFixedLayoutAndOneControlPerAccessKey()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        SetupBox &box = windows.setup();
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Left out are hidden widgets, widgets without a valid size hint and Qt's inner parts,
        // whose names begin with qt_, such as the line edit inside a spin box.
        for (QWidget *w : box.findChildren<QWidget *>()) {
            // The controls of the window, not the parts Qt builds them of.
            if (!w->isVisible() || !w->sizeHint().isValid()
                || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            QVERIFY2(w->width() >= w->sizeHint().width() && w->height() >= w->sizeHint().height(),
                     qPrintable(w->objectName() + QStringLiteral(" smaller than its size hint")));
        }
        // QMap keeps its keys sorted, which is why they can be compared below with a list in
        // alphabetical order.
        QMap<QChar, QString> owners;
        // Returns false only when a second control asks for a key already taken. Text without an
        // access key passes and is not entered, so plain labels do not disturb the count.
        const auto claim = [&owners](const QString &text, const QString &owner) {
            const QChar key = accessKey(text);
            if (key.isNull())
                return true;
            if (owners.contains(key))
                return false;
            owners.insert(key, owner);
            return true;
        };
        for (QAbstractButton *button : box.findChildren<QAbstractButton *>())
            QVERIFY2(claim(button->text(), button->objectName()), qPrintable(button->objectName()));
        for (QLabel *label : box.findChildren<QLabel *>())
            QVERIFY2(claim(label->text(), label->objectName()), qPrintable(label->objectName()));
        for (QGroupBox *frame : box.findChildren<QGroupBox *>())
            QVERIFY2(claim(frame->title(), frame->objectName()), qPrintable(frame->objectName()));
        // With the switches of judging and the ways of asking: d, h, i, s, t, u.
        QCOMPARE(owners.keys(), (QList<QChar>{u'a', u'b', u'd', u'e', u'f', u'g', u'h', u'i', u'k', u'l',
                                              u'm', u'n', u'o', u'r', u's', u't', u'u', u'v', u'w', u'z'}));
        QCOMPARE(owners.value(u'l'), QStringLiteral("Lernkartei"));

        // Alt+L chooses the fourth order, Alt+W and Alt+N reach the two numbers.
        box.activateWindow();
        // Shortcuts reach only the active window, so the keys must not be sent before it is
        // active. The checks after them retry, as the effect may come a little later.
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QTest::keyClick(&box, Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(box.Lernkartei->isChecked());
        QTest::keyClick(&box, Qt::Key_W, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box.OptFeldBehaltensquote));
        QTest::keyClick(&box, Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box.OptFeldNeueFragen));
    }

    void theCountsFollowEveryAnswerAndARestartAsksWhatIsDue()
    {
        ScriptedTrainerServices services;
        const QString path = library(QStringLiteral("vokabeln.bib"),
                                     "#Englisch\r\ncar_Auto\r\ntree_Baum\r\nhouse_Haus\r\n");
        // Declared outside the blocks, since the states must outlive the first session to be
        // compared with those of the next two.
        QList<CardState> kept;
        {
            TrainerWindows windows;
            FragoloWindow &main = prepared(windows, storePath());
            QCOMPARE(main.FeldLernstand->text(), QStringLiteral("Fällig: 0  Neu: 0"));
            main.openLibrary(path);
            QCOMPARE(main.FeldFrageModus->text(), QStringLiteral("Fragemodus: Lernkartei"));
            QCOMPARE(main.FeldLernstand->text(), QStringLiteral("Fällig: 0  Neu: 3"));
            QCOMPARE(main.FeldFrage->text(), QStringLiteral("car"));
            answer(main, QStringLiteral("Auto"));
            // One of three new cards is answered, which leaves two; a right answer does not make
            // the card due again today.
            QCOMPARE(main.FeldLernstand->text(), QStringLiteral("Fällig: 0  Neu: 2"));
            answer(main, QStringLiteral("Baun"));
            answer(main, QStringLiteral("Haus"));
            // All three cards have now been seen once, so none is new. The missed "tree" is not
            // counted as due either, although it is still to be repeated.
            QCOMPARE(main.FeldLernstand->text(), QStringLiteral("Fällig: 0  Neu: 0"));
            // Fewer than three others left: the wrong one again at once, and no wrap box.
            QCOMPARE(main.FeldFrage->text(), QStringLiteral("tree"));
            // The repeat is still open, so the day is not finished; the box may come only after
            // the next answer.
            QVERIFY(services.boxes.isEmpty());
            answer(main, QStringLiteral("Baum"));
            QCOMPARE(services.boxTexts(),
                     QStringList{QStringLiteral(
                         "Alle heute fälligen Fragen sind gelernt !\nMorgen ist 1 Frage fällig.\n"
                         "Sie können weiter üben: Es folgen die Fragen, die noch nicht fällig "
                         "sind.")});
            QCOMPARE(services.boxes[0].title, QStringLiteral("FRAGOLO-Hinweis"));
            // Three first answers and the repeat of "tree" make four; only "Baun" was wrong.
            QCOMPARE(main.FeldBeantwortet->text(), QStringLiteral("Beantwortet: 4"));
            QCOMPARE(main.FeldFalsch->text(), QStringLiteral("Falsch: 1"));
            kept = main.lernkartei().deck().states();
            QVERIFY(main.lernkartei().keeping());
        }
        {
            // Started again the same day: the same states and due days.
            TrainerWindows windows;
            FragoloWindow &main = prepared(windows, storePath());
            main.openLibrary(path);
            // These windows are new and share nothing with the first ones but the store file, so
            // equal states prove that every answer was written and read back.
            QCOMPARE(main.lernkartei().deck().states(), kept);
            QCOMPARE(main.FeldLernstand->text(), QStringLiteral("Fällig: 0  Neu: 0"));
        }
        // Three days later everything is due, the one forgotten soonest first.
        m_day += 3;
        TrainerWindows windows;
        FragoloWindow &main = prepared(windows, storePath());
        main.openLibrary(path);
        QCOMPARE(main.lernkartei().deck().states(), kept);
        // The day has moved from 0 to 3, past the due days of all three cards. The states
        // themselves are unchanged, because time alone alters only what is due.
        QCOMPARE(main.FeldLernstand->text(), QStringLiteral("Fällig: 3  Neu: 0"));
        QCOMPARE(main.FeldFrage->text(), QStringLiteral("tree"));
    }

    // Shows that a card's history hangs on the text of its record and not on the file's name, its
    // folder or the record's position.
    void aRenamedLibraryKeepsItsHistoryAndAnEditedRecordStartsNew()
    {
        ScriptedTrainerServices services;
        const QString path = library(QStringLiteral("alt.bib"),
                                     "#Englisch\r\ncar_Auto\r\ntree_Baum\r\nhouse_Haus\r\n");
        {
            TrainerWindows windows;
            FragoloWindow &main = prepared(windows, storePath());
            main.openLibrary(path);
            // The answers follow the order of the records in the file, which is how new cards are
            // asked here.
            for (const char *typed : {"Auto", "Baum", "Haus"})
                answer(main, QString::fromLatin1(typed));
        }
        // With the old file gone, the history found below can come from the store only.
        QVERIFY(QFile::remove(path));
        // Moved into another folder, renamed, one answer changed and a blank added around another.
        QDir().mkpath(m_dir.filePath(QStringLiteral("neu")));
        const QString moved = library(
            QStringLiteral("neu/Vokabeln.BIB"),
            "#Englisch, erweitert\r\nhouse_Gebaeude\r\n car_Auto\r\ntree_Baum\r\ndog_Hund\r\n");
        m_day += 3;
        TrainerWindows windows;
        FragoloWindow &main = prepared(windows, storePath());
        main.openLibrary(moved);
        const LearningDeck &deck = main.lernkartei().deck();
        // Cards are numbered from 1 in the order of the new file, the heading line not counted: 1
        // is house with its changed answer, 2 car with the blank before it, 3 tree, 4 dog.
        QVERIFY(deck.state(1).isNew());
        QCOMPARE(deck.state(2).reviews, 1);
        QCOMPARE(deck.state(3).reviews, 1);
        QVERIFY(deck.state(4).isNew());
        // Due are car and tree, learnt three days ago; new are house, whose answer changed, and
        // dog, which was added.
        QCOMPARE(main.FeldLernstand->text(), QStringLiteral("Fällig: 2  Neu: 2"));
    }

    void aStoreThatCannotBeOpenedCostsOneHintAndNoAnswer()
    {
        ScriptedTrainerServices services;
        // An ordinary file takes the name that the store path uses as a folder, so the store can
        // be neither opened nor created there.
        writeBytes(m_dir.filePath(QStringLiteral("keinordner")), "x");
        const QString store = m_dir.filePath(QStringLiteral("keinordner/lernstand.sqlite"));
        const QString path = library(QStringLiteral("zwei.bib"), "#G\r\ncar_Auto\r\ntree_Baum\r\n");
        TrainerWindows windows;
        FragoloWindow &main = prepared(windows, store);
        main.openLibrary(path);
        QCOMPARE(services.boxes.size(), 1);
        QCOMPARE(services.boxes[0].title, QStringLiteral("FRAGOLO-Hinweis"));
        QCOMPARE(services.boxes[0].icon, QMessageBox::Information);
        QCOMPARE(services.boxes[0].text,
                 QStringLiteral(
                     "Der Lernstand kann nicht in der Datei\n%1\ngespeichert werden. Die Datei kann nicht "
                     "geöffnet oder angelegt werden.\nIn dieser Sitzung wird der Lernstand nicht "
                     "gespeichert; Ihre Antworten werden weiter bewertet und gezählt.")
                     .arg(QDir::toNativeSeparators(store)));
        QCOMPARE(main.FeldFrage->text(), QStringLiteral("car"));
        answer(main, QStringLiteral("Auto"));
        answer(main, QStringLiteral("Baun"));
        // Judging and counting go on without a store: "Auto" counts as right and "Baun" as wrong.
        QCOMPARE(main.FeldRichtig->text(), QStringLiteral("Richtig: 1"));
        QCOMPARE(main.FeldFalsch->text(), QStringLiteral("Falsch: 1"));
        QCOMPARE(main.FeldLernstand->text(), QStringLiteral("Fällig: 0  Neu: 0"));
        // Loaded again in the same session, the library keeps what was learnt, without a second
        // hint about the store: nothing is left for today.
        main.openLibrary(path);
        // The single review was kept in memory, as there is no file it could have been read from.
        QCOMPARE(main.lernkartei().deck().state(1).reviews, 1);
        // One box is the hint about the store, the other the message that today's cards are done;
        // a repeated hint would make three.
        QCOMPARE(services.boxes.size(), 2);
        QVERIFY(
            services.boxes[1].text.startsWith(QStringLiteral("Alle heute fälligen Fragen sind gelernt !")));
        QVERIFY(!main.lernkartei().keeping());
    }

    void aDamagedStoreIsMovedAsideAndTheLearnerToldWhere()
    {
        ScriptedTrainerServices services;
        QDir().mkpath(QFileInfo(storePath()).absolutePath());
        // These 6000 bytes are no SQLite database, so the file exists and can be read but not used
        // as a store.
        writeBytes(storePath(), QByteArray("kaputt").repeated(1000));
        // The name is formed with the real date of the computer and not with m_day, unlike the due
        // days of the cards.
        const QString aside = LearningStore::AsideName(storePath(), QDate::currentDate());
        const QString path = library(QStringLiteral("eins.bib"), "#G\r\ncar_Auto\r\n");
        TrainerWindows windows;
        FragoloWindow &main = prepared(windows, storePath());
        main.openLibrary(path);
        // The whole list is compared, so exactly one box may have appeared, naming both the file
        // put aside and the new one.
        QCOMPARE(
            services.boxTexts(),
            QStringList{
                QStringLiteral("Die Datei mit dem Lernstand war beschädigt. Sie wurde beiseitegelegt als\n"
                               "%1\nFRAGOLO beginnt einen neuen Lernstand in\n%2")
                    .arg(QDir::toNativeSeparators(aside), QDir::toNativeSeparators(storePath()))});
        // The damaged file must be moved with its content untouched, so that the learner still has
        // it.
        QCOMPARE(fileBytes(aside), QByteArray("kaputt").repeated(1000));
        answer(main, QStringLiteral("Auto"));
        // Checked after an answer, so that the new store has had something to write.
        QVERIFY(main.lernkartei().keeping());
    }

    void resettingAsksFirstAndForgetsTheLoadedLibraryOnly()
    {
        ScriptedTrainerServices services;
        // One reply for each box, in the order they appear: no library loaded, all done for today,
        // first question refused, second question accepted. An additional box in between would
        // shift the replies.
        services.messageAnswers = {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::No, QMessageBox::Yes};
        const QString path = library(QStringLiteral("drei.bib"),
                                     "#G\r\ncar_Auto\r\ntree_Baum\r\nhouse_Haus\r\n");
        const QString other = library(QStringLiteral("andere.bib"), "#G\r\ncat_Katze\r\n");
        TrainerWindows windows;
        FragoloWindow &main = prepared(windows, storePath());
        SetupBox &box = windows.setup();
        box.show();
        control<QPushButton>(&box, "LernstandZuruecksetzen")->click();
        QCOMPARE(services.boxes.size(), 1);
        QCOMPARE(services.boxes[0].title, QStringLiteral("FRAGOLO-Error"));
        QCOMPARE(
            services.boxes[0].text,
            QStringLiteral("Es ist keine Bibliothek geladen, deren Lernstand zurückgesetzt werden könnte !"));

        // This library is learnt first and then replaced by the other one, so its state lies in
        // the store but is not loaded when the reset comes.
        main.openLibrary(other);
        answer(main, QStringLiteral("Katze")); // all done for today: the box
        QCOMPARE(services.boxes.size(), 2);
        main.openLibrary(path);
        answer(main, QStringLiteral("Auto"));
        answer(main, QStringLiteral("Baum"));
        // Two of the three cards are answered, so a reset is easy to tell from no reset: 3 new
        // cards against 1.
        QCOMPARE(main.FeldLernstand->text(), QStringLiteral("Fällig: 0  Neu: 1"));
        box.LernstandZuruecksetzenClick();
        QCOMPARE(services.boxes.size(), 3);
        const ShownBox &question = services.boxes[2];
        QCOMPARE(question.title, QStringLiteral("FRAGOLO-Sicherheitsabfrage"));
        QCOMPARE(question.icon, QMessageBox::Question);
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
        // No is the default button, so pressing Enter without reading does not delete the learning
        // state.
        QCOMPARE(question.defaultButton, QMessageBox::No);
        QCOMPARE(question.text,
                 QStringLiteral("Möchten Sie den Lernstand der geladenen Bibliothek wirklich "
                                "zurücksetzen ?\nFRAGOLO vergisst dann alle bisherigen Antworten auf "
                                "ihre 3 Fragen."));
        // The first question was answered with No, so the count must stay as it was.
        QCOMPARE(main.FeldLernstand->text(), QStringLiteral("Fällig: 0  Neu: 1"));
        box.LernstandZuruecksetzenClick();
        // After Yes all three cards are new again, and the main window shows it without the
        // library being opened once more.
        QCOMPARE(main.FeldLernstand->text(), QStringLiteral("Fällig: 0  Neu: 3"));

        // A second store object on the same file reads what was really saved, independently of the
        // deck the main window holds in memory.
        LearningStore store(storePath());
        QCOMPARE(store.open(), LearningStore::Opening::Opened);
        QList<CardState> states;
        QVERIFY(
            store.load({RecordKeyOf(QStringLiteral("car_Auto")), RecordKeyOf(QStringLiteral("cat_Katze"))},
                       0.9, states));
        // The states come back in the order of the keys asked for: index 0 is car from the reset
        // library, index 1 is cat from the other one, which keeps its single review.
        QVERIFY(states[0].isNew());
        QCOMPARE(states[1].reviews, 1);
        // The fourth box was the second question; a reset that succeeds adds no message of its
        // own.
        QCOMPARE(services.boxes.size(), 4);
    }

    void startUpFindsTheStoreInTheUsersDataFolder()
    {
        ScriptedTrainerServices services;
        // The Lernkartei is off in these defaults, so the path must be set at start-up whether or
        // not the fourth order is in use.
        Learning() = LearningSettings();
        TrainerWindows windows;
        StartFragolo(windows);
        // The variable holds raw bytes in the encoding of file names, so decodeName() turns it
        // into text before the comparison.
        QCOMPARE(windows.main().lernkartei().storePath(),
                 QFile::decodeName(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/fragolo/lernstand.sqlite"));
    }
};

QTEST_MAIN(TestLernkartei)
#include "tst_lernkartei.moc"
