// Word lists in and out through the windows: "&Importieren..." in the editor's selection window
// makes a new library from a spreadsheet's text after the learner agreed; "E&xportieren..." in the
// main window writes the loaded library as tab-separated text and says where.
#include "ScriptedTrainerServices.h"
#include "ShortWrite.h"
#include "TestHelpers.h"
#include "TrainerWindowTest.h"
#include "library/Codepage1252.h"
#include "library/LibraryExchange.h"
#include "quiz/QuestionCycle.h"
#include "ui/FragoloWindow.h"
#include "ui/SchreibeBib.h"
#include "ui/TrainerWindows.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Drives the import and export of word lists through real window buttons and slots, with file
// names and box answers scripted beforehand. Each test writes its input into a shared temporary
// folder, queues the names that the file dialogs will return, starts the action, then compares the
// recorded dialogs, the message boxes and the exact bytes on disk. The folder lives as long as the
// test object, so files of earlier slots remain; since an import refuses a target that exists,
// tests use file names of their own. Expected texts are built by shared helpers, so a change of
// wording in the program has to be followed there.
class TestExchange : public TrainerWindowTest
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns the full path, ready to be queued as a dialog's answer. A name may contain a
    // subfolder, but that folder has to be made first, as the umlaut test does with mkpath.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        writeBytes(path, bytes);
        return path;
    }

    // A file that can't be opened gives a marker instead of an empty array, so a failed comparison
    // tells a file that wasn't written from one written empty.
    static QByteArray readBytes(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray("<missing>");
        return file.readAll();
    }

    // Message texts show paths with the platform's separators, while the dialog requests are
    // compared with the plain Qt path. Expected box texts therefore go through here and expected
    // file names do not.
    static QString shown(const QString &path) { return QDir::toNativeSeparators(path); }

    // Imports `source` into `target` through the selection window, answering the question box.
    static void import(ScriptedTrainerServices &services, const QString &source, const QString &target,
                       QMessageBox::StandardButton answer = QMessageBox::Yes)
    {
        // The selection window has to be showing before its button can be clicked.
        ShowLibraryEditor();
        // The names are used up in the order of the dialogs: first the file to read, then the
        // library to write. Swapped, the source would be offered as the new library.
        services.openNames.push_back(source);
        services.openNames.push_back(target);
        // One answer is queued per import, although a successful import shows two boxes: the
        // question and then the closing notice. Tests that expect a refusal before the question
        // don't use this helper, as the answer would be left in the queue.
        services.messageAnswers.push_back(answer);
        QTest::mouseClick(control<QPushButton>(&SchreibeAuswahl(), "Importieren"), Qt::LeftButton);
    }

    // The first record as the question box quotes it, so that the learner can recognise a heading
    // row.
    struct FirstRecord
    {
        int line;
        QString question;
        QString answer;
    };

    // Builds the whole expected text of the question box. `records` counts the usable records
    // including the first, but not refused lines; `extra` holds refused lines or notes and stands
    // between the first record and the closing question. The opening is in the plural, so the
    // import of one record is compared with a text of its own in oneIsSaidInTheSingular.
    static QString question(const QString &source, int records, const QString &target, const QString &general,
                            const FirstRecord &first, const QString &extra = QString())
    {
        return QStringLiteral(
                   "Aus der Datei %1 werden %2 Fragen mit ihren Antworten in die neue Bibliothek %3 "
                   "übernommen.\nAllgemeine Frage: %4")
                   .arg(shown(source))
                   .arg(records)
                   .arg(shown(target), general)
               + QStringLiteral("\nErster Datensatz (Zeile %1): Frage „%2“, Antwort „%3“")
                     .arg(first.line)
                     .arg(first.question, first.answer)
               + extra
               + (records == 1 ? QStringLiteral("\n\nMöchten Sie die Bibliothek jetzt schreiben ?")
                               : QStringLiteral(
                                   "\n\nSoll der erste Datensatz mit in die Bibliothek geschrieben "
                                   "werden ?\n„Alle schreiben“ schreibt alle Datensätze, „Ohne den "
                                   "ersten“ schreibt die Bibliothek ohne den ersten (z.B. eine Überschrift "
                                   "wie Frage;Antwort), „Abbrechen“ schreibt nichts."));
    }

    // `records` is the number really written. After "Ohne den ersten" it is one less than in the
    // question: a file with 3 records asks about 3 and reports 2.
    static QString written(const QString &target, int records)
    {
        return QStringLiteral(
                   "Die Bibliothek %1 wurde mit %2 Fragen geschrieben. Um sie abzufragen, laden Sie "
                   "sie mit \"Bib-Laden\".")
            .arg(shown(target))
            .arg(records);
    }

