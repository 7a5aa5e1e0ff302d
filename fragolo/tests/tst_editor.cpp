// The library editor as the user meets it: choosing a new or an existing library, saving records
// straight into the file, the counters, the focus keys and the close confirmation.
#include "library/QuestionLibrary.h"
#include "quiz/QuestionCycle.h"
#include "ShortWrite.h"
#include "TestHelpers.h"
#include "TrainerWindowTest.h"
#include "ui/FragoloWindow.h"
#include "ui/SchreibeBib.h"
#include "ui/TrainerWindows.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// All tests share one temporary folder, and files stay there between them. A test that needs a
// library not to exist therefore removes its file first, and the others write theirs afresh.
class TestEditor : public TrainerWindowTest
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The marker "<missing>" keeps a file that is not there apart from an empty one, so a test can
    // demand that nothing was created.
    static QByteArray readBytes(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray("<missing>");
        return file.readAll();
    }

    // libraryOf(2) is "#Zahlen", "1_n1" and "2_n2", each ended by CR LF. Since the records only
    // count upwards, appending "3" with answer "n3" to it must give exactly libraryOf(3); several
    // tests check an append in this way.
    static QByteArray libraryOf(int records)
    {
        QByteArray bytes("#Zahlen\r\n");
        for (int i = 1; i <= records; ++i)
            bytes += QByteArray::number(i) + "_n" + QByteArray::number(i) + "\r\n";
        return bytes;
    }

    // Opens the editor on a new library at `path` through the selection window.
    static SchreibeBibForm &openNew(ScriptedTrainerServices &services, const QString &path)
    {
        // The path is queued before the click, because the click opens the scripted file dialog,
        // which takes its answer from the queue. The editor is returned even when the path was
        // refused and it never appeared, so a caller that expects a refusal must check visibility
        // itself.
        ShowLibraryEditor();
        services.openNames.push_back(path);
        QTest::mouseClick(SchreibeAuswahl().Neu, Qt::LeftButton);
        return SchreibeBib();
    }

    // The same path through the selection window as openNew, but with the button for extending, so
    // the library at `path` has to exist and be readable for the editor to open.
    static SchreibeBibForm &openExisting(ScriptedTrainerServices &services, const QString &path)
    {
        ShowLibraryEditor();
        services.openNames.push_back(path);
        QTest::mouseClick(SchreibeAuswahl().Erweitern, Qt::LeftButton);
        return SchreibeBib();
    }

    // Saves by pressing Enter in the answer field, as a user typing record after record would. The
    // general question is left alone; for a new library the caller has to fill it in before the
    // first record.
    static void enterRecord(SchreibeBibForm &editor, const QString &question, const QString &answer)
    {
        editor.FeldFrage->setText(question);
        editor.FeldAntwort->setText(answer);
        QTest::keyClick(editor.FeldAntwort, Qt::Key_Return);
    }

