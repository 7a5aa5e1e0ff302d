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


class TestExchange : public TrainerWindowTest
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        writeBytes(path, bytes);
        return path;
    }

    static QByteArray readBytes(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray("<missing>");
        return file.readAll();
    }

    static QString shown(const QString &path) { return QDir::toNativeSeparators(path); }

    // Imports `source` into `target` through the selection window, answering the question box.
    static void import(ScriptedTrainerServices &services, const QString &source, const QString &target,
                       QMessageBox::StandardButton answer = QMessageBox::Yes)
    {
        ShowLibraryEditor();
        services.openNames.push_back(source);
        services.openNames.push_back(target);
        services.messageAnswers.push_back(answer);
        QTest::mouseClick(control<QPushButton>(&SchreibeAuswahl(), "Importieren"), Qt::LeftButton);
    }

    static QString question(const QString &source, int records, const QString &target, const QString &general,
                            const QString &refused = QString())
    {
        return QStringLiteral("Aus der Datei %1 werden %2 Fragen mit ihren Antworten in die neue Bibliothek %3 "
                              "übernommen.\nAllgemeine Frage: %4")
                   .arg(shown(source)).arg(records).arg(shown(target), general)
               + refused + QStringLiteral("\n\nMöchten Sie die Bibliothek jetzt schreiben ?");
    }

    static QString written(const QString &target, int records)
    {
        return QStringLiteral("Die Bibliothek %1 wurde mit %2 Fragen geschrieben. Um sie abzufragen, laden Sie "
                              "sie mit \"Bib-Laden\".").arg(shown(target)).arg(records);
    }

protected:
    void setUpTest() override { Settings() = TrainerSettings::defaults(); }