protected:
    // Settings() is shared state that outlives a single test, so it is put back to the defaults to
    // keep one test's changes out of the next.
    void setUpTest() override { Settings() = TrainerSettings::defaults(); }

private slots:
    void theSelectionWindowOffersTheImport()
    {
        // The services are declared before the windows in each test. Locals are destroyed in
        // reverse order, so the windows go first, while the services still exist.
        ScriptedTrainerServices services;
        TrainerWindows windows;
        SchreibeAuswahlForm &selection = SchreibeAuswahl();
        // The button is looked up by its object name, the same name that the import helper clicks.
        // Renaming it breaks the lookup even if the caption stays.
        QCOMPARE(control<QPushButton>(&selection, "Importieren")->text(), QStringLiteral("&Importieren..."));
        // The designed buttons keep their captions and letters.
        QCOMPARE(selection.Neu->text(), QStringLiteral("&Pfad und Namen einer neuen Bibliothek wählen"));
        // The ampersand marks the shortcut letter, so these comparisons also notice a letter that
        // moved to make room for the import button.
        QCOMPARE(selection.Erweitern->text(), QStringLiteral("&Bibliothek wählen zum Erweitern"));
        QCOMPARE(selection.Ende->text(), QStringLiteral("&Ende"));
    }

    // The plain case, checked in full: both dialogs, both boxes and the file. The source has no
    // line starting with "#", so the general question comes from the file name: vokabeln.txt gives
    // "#vokabeln".
    void aSmallTabSeparatedListBecomesALibrary()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        const QString source = file(QStringLiteral("vokabeln.txt"), "car\tAuto\r\ntree\tBaum\r\n");
        const QString target = m_dir.filePath(QStringLiteral("vokabeln.bib"));
        import(services, source, target);

        QCOMPARE(services.openRequests.size(), 2);
        QCOMPARE(services.openRequests[0].title,
                 QStringLiteral("Wählen Sie eine Textdatei mit Frage und Antwort je Zeile."));
        QCOMPARE(services.openRequests[0].filter,
                 QStringLiteral("Textdateien (*.txt *.csv *.tsv *.tab);;KVTML-Dateien für "
                                "KWordQuiz und Parley (*.kvtml);;Alle Dateien (*.*)"));
        // The source must exist and is opened for reading; the second request is a saving dialog,
        // as it names a file still to be made.
        QVERIFY(services.openRequests[0].mustExist);
        QVERIFY(!services.openRequests[0].saving);
        QCOMPARE(services.openRequests[1].title,
                 QStringLiteral("Wählen Sie Pfad und Namen der neuen Bibliothek."));
        // The name proposed in the second dialog is the source's own with the ending .bib, in the
        // same folder. That is why the target of this test is called vokabeln.bib.
        QCOMPARE(services.openRequests[1].fileName, target);
        QCOMPARE(services.openRequests[1].defaultSuffix, QStringLiteral("bib"));
        QVERIFY(services.openRequests[1].saving);

        QCOMPARE(services.boxes.size(), 2);
        QCOMPARE(services.boxes[0].title, QStringLiteral("FRAGOLO-Sicherheitsabfrage"));
        // Cancel is the default, so pressing Enter without reading writes nothing.
        QCOMPARE(services.boxes[0].defaultButton, QMessageBox::Cancel);
        QCOMPARE(services.boxes[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(services.boxes[0].text,
                 question(source, 2, target, QStringLiteral("vokabeln"), {1, "car", "Auto"}));
        QCOMPARE(services.boxes[1].title, QStringLiteral("FRAGOLO-Hinweis"));
        QCOMPARE(services.boxes[1].text, written(target, 2));
        // Compared byte for byte: the tab becomes an underscore, lines end in CR LF, and no byte
        // order mark is written as the text fits code page 1252.
        QCOMPARE(readBytes(target), QByteArray("#vokabeln\r\ncar_Auto\r\ntree_Baum\r\n"));
        QVERIFY(SchreibeAuswahl().isVisible());
        QVERIFY(services.unexpected.isEmpty());
    }

    void aCsvWithAFaultyLineIsWrittenOnlyAfterYes()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        const QString source = file(QStringLiteral("liste.csv"),
                                    "#Englisch\r\ncar;Auto\r\ntree\r\nhouse;Haus\r\n");
        const QString target = m_dir.filePath(QStringLiteral("liste.bib"));
        const QString refused = QStringLiteral("\n\nDiese Zeile wird nicht übernommen:\n"
                                               "Zeile 3: Zwischen Frage und Antwort steht kein Semikolon !");
        import(services, source, target, QMessageBox::Cancel);
        QCOMPARE(services.boxTexts(), QStringList{question(source, 2, target, QStringLiteral("Englisch"),
                                                           {2, "car", "Auto"}, refused)});
        // The box alone must not create the file, not even an empty one. The second import below
        // also depends on this, since it uses the same target.
        QVERIFY(!QFile::exists(target));

        import(services, source, target, QMessageBox::Yes);
        // The boxes were not cleared after the cancelled import, so its question is still at index
        // 0. The repeated question is at 1 and the closing notice at 2.
        QCOMPARE(services.boxes.size(), 3);
        QCOMPARE(services.boxes[1].text, services.boxes[0].text);
        QCOMPARE(services.boxes[2].text, written(target, 2));
        QCOMPARE(readBytes(target), QByteArray("#Englisch\r\ncar_Auto\r\nhouse_Haus\r\n"));

        // What was written reads as a library.
        QuestionLibrary library;
        // ReadLibrary needs somewhere to send its messages. They are dropped here, because the
        // return value and the record count decide the test.
        struct Silent : TrainerMessages
        {
            void showBox(BoxKind, const QString &) override { }
        } silent;
        QVERIFY(ReadLibrary(target, library, silent));
        // The "#" line is the general question and isn't counted as a record.
        QCOMPARE(library.count, 2);
    }

    // The same text goes in as UTF-8, as UTF-8 with a byte order mark and as Windows-1252. The
    // three libraries must be equal byte for byte, so the encoding has to be recognised from the
    // content.
    void umlautsInUtf8AndWindows1252MakeTheSameLibrary()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        const QString text = QStringLiteral("Tür;door\r\nÄrger;trouble\r\nStraße;street\r\n");
        // The literal is split after \xDF because a hex escape takes in as many hex digits as
        // follow. Joined, the "e" of "Straße" would be read as part of the escape; the "r" after
        // \xFC is no hex digit and needs no split.
        const QByteArray expected = "#umlaute\r\nT\xFCr_door\r\n\xC4rger_trouble\r\nStra\xDF"
                                    "e_street\r\n";
        // Each input gets a folder of its own instead of a name of its own: the file name becomes
        // the general question, and "#umlaute" must be the same in all three results.
        const struct
        {
            const char *folder;
            QByteArray bytes;
        } files[] = {
            {"utf8", text.toUtf8()},
            {"utf8mark", "\xEF\xBB\xBF" + text.toUtf8()},
            {"ansi", EncodeWindows1252(text)},
        };
        for (const auto &input : files) {
            QVERIFY(QDir(m_dir.path()).mkpath(QString::fromLatin1(input.folder)));
            const QString source = file(QString::fromLatin1(input.folder) + QStringLiteral("/umlaute.csv"),
                                        input.bytes);
            // The target is the program's own proposal for this source. It lands in the input's
            // folder, so no pass meets the library written by the one before.
            const QString target = ImportLibraryName(source);
            services.boxes.clear();
            import(services, source, target);
            QCOMPARE(services.boxes.size(), 2);
            QCOMPARE(readBytes(target), expected);
        }
    }

    // Three targets that are refused: a library that exists, a name without the ending .bib, and a
    // folder that doesn't exist. The source is valid, so the error can come from the target alone.
    void theTargetMustBeANewLibrary()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        const QString source = file(QStringLiteral("ziel.txt"), "a\tb\r\n");
        const QString existing = file(QStringLiteral("alt.bib"), "#G\r\nx_y\r\n");
        const struct
        {
            QString target;
            QString box;
        } cases[] = {
            {existing, QStringLiteral("Sie können hier nur neue Bibliotheken erstellen !")},
            {m_dir.filePath(QStringLiteral("ziel.txt2")),
             QStringLiteral("Keine Bibliotheksdatei (*.bib) gewählt !")},
            {m_dir.filePath(QStringLiteral("fehlt/ziel.bib")),
             QStringLiteral("Der Ordner der neuen Bibliothek existiert nicht !\n")
                 + shown(m_dir.filePath(QStringLiteral("fehlt")))},
        };
        for (const auto &c : cases) {
            services.boxes.clear();
            // No answer is queued, because a refused target must end the import before the
            // question box.
            services.messageAnswers.clear();
            ShowLibraryEditor();
            // Assigning replaces the queue, so names left over from an earlier pass can't shift
            // the order.
            services.openNames = {source, c.target};
            SchreibeAuswahl().ImportierenClick();
            // Exactly one box is expected: the error, with neither a question before it nor a
            // notice after it.
            QCOMPARE(services.boxTexts(), QStringList{c.box});
            QCOMPARE(services.boxes[0].title, QStringLiteral("FRAGOLO-Error"));
        }
        // The refused library must still have its old content.
        QCOMPARE(readBytes(existing), QByteArray("#G\r\nx_y\r\n"));
        // A cancelled dialog ends the import quietly.
        services.boxes.clear();
        // The empty name plays the cancelled dialog. This run cancels at the target, after a
        // source was chosen; the next one cancels at the source.
        services.openNames = {source, QString()};
        SchreibeAuswahl().ImportierenClick();
        services.openNames = {QString()};
        SchreibeAuswahl().ImportierenClick();
        QVERIFY(services.boxes.isEmpty());
    }

    // Without a usable record there is nothing to agree to, so the reasons appear in an error text
    // instead of the question.
    void aFileWithoutAnyUsableLineSaysWhy()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        const QString source = file(QStringLiteral("leer.txt"), "nur Text\r\nohne Trenner\r\n");
        services.openNames = {source};
        SchreibeAuswahl().ImportierenClick();
        QCOMPARE(services.boxTexts(),
                 QStringList{
                     QStringLiteral("Die Datei %1 enthält keine Zeile mit Frage und Antwort, die übernommen "
                                    "werden kann !\n\nDiese Zeilen werden nicht übernommen:\n"
                                    "Zeile 1: Zwischen Frage und Antwort steht kein Semikolon !\n"
                                    "Zeile 2: Zwischen Frage und Antwort steht kein Semikolon !")
                         .arg(shown(source))});
        // The dialog for the new library must not open if there is nothing to write into it.
        QCOMPARE(services.openRequests.size(), 1);
    }

    void manyRefusedLinesAreCounted()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        QByteArray bytes = "a;b\r\n";
        for (int i = 0; i < 15; ++i)
            bytes += "kaputt\r\n";
        const QString source = file(QStringLiteral("viele.csv"), bytes);
        import(services, source, m_dir.filePath(QStringLiteral("viele.bib")), QMessageBox::Cancel);
        // value(0) gives an empty box if none was shown, so the checks below fail instead of
        // reading past the end of the list.
        const QString text = services.boxes.value(0).text;
        QVERIFY(text.contains(QStringLiteral("\nZeile 13: Zwischen Frage und Antwort steht kein Semikolon !\n"
                                             "... und 3 weitere Zeilen\n\n")));
        QVERIFY(!text.contains(QStringLiteral("Zeile 14")));
    }

    // A heading such as "Deutsch;Englisch" looks like any other record, so the learner decides.
    // The same source is run with Cancel, No and Yes, which give no file, 2 records and 3 records.
    void aHeadingRowIsShownAndCanBeLeftOut()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        const QString source = file(QStringLiteral("ueberschrift.csv"),
                                    "Deutsch;Englisch\r\nHaus;house\r\nBaum;tree\r\n");
        const QString target = m_dir.filePath(QStringLiteral("ueberschrift.bib"));
        import(services, source, target, QMessageBox::Cancel);
        // The heading row is counted among the 3 records, as it is still undecided whether it goes
        // in.
        QCOMPARE(services.boxTexts(), QStringList{question(source, 3, target, QStringLiteral("ueberschrift"),
                                                           {1, "Deutsch", "Englisch"})});
        QVERIFY(!QFile::exists(target));
        // "Ja" and "Nein" would not say that "Nein" writes too.
        QCOMPARE(services.boxes[0].captions,
                 (ButtonCaptions{{QMessageBox::Yes, QStringLiteral("Alle schreiben")},
                                 {QMessageBox::No, QStringLiteral("Ohne den ersten")}}));

        services.boxes.clear();
        import(services, source, target, QMessageBox::No);
        QCOMPARE(services.boxes.size(), 2);
        QCOMPARE(services.boxes[1].text, written(target, 2));
        QCOMPARE(readBytes(target), QByteArray("#ueberschrift\r\nHaus_house\r\nBaum_tree\r\n"));

        // The run with No has already made the first target, and an existing library is refused,
        // so this run needs another name.
        const QString all = m_dir.filePath(QStringLiteral("alle.bib"));
        services.boxes.clear();
        import(services, source, all, QMessageBox::Yes);
        QCOMPARE(services.boxes.value(1).text, written(all, 3));
        QCOMPARE(readBytes(all),
                 QByteArray("#ueberschrift\r\nDeutsch_Englisch\r\nHaus_house\r\nBaum_tree\r\n"));
        QVERIFY(services.unexpected.isEmpty());
    }

    // The name ends in .txt, so it is the content that must give the file away. One message has to
    // do, in place of a refusal for each stretch of bytes between line breaks.
    void aBinaryFileGetsOneMessage()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        static const char header[] = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0";
        // The header contains zero bytes, so its length is given explicitly; without it the array
        // would end at the first one. The 1 taken off is the literal's closing zero.
        QByteArray png(header, sizeof header - 1);
        // Fills the file with a repeatable spread of byte values: 0, 131, 11 (262 - 251) and so
        // on. As 251 is prime, each value from 0 to 250 turns up within 251 steps.
        for (int i = 0; i < 2000; ++i)
            png += char((i * 131) % 251);
        const QString source = file(QStringLiteral("bild.txt"), png);
        services.openNames = {source};
        ShowLibraryEditor();
        SchreibeAuswahl().ImportierenClick();
        QCOMPARE(services.boxTexts(),
                 QStringList{QStringLiteral("Die Datei %1 ist keine Textdatei !").arg(shown(source))});
        QCOMPARE(services.boxes[0].title, QStringLiteral("FRAGOLO-Error"));
        // The file is turned down before a target is asked for.
        QCOMPARE(services.openRequests.size(), 1);
    }

    void aRecordOverTwoLinesIsRefusedWholeAndTheSeparatorIsFoundOutsideQuotes()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        // A tab inside a quoted cell of a semicolon file, and a cell with a line break.
        const QString source = file(QStringLiteral("zellen.csv"),
                                    "\"erste Zeile\r\nzweite Zeile\";two lines\r\n"
                                    "\"Tab\there\";Tabulator\r\ncar;Auto\r\n");
        const QString target = m_dir.filePath(QStringLiteral("zellen.bib"));
        import(services, source, target, QMessageBox::Yes);
        const QString refused = QStringLiteral("\n\nDiese Zeilen werden nicht übernommen:\n"
                                               "Zeilen 1 bis 2: Ein Feld enthält einen Zeilenumbruch !");
        QCOMPARE(services.boxes.value(0).text, question(source, 2, target, QStringLiteral("zellen"),
                                                        {3, "Tab\there", "Tabulator"}, refused));
        // The tab inside the quotes is part of the question and reaches the library unchanged,
        // while the quotes themselves are gone. Had the tab been taken for the separator, "Tab"
        // and "here" would have been split.
        QCOMPARE(readBytes(target), QByteArray("#zellen\r\nTab\there_Tabulator\r\ncar_Auto\r\n"));
    }

    // One character that code page 1252 lacks is enough to switch the whole library to UTF-8. The
    // question says so beforehand and the closing notice repeats it.
    void charactersOutsideTheCodePageMakeAUtf8LibraryAndSaySo()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        const QString source = file(
            QStringLiteral("polnisch.txt"),
            QStringLiteral("Łódź;Lodz\r\nПривет;Hallo\r\n🍎;Apfel\r\nKöln;Kolonia\r\n").toUtf8());
        const QString target = m_dir.filePath(QStringLiteral("polnisch.bib"));
        import(services, source, target, QMessageBox::Yes);
        // The note names the first such character in the file and its code point. "Ł" comes before
        // the Cyrillic letters and the apple; "ö" and "ó" exist in the code page and would not
        // have caused the switch.
        const QString note = QStringLiteral(
            "\n\nHinweise:\n- Die Bibliothek wird in UTF-8 geschrieben, denn das Zeichen "
            "„Ł“ (U+0141) gibt es in der Windows-Codepage 1252 nicht.");
        QCOMPARE(services.boxes.value(0).text,
                 question(source, 4, target, QStringLiteral("polnisch"), {1, "Łódź", "Lodz"}, note));
        QCOMPARE(services.boxes.value(1).text,
                 written(target, 4) + QStringLiteral("\nSie ist in UTF-8 gespeichert."));
        // The UTF-8 library starts with a byte order mark. The records after it look the same as
        // in a 1252 library, with CR LF and underscores.
        QCOMPARE(readBytes(target),
                 "\xEF\xBB\xBF"
                     + QStringLiteral("#polnisch\r\nŁódź_Lodz\r\nПривет_Hallo\r\n🍎_Apfel\r\nKöln_Kolonia\r\n")
                           .toUtf8());
        // Reads the library back, as the mark and the characters of two to four bytes must not
        // cost a record.
        QuestionLibrary library;
        struct Silent : TrainerMessages
        {
            void showBox(BoxKind, const QString &) override { }
        } silent;
        QVERIFY(ReadLibrary(target, library, silent));
        QCOMPARE(library.count, 4);
    }

    // Goes the full round: load a library, export it as text, import that text as a new library.
    // The two libraries must match, so nothing may be trimmed or split differently on the way.
    void anExportedUtf8LibraryImportsAsTheSameLibrary()
    {
        ScriptedTrainerServices services;
        // "car _ Auto" has spaces around the separator and "a_b_c" has a second underscore. Both
        // would come back changed if one direction trimmed or split by another rule than the
        // other.
        const QByteArray bytes = QStringLiteral(
                                     "#Städte – Miasta\r\nKöln_Kolonia\r\nŁódź_Lodz\r\nМосква_Moskau\r\n"
                                     "car _ Auto\r\na_b_c\r\n")
                                     .toUtf8();
        const QString path = file(QStringLiteral("miasta.bib"), bytes);
        // Loading takes this name; the export gets its own below, after the first has been used
        // up.
        services.openNames = {path};
        TrainerWindows windows;
        windows.main().Bibliothek_LadenClick();
        const QString exported = m_dir.filePath(QStringLiteral("miasta.txt"));
        services.openNames = {exported};
        windows.main().Bibliothek_ExportierenClick();
        QVERIFY(QFile::exists(exported));

        const QString back = m_dir.filePath(QStringLiteral("zurueck.bib"));
        services.boxes.clear();
        import(services, exported, back, QMessageBox::Yes);
        QCOMPARE(services.boxes.size(), 2);
        // The box text is passed along, so a failure shows which lines were refused.
        QVERIFY2(!services.boxes[0].text.contains(QStringLiteral("nicht übernommen")),
                 qPrintable(services.boxes[0].text));
        // The original was written without a byte order mark and the import adds one, so the mark
        // is the one difference allowed.
        QCOMPARE(readBytes(back), "\xEF\xBB\xBF" + bytes);
        QVERIFY(services.unexpected.isEmpty());
    }

    void aFlashCardExportBecomesALibrary()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        const QString source = file(QStringLiteral("Englisch Lektion 1.txt"),
                                    "#separator:tab\n#html:true\n#tags column:3\n"
                                    "Haus\t<b>house</b>\tlektion1\nBaum\ttree&nbsp;&amp; wood\tlektion1\n");
        const QString target = m_dir.filePath(QStringLiteral("Englisch Lektion 1.bib"));
        import(services, source, target, QMessageBox::Yes);
        // The two fields are "<b>house</b>" and "tree&nbsp;&amp; wood"; a field counts once, even
        // with two entities in it. Column 3 is named as tags because the settings say so.
        const QString notes = QStringLiteral(
            "\n\nHinweise:\n- Die Datei beginnt mit Einstellungen (#separator, #html, ...), nicht mit einer "
            "allgemeinen "
            "Frage: diese ist der Name der Datei.\n- Die Spalte 3 (Schlagwörter) wird nicht übernommen.\n- "
            "In 2 Feldern "
            "wurden HTML-Auszeichnungen entfernt oder Zeichen wie &nbsp; und &amp; umgewandelt.");
        QCOMPARE(
            services.boxes.value(0).text,
            question(source, 2, target, QStringLiteral("Englisch Lektion 1"), {4, "Haus", "house"}, notes));
        // The tags are removed, &nbsp; becomes an ordinary space and &amp; a plain ampersand. The
        // source ends its lines with LF, the library with CR LF.
        QCOMPARE(readBytes(target), QByteArray("#Englisch Lektion 1\r\nHaus_house\r\nBaum_tree & wood\r\n"));
    }

    // Goes through the places where a count of one changes the German sentence: the question, the
    // closing notice, the refused line, the rest of the list and the export's message.
    void oneIsSaidInTheSingular()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        const QString source = file(QStringLiteral("einzeln.txt"), "car\tAuto\r\n");
        const QString target = m_dir.filePath(QStringLiteral("einzeln.bib"));
        import(services, source, target);
        // Written out in full, since the shared helpers produce plural sentences.
        QCOMPARE(
            services.boxTexts(),
            (QStringList{
                QStringLiteral(
                    "Aus der Datei %1 wird 1 Frage mit ihrer Antwort in die neue Bibliothek %2 "
                    "übernommen.\nAllgemeine Frage: einzeln\nErster Datensatz (Zeile 1): Frage „car“, "
                    "Antwort „Auto“\n\nMöchten Sie die Bibliothek "
                    "jetzt schreiben ?")
                    .arg(shown(source), shown(target)),
                QStringLiteral("Die Bibliothek %1 wurde mit 1 Frage geschrieben. Um sie abzufragen, laden "
                               "Sie sie mit \"Bib-Laden\".")
                    .arg(shown(target))}));

        // One refused line, and one beyond those listed.
        services.boxes.clear();
        const QString oneRefused = file(QStringLiteral("eine.csv"), "a;b\r\nc;d\r\nkaputt\r\n");
        import(services, oneRefused, m_dir.filePath(QStringLiteral("eine.bib")), QMessageBox::Cancel);
        QVERIFY(services.boxes.value(0).text.contains(
            QStringLiteral("\n\nDiese Zeile wird nicht übernommen:\nZeile 3: ")));
        // 13 faulty lines are one more than the twelve that are listed, so the remainder is
        // exactly 1.
        QByteArray bytes = "a;b\r\n";
        for (int i = 0; i < 13; ++i)
            bytes += "kaputt\r\n";
        services.boxes.clear();
        import(services, file(QStringLiteral("dreizehn.csv"), bytes),
               m_dir.filePath(QStringLiteral("dreizehn.bib")), QMessageBox::Cancel);
        QVERIFY(services.boxes.value(0).text.contains(QStringLiteral("\n... und 1 weitere Zeile\n\n")));

        // The export of a library of one record.
        services.boxes.clear();
        // Two names for two actions: loading takes the library, the export takes the text file.
        // The single box expected afterwards shows that loading is silent.
        services.openNames = {target, m_dir.filePath(QStringLiteral("einzeln-export.txt"))};
        windows.main().Bibliothek_LadenClick();
        windows.main().Bibliothek_ExportierenClick();
        QCOMPARE(services.boxTexts(),
                 QStringList{QStringLiteral("Die Bibliothek wurde mit 1 Frage als Text (UTF-8, "
                                            "Tabulator zwischen Frage und Antwort) gespeichert in:\n")
                             + shown(m_dir.filePath(QStringLiteral("einzeln-export.txt")))});
        QVERIFY(services.unexpected.isEmpty());
    }

    // The library is stored in Windows-1252 and the text comes out as UTF-8 with a byte order
    // mark, so the byte FC of "Tür" becomes C3 BC. The general question is kept as the first line.
    void theLoadedLibraryIsExportedAsText()
    {
        ScriptedTrainerServices services;
        const QString path = file(QStringLiteral("englisch.bib"), "#Englisch\r\ncar_Auto\r\nT\xFCr_door\r\n");
        services.openNames = {path};
        TrainerWindows windows;
        FragoloWindow &main = windows.main();
        main.Bibliothek_LadenClick();
        QVERIFY(services.boxes.isEmpty());

        const QString target = m_dir.filePath(QStringLiteral("englisch.txt"));
        services.openNames = {target};
        QTest::mouseClick(control<QPushButton>(&main, "Bibliothek_Exportieren"), Qt::LeftButton);
        // Request 0 belongs to loading the library, request 1 to the export.
        QCOMPARE(services.openRequests.size(), 2);
        const OpenFileRequest &request = services.openRequests[1];
        QCOMPARE(request.title, QStringLiteral("FRAGOLO-Bibliothek Exportieren"));
        // As with the import, the proposal is the same name in the same folder with the ending
        // exchanged, here englisch.bib to englisch.txt.
        QCOMPARE(request.fileName, target);
        QCOMPARE(request.defaultSuffix, QStringLiteral("txt"));
        QVERIFY(request.saving);
        // The target may be a new file, so the dialog must not insist on an existing one.
        QVERIFY(!request.mustExist);
        const QByteArray expected = "\xEF\xBB\xBF#Englisch\r\ncar\tAuto\r\nT\xC3\xBCr\tdoor\r\n";
        QCOMPARE(readBytes(target), expected);
        QCOMPARE(services.boxes.size(), 1);
        QCOMPARE(services.boxes[0].title, QStringLiteral("FRAGOLO-Hinweis"));
        QCOMPARE(services.boxes[0].text,
                 QStringLiteral("Die Bibliothek wurde mit 2 Fragen als Text (UTF-8, Tabulator "
                                "zwischen Frage und Antwort) gespeichert in:\n")
                     + shown(target));

        // An existing file is replaced only after Yes.
        writeBytes(target, "alt");
        services.boxes.clear();
        // Serves both exports below: the first is answered No and the second Yes, each taking one
        // name and one answer.
        services.openNames = {target, target};
        services.messageAnswers = {QMessageBox::No, QMessageBox::Yes};
        main.Bibliothek_ExportierenClick();
        QCOMPARE(services.boxes.size(), 1);
        QCOMPARE(services.boxes[0].title, QStringLiteral("FRAGOLO-Sicherheitsabfrage"));
        QCOMPARE(
            services.boxes[0].text,
            QStringLiteral("Die Datei %1 gibt es bereits. Möchten Sie sie ersetzen ?").arg(shown(target)));
        // After No the old content must still be there; the export must not have opened the file
        // for writing before asking.
        QCOMPARE(readBytes(target), QByteArray("alt"));
        main.Bibliothek_ExportierenClick();
        QCOMPARE(readBytes(target), expected);

        // Never over a library, not even the one it comes from.
        services.boxes.clear();
        // The library chosen as its own target. It must be refused outright, with no offer to
        // replace it, so no answer is queued.
        services.openNames = {path};
        main.Bibliothek_ExportierenClick();
        QCOMPARE(services.boxTexts(),
                 QStringList{QStringLiteral("Eine Bibliotheksdatei (*.bib) kann nicht mit dem Text "
                                            "überschrieben werden !")});
        QCOMPARE(readBytes(path), QByteArray("#Englisch\r\ncar_Auto\r\nT\xFCr_door\r\n"));
        // The quiz goes on untouched.
        QCOMPARE(Quiz().errorFlag, 0);
        QCOMPARE(main.FeldFrageModus->text(), QStringLiteral("Fragemodus: Zufall"));
        QVERIFY(services.unexpected.isEmpty());
    }

    // The replacement is agreed to, but writing breaks off part way. The old export must survive,
    // so the new text can't be written straight over it.
    void aShortWriteLeavesTheOldExportAndSaysSo()
    {
        const QString path = file(QStringLiteral("kurz.bib"),
                                  "#Englisch\r\ncar_Auto\r\ntree_Baum\r\nhouse_Haus\r\n");
        const QString target = file(QStringLiteral("kurz.txt"), "alt");
        // The verdict comes back as a number: 0 if the error was reported, 1 if it wasn't, and 3
        // if the size limit couldn't be set, so a failure shows which step it was.
        const int child = runInChild([&] {
            ScriptedTrainerServices services;
            TrainerWindows windows;
            services.openNames = {path, target};
            services.messageAnswers = {QMessageBox::Yes};
            windows.main().Bibliothek_LadenClick();
            // Set after loading, just before the export. The text needs 47 bytes (3 for the mark,
            // 11 for the general question, then 10, 11 and 12 for the records), so 20 stop it in
            // the middle.
            if (!limitFileSize(20))
                return 3;
            windows.main().Bibliothek_ExportierenClick();
            // Box 0 is the question about replacing, box 1 the error. Only the start of the error
            // is compared, as the rest may vary.
            const bool told = services.boxes.size() == 2
                              && services.boxes[1].title == QStringLiteral("FRAGOLO-Error")
                              && services.boxes[1].text.startsWith(
                                  QStringLiteral("Die Bibliothek konnte nicht exportiert werden !\n"));
            return told ? 0 : 1;
        });
        QCOMPARE(child, 0);
        // Checked after the child has ended, on what is really on disk.
        QCOMPARE(readBytes(target), QByteArray("alt"));
    }
};

// Supplies main() and runs the private slots as tests. The class with Q_OBJECT is defined in a
// .cpp, so the moc output has to be included after it.
QTEST_MAIN(TestExchange)
#include "tst_exchange.moc"