private slots:
    void selectionWindowShowsItsTexts()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        ShowLibraryEditor();
        SchreibeAuswahlForm &auswahl = SchreibeAuswahl();
        QVERIFY(auswahl.isVisible());
        QCOMPARE(auswahl.objectName(), QStringLiteral("SchreibeAuswahlForm"));
        QCOMPARE(auswahl.windowTitle(), QStringLiteral("Auswahl zur Bibliothekserzeugung"));
        const struct
        {
            const char *name;
            const char *text;
        } labels[] = {
            {"Label1", "Sie  können nun eine bestehende Bibliothek erweitern,"},
            {"Label2", "oder eine neue Bibliothek schreiben."},
            {"Label3", "Um die neue oder erweiterte Bibliothek abzufragen,"},
            {"Label4", "müssen Sie diese nach dem Schreibvorgang erst neu laden."},
        };
        for (const auto &label : labels)
            QCOMPARE(control<QLabel>(&auswahl, label.name)->text(), QString::fromUtf8(label.text));
        QCOMPARE(control<QPushButton>(&auswahl, "Neu")->text(),
                 QStringLiteral("&Pfad und Namen einer neuen Bibliothek wählen"));
        QCOMPARE(control<QPushButton>(&auswahl, "Erweitern")->text(),
                 QStringLiteral("&Bibliothek wählen zum Erweitern"));
        QCOMPARE(control<QPushButton>(&auswahl, "Ende")->text(), QStringLiteral("&Ende"));
        // Leaving the selection window asks nothing, unlike closing the editor, which wants a
        // confirmation.
        QTest::mouseClick(auswahl.Ende, Qt::LeftButton);
        QVERIFY(!auswahl.isVisible());
        QVERIFY(services.boxes.isEmpty());
    }

    void editorWindowShowsItsControls()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        // The editor is looked at here before any library is chosen, so the title and the three
        // counters show their bare texts. Opening a library replaces the title and puts values
        // behind the labels.
        SchreibeBibForm &editor = SchreibeBib();
        QCOMPARE(editor.objectName(), QStringLiteral("SchreibeBibForm"));
        QCOMPARE(editor.windowTitle(), QStringLiteral("Erzeugen/Erweitern einer Bibliothek"));
        QCOMPARE(control<QGroupBox>(&editor, "GlobaFrage")->title(), QStringLiteral("&Globale Frage"));
        QCOMPARE(control<QGroupBox>(&editor, "Frage")->title(), QStringLiteral("&Frage"));
        QCOMPARE(control<QGroupBox>(&editor, "Antwort")->title(), QStringLiteral("&Antwort"));
        // The limit of 69 characters matters to other tests as well: setText cuts longer texts, so
        // the rows with very long records are built to exactly this length.
        for (const char *name : {"FeldGlobFrage", "FeldFrage", "FeldAntwort"})
            QCOMPARE(control<QLineEdit>(&editor, name)->maxLength(), 69);
        QCOMPARE(control<QLabel>(&editor, "FeldBibName")->text(), QStringLiteral("Bibliotheksname:"));
        QCOMPARE(control<QLabel>(&editor, "FeldFragenEingabe")->text(),
                 QStringLiteral("Eingegebene Fragen:"));
        QCOMPARE(control<QLabel>(&editor, "FeldFragenGelesen")->text(), QStringLiteral("Gelesene Fragen:"));
        QCOMPARE(control<QPushButton>(&editor, "Sichern")->text(), QStringLiteral("&Datensatz Sichern"));
        QCOMPARE(control<QLabel>(&editor, "Label1")->text(),
                 QStringLiteral("Für Änderungen an den Bibliotheken lesen Sie das entsprechende Kapitel in "
                                "der Online-Hilfe"));
        QCOMPARE(control<QPushButton>(&editor, "Beenden")->text(), QStringLiteral("&Beenden"));
    }

    void dialogsArePresetForTheirCommand()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        // An empty name stands for a cancelled dialog. Both dialogs are cancelled, since only the
        // requests they were opened with are of interest; the boxes that follow a cancel are
        // checked in the next test.
        services.openNames = {QString(), QString()};
        ShowLibraryEditor();
        QTest::mouseClick(SchreibeAuswahl().Neu, Qt::LeftButton);
        QTest::mouseClick(SchreibeAuswahl().Erweitern, Qt::LeftButton);
        QCOMPARE(services.openRequests.size(), 2);
        const OpenFileRequest &neu = services.openRequests[0];
        QCOMPARE(neu.title, QStringLiteral("Wählen Sie einen Pfad und geben Sie einen neuen Namen ein."));
        QCOMPARE(neu.filter, QStringLiteral("Bibliotheken (*.bib)"));
        QVERIFY(neu.fileName.isEmpty());
        // The dialog for a new library must accept a name that does not exist yet, while the one
        // for extending may offer existing files only.
        QVERIFY(!neu.mustExist);
        const OpenFileRequest &erweitern = services.openRequests[1];
        QCOMPARE(erweitern.title, QStringLiteral("Bitte wählen Sie eine Bibliothek zum Erweitern."));
        QVERIFY(erweitern.mustExist);
    }

    // Each row names the command, the file chosen and the boxes expected in their order. A null
    // name is a cancelled dialog.
    void rejectedNamesKeepTheSelectionWindow_data()
    {
        QTest::addColumn<bool>("extend");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("texts");
        const QString notALibrary = QStringLiteral("Keine Bibliotheksdatei (*.bib) gewählt !");
        QTest::newRow("new, cancelled") << false << QString() << QStringList{notALibrary};
        QTest::newRow("extend, cancelled") << true << QString() << QStringList{notALibrary};
        QTest::newRow("new, text file") << false << QStringLiteral("liste.txt") << QStringList{notALibrary};
        QTest::newRow("new, star") << false << QStringLiteral("*.bib") << QStringList{notALibrary};
        // Both checks fire on their own, as they always have.
        QTest::newRow("new, star and no .bib")
            << false << QStringLiteral("*.*") << QStringList{notALibrary, notALibrary};
        QTest::newRow("new, existing")
            << false << QStringLiteral("vorhanden.bib")
            << QStringList{QStringLiteral("Sie können hier nur neue Bibliotheken erstellen !")};
        QTest::newRow("new, missing folder")
            << false << QStringLiteral("fehlt/neu.bib")
            << QStringList{QStringLiteral("Der Ordner der neuen Bibliothek existiert nicht !\n")
                           + QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("fehlt")))};
        // Two boxes belong to one fault: the first says what is wrong, the second after which line
        // reading stopped. The third line of the faulty file, "c_", has a question but no answer.
        QTest::newRow("extend, faulty")
            << true << QStringLiteral("fehler.bib")
            << QStringList{QStringLiteral("Eine Antwort hat keinen Inhalt !"),
                           QStringLiteral("Der Abbruch wurde nach der 3 Zeile vorgenommen !")};
    }

    void rejectedNamesKeepTheSelectionWindow()
    {
        QFETCH(bool, extend);
        QFETCH(QString, name);
        QFETCH(QStringList, texts);
        // Both files are written for each row, so the row that must find an existing library and
        // the one that must find a faulty one do not depend on the order of the rows.
        writeBytes(m_dir.filePath("vorhanden.bib"), libraryOf(2));
        writeBytes(m_dir.filePath("fehler.bib"), "#Frage\r\na_b\r\nc_\r\n");
        // A cancelled dialog and the names with a star are passed on as they are. Joined with the
        // folder, an empty name would become the folder's own path and no longer mean a cancel.
        const QString path = name.isEmpty() || name.startsWith(QLatin1Char('*')) ? name
                                                                                 : m_dir.filePath(name);

        ScriptedTrainerServices services;
        TrainerWindows windows;
        if (extend)
            openExisting(services, path);
        else
            openNew(services, path);
        // Comparing the whole list checks the number and the order of the boxes as well as their
        // texts.
        QCOMPARE(services.boxTexts(), texts);
        for (const ShownBox &box : services.boxes) {
            QCOMPARE(box.title, QStringLiteral("FRAGOLO-Error"));
            QCOMPARE(box.icon, QMessageBox::Warning);
        }
        // After a refusal the user is back where the choice was made and can try another name at
        // once.
        QVERIFY(SchreibeAuswahl().isVisible());
        QVERIFY(!SchreibeBib().isVisible());
        QVERIFY(services.unexpected.isEmpty());
    }

    void newLibraryIsWrittenRecordByRecord()
    {
        const QString path = m_dir.filePath("NEU.BIB");
        QFile::remove(path);
        ScriptedTrainerServices services;
        // These three values together let the saving sound through. The program folder below is
        // only a name that the expected sound paths are built from; nothing has to exist there.
        services.audioOutputs = 1;
        Settings().playMelodies = 1;
        Environment().soundAvailable = 1;
        Environment().programDirectory = QStringLiteral("/prog");
        TrainerWindows windows;
        SchreibeBibForm &editor = openNew(services, path);

        QVERIFY(!SchreibeAuswahl().isVisible());
        QVERIFY(editor.isVisible());
        QCOMPARE(editor.windowTitle(), QStringLiteral("Schreiben einer neuen Bibliothek"));
        // A new library still needs its general question, so that field is open and has the focus.
        // When a library is extended it is locked instead.
        QVERIFY(editor.FeldGlobFrage->isEnabled());
        QVERIFY(!editor.FeldGlobFrage->isReadOnly());
        QCOMPARE(editor.focusWidget(), editor.FeldGlobFrage);
        QCOMPARE(editor.FeldBibName->text(), QStringLiteral("Bibliotheksname:  ") + path);
        QCOMPARE(editor.FeldFragenEingabe->text(), QStringLiteral("Eingegebene Fragen: 0"));
        QCOMPARE(editor.FeldFragenGelesen->text(), QStringLiteral("Gelesene Fragen: 0"));

        editor.FeldGlobFrage->setText(QStringLiteral("Englische Vokabeln"));
        enterRecord(editor, QStringLiteral("tree"), QStringLiteral("Baum"));
        // The first save creates the file with the general question as its first line and the
        // record after it.
        QCOMPARE(readBytes(path), QByteArray("#Englische Vokabeln\r\ntree_Baum\r\n"));
        QCOMPARE(editor.FeldFragenEingabe->text(), QStringLiteral("Eingegebene Fragen: 1"));
        // After a save the fields are emptied and the focus goes to the question, so the next
        // record can be typed without the mouse.
        QVERIFY(editor.FeldFrage->text().isEmpty());
        QVERIFY(editor.FeldAntwort->text().isEmpty());
        QCOMPARE(editor.focusWidget(), editor.FeldFrage);

        // Later changes of the general question go nowhere; texts are written as typed.
        editor.FeldGlobFrage->setText(QStringLiteral("Anders"));
        // The blanks around the question must reach the file, and the ß must be stored as the
        // single byte DF.
        editor.FeldFrage->setText(QStringLiteral(" Straße "));
        editor.FeldAntwort->setText(QStringLiteral("street_road"));
        QTest::mouseClick(editor.Sichern, Qt::LeftButton);
        // The literal is split after \xdf because a hexadecimal escape takes in all the hex digits
        // that follow; in "\xdfe" the letter e would become part of the number.
        QCOMPARE(readBytes(path), QByteArray("#Englische Vokabeln\r\ntree_Baum\r\n Stra\xdf"
                                             "e _street_road\r\n"));
        QCOMPARE(editor.FeldFragenEingabe->text(), QStringLiteral("Eingegebene Fragen: 2"));
        // One sound for each record saved, by the key and by the button alike.
        QCOMPARE(services.played,
                 QStringList({QStringLiteral("/prog/eingabe.wav"), QStringLiteral("/prog/eingabe.wav")}));
        QVERIFY(services.boxes.isEmpty());
    }

    void silentWithoutMelodies()
    {
        const QString path = m_dir.filePath("still.bib");
        QFile::remove(path);
        ScriptedTrainerServices services;
        // Sound is available here, so the silence can only come from the melody switch.
        Settings().playMelodies = 0;
        Environment().soundAvailable = 1;
        TrainerWindows windows;
        SchreibeBibForm &editor = openNew(services, path);
        editor.FeldGlobFrage->setText(QStringLiteral("G"));
        enterRecord(editor, QStringLiteral("q"), QStringLiteral("a"));
        QVERIFY(services.played.isEmpty());
    }

    // The rows show the order of the checks: general question, question, answer.
    void emptyFieldsAreReported_data()
    {
        QTest::addColumn<QString>("general");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("text");
        QTest::newRow("general") << ""
                                 << "q"
                                 << "a"
                                 << "Es wurde keine globale Frage eingegeben !";
        QTest::newRow("question") << "G"
                                  << ""
                                  << "a"
                                  << "Es wurde keine Frage eingegeben !";
        QTest::newRow("answer") << "G"
                                << "q"
                                << ""
                                << "Es wurde keine Antwort eingegeben !";
        // Three empty fields give one box and not three; the check stops at the first empty field.
        QTest::newRow("all") << ""
                             << ""
                             << ""
                             << "Es wurde keine globale Frage eingegeben !";
        // Blanks are removed on reading, so a box of blanks is as empty as an empty one.
        QTest::newRow("blank general") << "   "
                                       << "q"
                                       << "a"
                                       << "Es wurde keine globale Frage eingegeben !";
        QTest::newRow("blank question") << "G"
                                        << " "
                                        << "a"
                                        << "Es wurde keine Frage eingegeben !";
        QTest::newRow("blank answer") << "G"
                                      << "q"
                                      << "    "
                                      << "Es wurde keine Antwort eingegeben !";
    }

    void emptyFieldsAreReported()
    {
        QFETCH(QString, general);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        QFETCH(QString, text);
        const QString path = m_dir.filePath("leer.bib");
        QFile::remove(path);
        ScriptedTrainerServices services;
        TrainerWindows windows;
        SchreibeBibForm &editor = openNew(services, path);
        editor.FeldGlobFrage->setText(general);
        editor.FeldFrage->setText(question);
        editor.FeldAntwort->setText(answer);
        // Enter in the general-question box saves too.
        QTest::keyClick(editor.FeldGlobFrage, Qt::Key_Return);
        // Exactly one box is expected, naming the first empty field.
        QCOMPARE(services.boxTexts(), QStringList{text});
        QCOMPARE(services.boxes.constFirst().title, QStringLiteral("FRAGOLO-Error"));
        QCOMPARE(services.boxes.constFirst().icon, QMessageBox::Warning);
        // A refused first record must not leave an empty or half-written library behind, since the
        // file comes into being only with a record that is complete.
        QVERIFY(!QFile::exists(path));
        QCOMPARE(editor.FeldFragenEingabe->text(), QStringLiteral("Eingegebene Fragen: 0"));
    }

    void existingLibraryIsExtended()
    {
        const QString path = m_dir.filePath("alt.bib");
        writeBytes(path, libraryOf(2));
        ScriptedTrainerServices services;
        TrainerWindows windows;
        SchreibeBibForm &editor = openExisting(services, path);
        QVERIFY(services.boxes.isEmpty());
        QVERIFY(!SchreibeAuswahl().isVisible());
        QCOMPARE(editor.windowTitle(), QStringLiteral("Erweitern einer geladenen Bibliothek"));
        QCOMPARE(editor.FeldGlobFrage->text(), QStringLiteral("Zahlen"));
        // The general question is already in the file and is not written again, so the field only
        // shows it. The focus starts on the question field for the same reason.
        QVERIFY(!editor.FeldGlobFrage->isEnabled());
        QVERIFY(editor.FeldGlobFrage->isReadOnly());
        QCOMPARE(editor.focusWidget(), editor.FeldFrage);
        QCOMPARE(editor.FeldFragenGelesen->text(), QStringLiteral("Gelesene Fragen: 2"));
        QCOMPARE(editor.FeldFragenEingabe->text(), QStringLiteral("Eingegebene Fragen: 0"));

        enterRecord(editor, QStringLiteral("3"), QStringLiteral("drei"));
        // The old bytes must be unchanged and the new record must follow directly after them.
        QCOMPARE(readBytes(path), libraryOf(2) + "3_drei\r\n");
        // The two counters are kept apart: this one counts what was entered since opening, the
        // other what was read from the file.
        QCOMPARE(editor.FeldFragenEingabe->text(), QStringLiteral("Eingegebene Fragen: 1"));
    }

    void reopeningStartsTheCountersAgain()
    {
        const QString first = m_dir.filePath("eins.bib");
        const QString second = m_dir.filePath("zwei.bib");
        QFile::remove(first);
        writeBytes(second, libraryOf(5));
        ScriptedTrainerServices services;
        TrainerWindows windows;
        SchreibeBibForm &editor = openNew(services, first);
        editor.FeldGlobFrage->setText(QStringLiteral("G"));
        enterRecord(editor, QStringLiteral("q"), QStringLiteral("a"));
        // Closing the editor asks for confirmation, so the answer is queued before the click;
        // otherwise the second library could not be opened from a closed editor.
        services.messageAnswers.push_back(QMessageBox::Yes);
        QTest::mouseClick(editor.Beenden, Qt::LeftButton);
        // The same editor object serves the second library. Its counters, name and general
        // question have to be set anew, and nothing of the first library may remain: the count of
        // 1 goes back to 0.
        openExisting(services, second);
        QCOMPARE(editor.FeldFragenEingabe->text(), QStringLiteral("Eingegebene Fragen: 0"));
        QCOMPARE(editor.FeldFragenGelesen->text(), QStringLiteral("Gelesene Fragen: 5"));
        QCOMPARE(editor.FeldBibName->text(), QStringLiteral("Bibliotheksname:  ") + second);
        enterRecord(editor, QStringLiteral("6"), QStringLiteral("n6"));
        // The record must land in the second library and not in the one opened before; five
        // records and "6_n6" give libraryOf(6).
        QCOMPARE(readBytes(second), libraryOf(6));
    }

    void noticeAtTheLastAdvisedRecord()
    {
        const QString path = m_dir.filePath("voll.bib");
        // One record below the notice: 2046 are read, so the next one entered is the 2047th and
        // brings it up.
        writeBytes(path, libraryOf(2046));
        ScriptedTrainerServices services;
        TrainerWindows windows;
        SchreibeBibForm &editor = openExisting(services, path);
        QCOMPARE(editor.FeldFragenGelesen->text(), QStringLiteral("Gelesene Fragen: 2046"));
        enterRecord(editor, QStringLiteral("2047"), QStringLiteral("n2047"));
        QCOMPARE(services.boxTexts(),
                 QStringList{
                     QStringLiteral("Sie sollten keine weiteren Fragen mehr in die Bibliothek schreiben.")});
        QCOMPARE(services.boxes.constFirst().title, QStringLiteral("FRAGOLO-Hinweis"));
        QCOMPARE(services.boxes.constFirst().icon, QMessageBox::Information);
        enterRecord(editor, QStringLiteral("2048"), QStringLiteral("n2048"));
        // The notice is advice and not a limit. The 2048th record is saved without a second box,
        // so the count stays at one.
        QCOMPARE(services.boxes.size(), 1);
        QCOMPARE(readBytes(path), libraryOf(2048));
    }

    void noRecordBeyondTheLastTheReaderTakes()
    {
        const QString path = m_dir.filePath("randvoll.bib");
        writeBytes(path, libraryOf(2047));
        ScriptedTrainerServices services;
        TrainerWindows windows;
        SchreibeBibForm &editor = openExisting(services, path);
        enterRecord(editor, QStringLiteral("2048"), QStringLiteral("n2048"));
        QCOMPARE(readBytes(path), libraryOf(2048));
        // Cleared so that the check below sees only the refusal and nothing that came up while the
        // last permitted record was saved.
        services.boxes.clear();

        // With 2048 records the library is full. Record 2049 would be one more than the trainer
        // can read back, so it is refused before the file is touched.
        enterRecord(editor, QStringLiteral("2049"), QStringLiteral("n2049"));
        QCOMPARE(services.boxTexts(),
                 QStringList{QStringLiteral(
                     "Die Bibliothek enthält bereits 2048 Datensätze; mehr kann FRAGOLO nicht lesen !")});
        QCOMPARE(services.boxes.constFirst().title, QStringLiteral("FRAGOLO-Error"));
        QCOMPARE(readBytes(path), libraryOf(2048));
        // The refused texts stay in the fields, so the user loses nothing typed; the counter stays
        // at the one record that did get in.
        QCOMPARE(editor.FeldFrage->text(), QStringLiteral("2049"));
        QCOMPARE(editor.FeldAntwort->text(), QStringLiteral("n2049"));
        QCOMPARE(editor.FeldFragenEingabe->text(), QStringLiteral("Eingegebene Fragen: 1"));

        // Opened on the full library, the first record is refused the same way.
        services.messageAnswers.push_back(QMessageBox::Yes);
        editor.close();
        SchreibeBibForm &again = openExisting(services, path);
        // A full library can still be opened for extending; only saving is refused. The limit
        // therefore has to take in the records read, not just those entered since opening.
        QCOMPARE(again.FeldFragenGelesen->text(), QStringLiteral("Gelesene Fragen: 2048"));
        services.boxes.clear();
        enterRecord(again, QStringLiteral("x"), QStringLiteral("y"));
        QCOMPARE(services.boxes.size(), 1);
        QCOMPARE(readBytes(path), libraryOf(2048));
    }

    // Each row names a record that could be typed but not read back correctly, with the message
    // that has to explain it. Most cases come for a new library and for an existing one, because
    // the first save and an append must refuse alike.
    void recordsTheReaderWouldRefuseAreNotWritten_data()
    {
        QTest::addColumn<bool>("extend");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("text");
        // The answer fills its field to the limit of 69 characters, and so does the question below
        // with 2 and 67. Even with both at full length the message must be about the underscore.
        const QString longAnswer(69, QLatin1Char('a'));
        const QString underscore = QStringLiteral("x_") + QString(67, QLatin1Char('q'));
        // The import's words for an underscore in the question, whatever else the line holds.
        const QString separator = QStringLiteral("Die Frage enthält das Trennzeichen Underscore (_) !");
        QTest::newRow("new, underscore") << false << underscore << longAnswer << separator;
        QTest::newRow("extend, underscore") << true << underscore << longAnswer << separator;
        QTest::newRow("new, snake case")
            << false << QStringLiteral("snake_case") << QStringLiteral("Schlangenschrift") << separator;
        QTest::newRow("extend, snake case")
            << true << QStringLiteral("snake_case") << QStringLiteral("Schlangenschrift") << separator;
        // The word holds two letters beyond the file's character set, Ł and ź; the message names
        // the first one.
        QTest::newRow("new, Polish city")
            << false << QStringLiteral("Łódź") << QStringLiteral("Lodz")
            << QStringLiteral("Das Zeichen „Ł“ (U+0141) kann in der Bibliothek nicht gespeichert werden !");
        QTest::newRow("extend, Greek")
            << true << QStringLiteral("Omega") << QStringLiteral("Ω")
            << QStringLiteral("Das Zeichen „Ω“ (U+03A9) kann in der Bibliothek nicht gespeichert werden !");
    }

    void recordsTheReaderWouldRefuseAreNotWritten()
    {
        QFETCH(bool, extend);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        QFETCH(QString, text);
        const QString path = m_dir.filePath("streng.bib");
        QFile::remove(path);
        // For extending there must be a library of three records; for a new one the path has to
        // stay free, or the selection window would refuse it.
        if (extend)
            writeBytes(path, libraryOf(3));
        ScriptedTrainerServices services;
        TrainerWindows windows;
        SchreibeBibForm &editor = extend ? openExisting(services, path) : openNew(services, path);
        if (!extend)
            editor.FeldGlobFrage->setText(QStringLiteral("Allerlei"));
        enterRecord(editor, question, answer);
        QCOMPARE(services.boxTexts(), QStringList{text});
        QCOMPARE(services.boxes.constFirst().title, QStringLiteral("FRAGOLO-Error"));
        QCOMPARE(services.boxes.constFirst().icon, QMessageBox::Warning);
        // Extending leaves the three old records byte for byte, and a new library is not created
        // at all.
        QCOMPARE(readBytes(path), extend ? libraryOf(3) : QByteArray("<missing>"));
        QCOMPARE(editor.FeldFrage->text(), question);
        QCOMPARE(editor.FeldAntwort->text(), answer);
        QCOMPARE(editor.FeldFragenEingabe->text(), QStringLiteral("Eingegebene Fragen: 0"));
    }

    void anotherTrainersRecordsAreKeptAndTheLearnerIsTold()
    {
        const QString path = m_dir.filePath("gemeinsam.bib");
        writeBytes(path, libraryOf(3));
        ScriptedTrainerServices services;
        TrainerWindows windows;
        SchreibeBibForm &editor = openExisting(services, path);
        QCOMPARE(editor.FeldFragenGelesen->text(), QStringLiteral("Gelesene Fragen: 3"));
        // The editor's own save changes the file as well, but this must not be taken for a change
        // by somebody else, so no box may appear.
        enterRecord(editor, QStringLiteral("4"), QStringLiteral("n4"));
        QVERIFY(services.boxes.isEmpty());

        // A second trainer appends two records while this editor is open.
        QVERIFY(AppendRecord(path, QStringLiteral("5"), QStringLiteral("n5")));
        QVERIFY(AppendRecord(path, QStringLiteral("6"), QStringLiteral("n6")));
        enterRecord(editor, QStringLiteral("7"), QStringLiteral("n7"));
        // Three records at the start, one of our own, two from the other trainer and our second
        // one make seven, in this order. Nothing the other trainer wrote may be overwritten.
        QCOMPARE(readBytes(path), libraryOf(7));
        QCOMPARE(
            services.boxTexts(),
            QStringList{
                QStringLiteral("Die Bibliothek %1 wurde inzwischen von einem anderen Programm geändert. Ihr "
                               "Datensatz wurde am Ende angefügt; die Bibliothek enthält jetzt 7 Fragen.")
                    .arg(QDir::toNativeSeparators(path))});
        QCOMPARE(services.boxes[0].title, QStringLiteral("FRAGOLO-Hinweis"));
        // The counters keep the sources apart: two records entered here, and three read at first
        // plus two found later make five read. Together they give the seven named in the message.
        QCOMPARE(editor.FeldFragenEingabe->text(), QStringLiteral("Eingegebene Fragen: 2"));
        QCOMPARE(editor.FeldFragenGelesen->text(), QStringLiteral("Gelesene Fragen: 5"));

        // Nothing changed since: no box.
        services.boxes.clear();
        // The editor has taken note of the foreign records with the last save, so the notice must
        // not come a second time for the same change.
        enterRecord(editor, QStringLiteral("8"), QStringLiteral("n8"));
        QVERIFY(services.boxes.isEmpty());
        QCOMPARE(readBytes(path), libraryOf(8));
    }

    void aNewLibraryMadeMeanwhileElsewhereIsNotReplaced()
    {
        const QString path = m_dir.filePath("zugleich.bib");
        QFile::remove(path);
        ScriptedTrainerServices services;
        TrainerWindows windows;
        // The name is still free when the window is opened, so the selection lets it pass. The
        // clash can be noticed only at the first save, when the file is to be created.
        SchreibeBibForm &editor = openNew(services, path);
        // Another trainer makes a library of this name first.
        writeBytes(path, libraryOf(2));
        editor.FeldGlobFrage->setText(QStringLiteral("Meins"));
        enterRecord(editor, QStringLiteral("q"), QStringLiteral("a"));
        QCOMPARE(services.boxTexts(),
                 QStringList{
                     QStringLiteral("Die Bibliothek %1 wurde inzwischen von einem anderen Programm angelegt "
                                    "und wird nicht überschrieben !")
                         .arg(QDir::toNativeSeparators(path))});
        // The other trainer's library must survive complete. The record is not appended to it
        // either, as it was meant for a library with another general question.
        QCOMPARE(readBytes(path), libraryOf(2));
        QCOMPARE(editor.FeldFragenEingabe->text(), QStringLiteral("Eingegebene Fragen: 0"));
        QCOMPARE(editor.FeldFrage->text(), QStringLiteral("q"));
    }

    void anUnderscoreInTheAnswerBelongsToIt()
    {
        const QString path = m_dir.filePath("antwort.bib");
        QFile::remove(path);
        ScriptedTrainerServices services;
        TrainerWindows windows;
        SchreibeBibForm &editor = openNew(services, path);
        editor.FeldGlobFrage->setText(QStringLiteral("Programmieren"));
        enterRecord(editor, QStringLiteral("Schlangenschrift"), QStringLiteral("snake_case"));
        QVERIFY(services.boxes.isEmpty());
        // Only the first underscore of a line separates question and answer, so "snake_case" can
        // be read back whole. In the question the same character would move the border, which is
        // why it is refused there.
        QCOMPARE(readBytes(path), QByteArray("#Programmieren\r\nSchlangenschrift_snake_case\r\n"));
    }

    void aShortWriteLeavesTheLibraryAndSaysSo()
    {
        // A child process saves under a file-size limit smaller than the library (SIGXFSZ
        // ignored, so the write fails instead of killing it); it reports what it saw.
        const QString path = m_dir.filePath("kurz.bib");
        // Kept in memory to compare with the file afterwards and to set the size limit from its
        // length.
        const QByteArray old = libraryOf(3);
        writeBytes(path, old);
        // The size limit applies to the whole process and would hamper the tests that follow, so
        // only a child gets it. Windows and services are made inside the child, and the result
        // travels back as its exit code: 0 for success, 1 for a wrong box, 2 for lost input or a
        // wrong count, 3 if the limit could not be set.
        const int child = runInChild([&] {
            ScriptedTrainerServices services;
            TrainerWindows windows;
            SchreibeBibForm &editor = openExisting(services, path);
            // The limit is the exact length of the old library: what is there still fits, and
            // every byte of a further record is too many.
            if (!limitFileSize(rlim_t(old.size())))
                return 3;
            enterRecord(editor, QStringLiteral("4"), QStringLiteral("vier"));
            const bool told = services.boxes.size() == 1
                              && services.boxes[0].title == QStringLiteral("FRAGOLO-Error")
                              && services.boxes[0].text.startsWith(
                                  QStringLiteral("Der Datensatz konnte nicht gesichert werden !\n"));
            const bool kept = editor.FeldFrage->text() == QStringLiteral("4")
                              && editor.FeldFragenEingabe->text() == QStringLiteral("Eingegebene Fragen: 0");
            return told ? (kept ? 0 : 2) : 1;
        });
        QCOMPARE(child, 0);
        // Read by the parent after the child has ended. No part of the new record may remain, or
        // the library would end in a broken line.
        QCOMPARE(readBytes(path), old);
    }

    void failedWriteIsReportedAndNotCounted()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        // The editor is started directly and not through the selection window, because that window
        // refuses a missing folder at once and the save would never be tried.
        SchreibeBibForm &editor = SchreibeBib();
        // The folder vanished after the file was chosen.
        editor.startNewLibrary(m_dir.filePath("weg/neu.bib"));
        editor.FeldGlobFrage->setText(QStringLiteral("G"));
        enterRecord(editor, QStringLiteral("q"), QStringLiteral("a"));
        QCOMPARE(services.boxes.size(), 1);
        QVERIFY(services.boxes.constFirst().text.startsWith(
            QStringLiteral("Der Datensatz konnte nicht gesichert werden !\n")));
        QCOMPARE(services.boxes.constFirst().title, QStringLiteral("FRAGOLO-Error"));
        // A record counts only once it is in the file. After the failure the count stays at 0 and
        // both texts stay in their fields for another try.
        QCOMPARE(editor.FeldFragenEingabe->text(), QStringLiteral("Eingegebene Fragen: 0"));
        QCOMPARE(editor.FeldFrage->text(), QStringLiteral("q"));
        QCOMPARE(editor.FeldAntwort->text(), QStringLiteral("a"));
    }

    // The fields form a ring for the arrow keys: general question, question, answer and round
    // again. Once the general question is locked, by the first save or by opening an existing
    // library, the ring has two fields left, so up and down both lead to the other one.
    void focusKeys_data()
    {
        QTest::addColumn<bool>("extended");
        QTest::addColumn<bool>("afterSave");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        const int up = Qt::Key_Up, down = Qt::Key_Down;
        QTest::newRow("new: general up") << false << false << "FeldGlobFrage" << up << "FeldAntwort";
        QTest::newRow("new: general down") << false << false << "FeldGlobFrage" << down << "FeldFrage";
        QTest::newRow("new: question up") << false << false << "FeldFrage" << up << "FeldGlobFrage";
        QTest::newRow("new: question down") << false << false << "FeldFrage" << down << "FeldAntwort";
        QTest::newRow("new: answer up") << false << false << "FeldAntwort" << up << "FeldFrage";
        QTest::newRow("new: answer down") << false << false << "FeldAntwort" << down << "FeldGlobFrage";
        QTest::newRow("saved: question up") << false << true << "FeldFrage" << up << "FeldAntwort";
        QTest::newRow("saved: answer down") << false << true << "FeldAntwort" << down << "FeldFrage";
        QTest::newRow("extended: question up") << true << false << "FeldFrage" << up << "FeldAntwort";
        QTest::newRow("extended: question down") << true << false << "FeldFrage" << down << "FeldAntwort";
        QTest::newRow("extended: answer up") << true << false << "FeldAntwort" << up << "FeldFrage";
        QTest::newRow("extended: answer down") << true << false << "FeldAntwort" << down << "FeldFrage";
    }

    void focusKeys()
    {
        QFETCH(bool, extended);
        QFETCH(bool, afterSave);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        const QString path = m_dir.filePath("fokus.bib");
        QFile::remove(path);
        if (extended)
            writeBytes(path, libraryOf(1));
        ScriptedTrainerServices services;
        TrainerWindows windows;
        SchreibeBibForm &editor = extended ? openExisting(services, path) : openNew(services, path);
        // The first save locks the general question, which is what the "saved" rows need; they
        // start from a new library and not from one that was opened.
        if (afterSave) {
            editor.FeldGlobFrage->setText(QStringLiteral("G"));
            enterRecord(editor, QStringLiteral("q"), QStringLiteral("a"));
        }
        // The data rows name the field by its object name, and the test compares object names
        // again at the end.
        auto *field = control<QLineEdit>(&editor, from.toLatin1().constData());
        field->setFocus();
        QTest::keyClick(field, Qt::Key(key));
        // The editor's own focusWidget is asked and not the application's, so the check holds even
        // if the window is not the active one.
        QCOMPARE(editor.focusWidget()->objectName(), to);
        QVERIFY(services.boxes.isEmpty());
    }

    void closingAsksFirst()
    {
        const QString path = m_dir.filePath("schluss.bib");
        QFile::remove(path);
        ScriptedTrainerServices services;
        TrainerWindows windows;
        SchreibeBibForm &editor = openNew(services, path);

        // The answer has to be queued before each attempt to close, as the question comes up
        // during the click or the call itself.
        services.messageAnswers.push_back(QMessageBox::No);
        QTest::mouseClick(editor.Beenden, Qt::LeftButton);
        QVERIFY(editor.isVisible());
        QCOMPARE(services.boxes.size(), 1);
        // A reference into the list of boxes; use it only before the next question is asked, since
        // another entry may move the list's contents.
        const ShownBox &box = services.boxes.constFirst();
        QCOMPARE(box.text, QStringLiteral("Möchten Sie den Schreibvorgang wirklich beenden ?"));
        QCOMPARE(box.title, QStringLiteral("FRAGOLO-Sicherheitsabfrage"));
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        // "No" is the default, so pressing Enter without reading keeps the editor open.
        QCOMPARE(box.defaultButton, QMessageBox::No);

        // The frame's close button asks the same.
        services.messageAnswers.push_back(QMessageBox::No);
        // close() returns false when the window declines the close event. The button and the frame
        // thus lead to the same question, and "No" keeps the window in both cases.
        QVERIFY(!editor.close());
        QVERIFY(editor.isVisible());
        services.messageAnswers.push_back(QMessageBox::Yes);
        QVERIFY(editor.close());
        QVERIFY(!editor.isVisible());
        // Three attempts, three questions: none was skipped and none was asked twice.
        QCOMPARE(services.boxes.size(), 3);
    }

    void windowsAreSingletons()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        // Comparing addresses shows that each call returns the same object. The tests depend on it
        // whenever they call SchreibeAuswahl() or SchreibeBib() again instead of keeping a
        // reference.
        QCOMPARE(&SchreibeAuswahl(), &SchreibeAuswahl());
        QCOMPARE(&SchreibeBib(), &SchreibeBib());
        // They belong to the main window and go with it.
        QCOMPARE(SchreibeBib().parentWidget(), static_cast<QWidget *>(&windows.main()));
        // A widget with a parent would normally be drawn inside it; this one has to remain a
        // window of its own although the main window owns it.
        QVERIFY(SchreibeBib().isWindow());
    }
};

// Supplies main() with a QApplication for the widgets; the include below brings in the meta-object
// code for the class, which is declared in this source file.
QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