private slots:
    void theSelectionWindowOffersTheImport()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        SchreibeAuswahlForm &selection = SchreibeAuswahl();
        QCOMPARE(control<QPushButton>(&selection, "Importieren")->text(), QStringLiteral("&Importieren..."));
        // The designed buttons keep their captions and letters.
        QCOMPARE(selection.Neu->text(), QStringLiteral("&Pfad und Namen einer neuen Bibliothek wählen"));
        QCOMPARE(selection.Erweitern->text(), QStringLiteral("&Bibliothek wählen zum Erweitern"));
        QCOMPARE(selection.Ende->text(), QStringLiteral("&Ende"));
    }

    void aSmallTabSeparatedListBecomesALibrary()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        const QString source = file(QStringLiteral("vokabeln.txt"), "car\tAuto\r\ntree\tBaum\r\n");
        const QString target = m_dir.filePath(QStringLiteral("vokabeln.bib"));
        import(services, source, target);

        QCOMPARE(services.openRequests.size(), 2);
        QCOMPARE(services.openRequests[0].title, QStringLiteral("Wählen Sie eine Textdatei mit Frage und Antwort je Zeile."));
        QCOMPARE(services.openRequests[0].filter, QStringLiteral("Textdateien (*.txt *.csv *.tsv *.tab);;Alle Dateien (*.*)"));
        QVERIFY(services.openRequests[0].mustExist);
        QVERIFY(!services.openRequests[0].saving);
        QCOMPARE(services.openRequests[1].title, QStringLiteral("Wählen Sie Pfad und Namen der neuen Bibliothek."));
        QCOMPARE(services.openRequests[1].fileName, target);
        QCOMPARE(services.openRequests[1].defaultSuffix, QStringLiteral("bib"));
        QVERIFY(services.openRequests[1].saving);

        QCOMPARE(services.boxes.size(), 2);
        QCOMPARE(services.boxes[0].title, QStringLiteral("FRAGOLO-Sicherheitsabfrage"));
        QCOMPARE(services.boxes[0].defaultButton, QMessageBox::No);
        QCOMPARE(services.boxes[0].text, question(source, 2, target, QStringLiteral("vokabeln")));
        QCOMPARE(services.boxes[1].title, QStringLiteral("FRAGOLO-Hinweis"));
        QCOMPARE(services.boxes[1].text, written(target, 2));
        QCOMPARE(readBytes(target), QByteArray("#vokabeln\r\ncar_Auto\r\ntree_Baum\r\n"));
        QVERIFY(SchreibeAuswahl().isVisible());
        QVERIFY(services.unexpected.isEmpty());
    }

    void aCsvWithAFaultyLineIsWrittenOnlyAfterYes()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        const QString source = file(QStringLiteral("liste.csv"), "#Englisch\r\ncar;Auto\r\ntree\r\nhouse;Haus\r\n");
        const QString target = m_dir.filePath(QStringLiteral("liste.bib"));
        const QString refused = QStringLiteral("\n\nDiese Zeile wird nicht übernommen:\n"
                                               "Zeile 3: Zwischen Frage und Antwort steht kein Semikolon !");
        import(services, source, target, QMessageBox::No);
        QCOMPARE(services.boxTexts(), QStringList{question(source, 2, target, QStringLiteral("Englisch"), refused)});
        QVERIFY(!QFile::exists(target));

        import(services, source, target, QMessageBox::Yes);
        QCOMPARE(services.boxes.size(), 3);
        QCOMPARE(services.boxes[1].text, services.boxes[0].text);
        QCOMPARE(services.boxes[2].text, written(target, 2));
        QCOMPARE(readBytes(target), QByteArray("#Englisch\r\ncar_Auto\r\nhouse_Haus\r\n"));

        // What was written reads as a library.
        QuestionLibrary library;
        struct Silent : TrainerMessages { void showBox(BoxKind, const QString &) override {} } silent;
        QVERIFY(ReadLibrary(target, library, silent));
        QCOMPARE(library.count, 2);
    }

    void umlautsInUtf8AndWindows1252MakeTheSameLibrary()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        const QString text = QStringLiteral("Tür;door\r\nÄrger;trouble\r\nStraße;street\r\n");
        const QByteArray expected = "#umlaute\r\nT\xFCr_door\r\n\xC4rger_trouble\r\nStra\xDF" "e_street\r\n";
        const struct { const char *folder; QByteArray bytes; } files[] = {
            {"utf8", text.toUtf8()},
            {"utf8mark", "\xEF\xBB\xBF" + text.toUtf8()},
            {"ansi", EncodeWindows1252(text)},
        };
        for (const auto &input : files) {
            QVERIFY(QDir(m_dir.path()).mkpath(QString::fromLatin1(input.folder)));
            const QString source = file(QString::fromLatin1(input.folder) + QStringLiteral("/umlaute.csv"), input.bytes);
            const QString target = ImportLibraryName(source);
            services.boxes.clear();
            import(services, source, target);
            QCOMPARE(services.boxes.size(), 2);
            QCOMPARE(readBytes(target), expected);
        }
    }

    void theTargetMustBeANewLibrary()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        const QString source = file(QStringLiteral("ziel.txt"), "a\tb\r\n");
        const QString existing = file(QStringLiteral("alt.bib"), "#G\r\nx_y\r\n");
        const struct { QString target; QString box; } cases[] = {
            {existing, QStringLiteral("Sie können hier nur neue Bibliotheken erstellen !")},
            {m_dir.filePath(QStringLiteral("ziel.txt2")), QStringLiteral("Keine Bibliotheksdatei (*.bib) gewählt !")},
            {m_dir.filePath(QStringLiteral("fehlt/ziel.bib")),
             QStringLiteral("Der Ordner der neuen Bibliothek existiert nicht !\n") + shown(m_dir.filePath(QStringLiteral("fehlt")))},
        };
        for (const auto &c : cases) {
            services.boxes.clear();
            services.messageAnswers.clear();
            ShowLibraryEditor();
            services.openNames = {source, c.target};
            SchreibeAuswahl().ImportierenClick();
            QCOMPARE(services.boxTexts(), QStringList{c.box});
            QCOMPARE(services.boxes[0].title, QStringLiteral("FRAGOLO-Error"));
        }
        QCOMPARE(readBytes(existing), QByteArray("#G\r\nx_y\r\n"));
        // A cancelled dialog ends the import quietly.
        services.boxes.clear();
        services.openNames = {source, QString()};
        SchreibeAuswahl().ImportierenClick();
        services.openNames = {QString()};
        SchreibeAuswahl().ImportierenClick();
        QVERIFY(services.boxes.isEmpty());
    }

    void aFileWithoutAnyUsableLineSaysWhy()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        const QString source = file(QStringLiteral("leer.txt"), "nur Text\r\nohne Trenner\r\n");
        services.openNames = {source};
        SchreibeAuswahl().ImportierenClick();
        QCOMPARE(services.boxTexts(),
                 QStringList{QStringLiteral("Die Datei %1 enthält keine Zeile mit Frage und Antwort, die übernommen "
                                            "werden kann !\n\nDiese Zeilen werden nicht übernommen:\n"
                                            "Zeile 1: Zwischen Frage und Antwort steht kein Semikolon !\n"
                                            "Zeile 2: Zwischen Frage und Antwort steht kein Semikolon !")
                                 .arg(shown(source))});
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
        import(services, source, m_dir.filePath(QStringLiteral("viele.bib")), QMessageBox::No);
        const QString text = services.boxes.value(0).text;
        QVERIFY(text.contains(QStringLiteral("\nZeile 13: Zwischen Frage und Antwort steht kein Semikolon !\n"
                                             "... und 3 weitere Zeilen\n\n")));
        QVERIFY(!text.contains(QStringLiteral("Zeile 14")));
    }

    void oneIsSaidInTheSingular()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        const QString source = file(QStringLiteral("einzeln.txt"), "car\tAuto\r\n");
        const QString target = m_dir.filePath(QStringLiteral("einzeln.bib"));
        import(services, source, target);
        QCOMPARE(services.boxTexts(),
                 (QStringList{QStringLiteral("Aus der Datei %1 wird 1 Frage mit ihrer Antwort in die neue Bibliothek %2 "
                                             "übernommen.\nAllgemeine Frage: einzeln\n\nMöchten Sie die Bibliothek "
                                             "jetzt schreiben ?").arg(shown(source), shown(target)),
                              QStringLiteral("Die Bibliothek %1 wurde mit 1 Frage geschrieben. Um sie abzufragen, laden "
                                             "Sie sie mit \"Bib-Laden\".").arg(shown(target))}));

        // One refused line, and one beyond those listed.
        services.boxes.clear();
        const QString oneRefused = file(QStringLiteral("eine.csv"), "a;b\r\nc;d\r\nkaputt\r\n");
        import(services, oneRefused, m_dir.filePath(QStringLiteral("eine.bib")), QMessageBox::No);
        QVERIFY(services.boxes.value(0).text.contains(QStringLiteral("\n\nDiese Zeile wird nicht übernommen:\nZeile 3: ")));
        QByteArray bytes = "a;b\r\n";
        for (int i = 0; i < 13; ++i)
            bytes += "kaputt\r\n";
        services.boxes.clear();
        import(services, file(QStringLiteral("dreizehn.csv"), bytes), m_dir.filePath(QStringLiteral("dreizehn.bib")),
               QMessageBox::No);
        QVERIFY(services.boxes.value(0).text.contains(QStringLiteral("\n... und 1 weitere Zeile\n\n")));

        // The export of a library of one record.
        services.boxes.clear();
        services.openNames = {target, m_dir.filePath(QStringLiteral("einzeln-export.txt"))};
        windows.main().Bibliothek_LadenClick();
        windows.main().Bibliothek_ExportierenClick();
        QCOMPARE(services.boxTexts(), QStringList{QStringLiteral("Die Bibliothek wurde mit 1 Frage als Text (UTF-8, "
                                                                 "Tabulator zwischen Frage und Antwort) gespeichert in:\n")
                                                  + shown(m_dir.filePath(QStringLiteral("einzeln-export.txt")))});
        QVERIFY(services.unexpected.isEmpty());
    }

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
        QCOMPARE(services.openRequests.size(), 2);
        const OpenFileRequest &request = services.openRequests[1];
        QCOMPARE(request.title, QStringLiteral("FRAGOLO-Bibliothek Exportieren"));
        QCOMPARE(request.fileName, target);
        QCOMPARE(request.defaultSuffix, QStringLiteral("txt"));
        QVERIFY(request.saving);
        QVERIFY(!request.mustExist);
        const QByteArray expected = "\xEF\xBB\xBF#Englisch\r\ncar\tAuto\r\nT\xC3\xBCr\tdoor\r\n";
        QCOMPARE(readBytes(target), expected);
        QCOMPARE(services.boxes.size(), 1);
        QCOMPARE(services.boxes[0].title, QStringLiteral("FRAGOLO-Hinweis"));
        QCOMPARE(services.boxes[0].text, QStringLiteral("Die Bibliothek wurde mit 2 Fragen als Text (UTF-8, Tabulator "
                                                        "zwischen Frage und Antwort) gespeichert in:\n") + shown(target));

        // An existing file is replaced only after Yes.
        writeBytes(target, "alt");
        services.boxes.clear();
        services.openNames = {target, target};
        services.messageAnswers = {QMessageBox::No, QMessageBox::Yes};
        main.Bibliothek_ExportierenClick();
        QCOMPARE(services.boxes.size(), 1);
        QCOMPARE(services.boxes[0].title, QStringLiteral("FRAGOLO-Sicherheitsabfrage"));
        QCOMPARE(services.boxes[0].text, QStringLiteral("Die Datei %1 gibt es bereits. Möchten Sie sie ersetzen ?").arg(shown(target)));
        QCOMPARE(readBytes(target), QByteArray("alt"));
        main.Bibliothek_ExportierenClick();
        QCOMPARE(readBytes(target), expected);

        // Never over a library, not even the one it comes from.
        services.boxes.clear();
        services.openNames = {path};
        main.Bibliothek_ExportierenClick();
        QCOMPARE(services.boxTexts(), QStringList{QStringLiteral("Eine Bibliotheksdatei (*.bib) kann nicht mit dem Text "
                                                                 "überschrieben werden !")});
        QCOMPARE(readBytes(path), QByteArray("#Englisch\r\ncar_Auto\r\nT\xFCr_door\r\n"));
        // The quiz goes on untouched.
        QCOMPARE(Quiz().errorFlag, 0);
        QCOMPARE(main.FeldFrageModus->text(), QStringLiteral("Fragemodus: Zufall"));
        QVERIFY(services.unexpected.isEmpty());
    }

    void aShortWriteLeavesTheOldExportAndSaysSo()
    {
        const QString path = file(QStringLiteral("kurz.bib"), "#Englisch\r\ncar_Auto\r\ntree_Baum\r\nhouse_Haus\r\n");
        const QString target = file(QStringLiteral("kurz.txt"), "alt");
        const int child = runInChild([&] {
            ScriptedTrainerServices services;
            TrainerWindows windows;
            services.openNames = {path, target};
            services.messageAnswers = {QMessageBox::Yes};
            windows.main().Bibliothek_LadenClick();
            if (!limitFileSize(20))
                return 3;
            windows.main().Bibliothek_ExportierenClick();
            const bool told = services.boxes.size() == 2 && services.boxes[1].title == QStringLiteral("FRAGOLO-Error")
                              && services.boxes[1].text.startsWith(
                                  QStringLiteral("Die Bibliothek konnte nicht exportiert werden !\n"));
            return told ? 0 : 1;
        });
        QCOMPARE(child, 0);
        QCOMPARE(readBytes(target), QByteArray("alt"));
    }
};

QTEST_MAIN(TestExchange)
#include "tst_exchange.moc"
