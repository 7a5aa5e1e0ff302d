// The files of the other trainers and the printed lists, as the learner meets them: a KWordQuiz
// file imported through the editor with its Leitner grades as the records' starting learning
// state, a refused file that writes nothing, the loaded library exported as KVTML with what was
// learnt and read back the same; the word list and the test sheet painted into a PDF.
#include "ScriptedTrainerServices.h"
#include "TestHelpers.h"
#include "TrainerWindowTest.h"
#include "learning/LearningStore.h"
#include "library/KvtmlExchange.h"
#include "quiz/LearningHistory.h"
#include "quiz/QuestionCycle.h"
#include "ui/FragoloWindow.h"
#include "ui/Lernkartei.h"
#include "ui/SchreibeBib.h"
#include "ui/TrainerWindows.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Drives the library editor and the main window through scripted dialogs and checks what ends up
// on disk, in the message boxes and in the printed PDFs. A test queues the file names, answers or
// print outcomes for its next clicks in ScriptedTrainerServices, clicks, and then compares the
// recorded requests and box texts. The files go into one temporary folder shared by the tests;
// setUpTest resets the settings and removes the learning store there. prepared() comes before any
// import or opening, so that the store lies in that folder and the day is fixed. PDFs are read
// back with the external programs pdftotext and pdfinfo.
class TestOtherTrainers : public TrainerWindowTest
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // A Julian day number, as the learning dates are. The grade in kwordquiz() dates from 28 March
    // 2027, day 2461493, so it lies four days before this "today".
    static constexpr int kToday = 2461497; // 1 April 2027

    // Returns the full path, which the tests also need for the expected box texts. The folder
    // outlives a single test, so each test uses file names of its own.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        writeBytes(path, bytes);
        return path;
    }
    // A file that cannot be opened gives an empty array, so a missing library shows up as a failed
    // comparison with the expected bytes.
    static QByteArray readBytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The store sits in the subfolder "daten", which setUpTest removes as a whole; what one test
    // has learnt is therefore unknown to the next.
    QString storePath() const { return m_dir.filePath(QStringLiteral("daten/lernstand.sqlite")); }

    // Points the card box at the test's own store and stops its clock at noon of kToday, then
    // applies the learning settings. Without the fixed clock the results would depend on the day
    // the test runs. The reference belongs to windows and is valid only as long as that object
    // lives.
    FragoloWindow &prepared(TrainerWindows &windows)
    {
        FragoloWindow &main = windows.main();
        main.lernkartei().setStorePath(storePath());
        main.lernkartei().setClock([] { return QDateTime(QDate::fromJulianDay(kToday), QTime(12, 0)); });
        main.applyLearningSettings();
        return main;
    }

    // Returns the text of the whole PDF and, if pages is given, its number of pages. If pdftotext
    // cannot be started the text is empty, and if pdfinfo cannot be started the count is -1, so
    // the checks fail instead of passing by chance.
    static QString pdfText(const QString &path, int *pages = nullptr)
    {
        QProcess text;
        // "-layout" keeps the columns of a row side by side in one line, which the patterns "Frage
        // Nummer 001 +Antwort 001" rely on; the final "-" sends the text to standard output.
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        text.waitForFinished();
        const QString result = QString::fromUtf8(text.readAllStandardOutput());
        if (pages) {
            QProcess info;
            info.start(QStringLiteral("pdfinfo"), {path});
            info.waitForFinished();
            const QString out = QString::fromUtf8(info.readAllStandardOutput());
            // Takes the rest of the line after the six characters of "Pages:". From "Pages:   3"
            // followed by a line break this leaves "   3", trimmed to 3.
            const qsizetype at = out.indexOf(QStringLiteral("Pages:"));
            *pages = at < 0 ? -1 : out.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
        }
        return result;
    }

    static QByteArray kwordquiz()
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
               "<kvtml version=\"2.0\">\n"
               " <information><generator>kwordquiz 0.9.2</generator><title>Englisch Lektion "
               "1</title></information>\n"
               " <identifiers><identifier id=\"0\"><name>Deutsch</name></identifier>"
               "<identifier id=\"1\"><name>Englisch</name></identifier></identifiers>\n"
               " <entries>\n"
               "  <entry id=\"0\"><translation id=\"0\"><text>Haus</text></translation><translation id=\"1\">"
               "<text>house</text><grade fromid=\"0\"><currentgrade>4</currentgrade><count>6</count>"
               "<errorcount>2</errorcount><date>2027-03-28T10:00:00</date></grade></translation></entry>\n"
               "  <entry id=\"1\"><translation id=\"0\"><text>Baum</text></translation><translation id=\"1\">"
               "<text>tree</text></translation></entry>\n"
               "  <entry id=\"2\"><translation id=\"0\"><text>Hund</text></translation></entry>\n"
               " </entries>\n"
               "</kvtml>\n";
    }

protected:
    // Protected and not a slot, so Qt Test does not take it for a test of its own. Settings() and
    // Environment() are shared by the whole program, so they are set afresh here; otherwise a
    // change made by one test would reach the next.
    void setUpTest() override
    {
        Settings() = TrainerSettings::defaults();
        Settings().queryMode = ForwardMode;
        Settings().showCorrection = 0;
        Settings().playMelodies = 0;
        Environment().programDirectory = m_dir.path();
        QDir(m_dir.filePath(QStringLiteral("daten"))).removeRecursively();
    }

private slots:
    void aKWordQuizFileBecomesALibraryWithItsLearningState()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        FragoloWindow &main = prepared(windows);
        const QString source = file(QStringLiteral("lektion1.kvtml"), kwordquiz());
        const QString target = m_dir.filePath(QStringLiteral("lektion1.bib"));
        ShowLibraryEditor();
        // The names answer the file dialogs in order: first the file to import, then the library
        // to write. The Yes below answers the question whether to write it.
        services.openNames = {source, target};
        services.messageAnswers = {QMessageBox::Yes};
        QTest::mouseClick(control<QPushButton>(&SchreibeAuswahl(), "Importieren"), Qt::LeftButton);
        QCOMPARE(
            services.openRequests[0].filter,
            QStringLiteral(
                "Textdateien (*.txt *.csv *.tsv *.tab);;KVTML-Dateien für KWordQuiz und Parley (*.kvtml);;"
                "Alle Dateien (*.*)"));
        // Two boxes are expected in this order: the preview with the question, then the report. Of
        // three entries two become questions, since "Hund" is listed as not taken, and one of
        // these two, "Haus", brings a learning state.
        QCOMPARE(services.boxTexts(),
                 (QStringList{
                     QStringLiteral(
                         "Aus der Datei %1 werden 2 Fragen mit ihren Antworten in die neue Bibliothek %2 "
                         "übernommen.\nAllgemeine Frage: Englisch Lektion 1\nErster Datensatz (Zeile 7): "
                         "Frage „Haus“, Antwort „house“\n\nDiese Zeile wird nicht übernommen:\nZeile 9: "
                         "Dem Eintrag fehlt die Übersetzung „Englisch“ !\n\nMöchten Sie die Bibliothek "
                         "jetzt schreiben ?")
                         .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(target)),
                     QStringLiteral(
                         "Die Bibliothek %1 wurde mit 2 Fragen geschrieben. Um sie abzufragen, laden Sie sie "
                         "mit \"Bib-Laden\".\nDer Lernstand von 1 Frage wurde aus der Datei übernommen.")
                         .arg(QDir::toNativeSeparators(target))}));
        // The exact bytes of the library: the title after "#", then one record per line as
        // question, underscore and answer, each line ended by CR LF. The grade is not in it; it
        // goes to the learning store.
        QCOMPARE(readBytes(target), QByteArray("#Englisch Lektion 1\r\nHaus_house\r\nBaum_tree\r\n"));

        // Loaded, "Haus" starts in box 4 as it was learnt there, "Baum" is new.
        main.openLibrary(target);
        QCOMPARE(Quiz().errorFlag, 0);
        // The deck counts its records from 1, so 1 is "Haus" and 2 is "Baum". The grades of a
        // KvtmlImport further down count from 0.
        const CardState house = main.lernkartei().deck().state(1);
        // The four numbers are those of the grade in kwordquiz(): box 4, asked 6 times, 2 errors,
        // on 28 March. The state has to carry the date of the file, not the fixed "today" of the
        // import.
        QCOMPARE(house, CardStateFromLeitner(4, 6, 2, int(QDate(2027, 3, 28).toJulianDay()), 0.9));
        QCOMPARE(LeitnerBoxOf(house), 4);
        QVERIFY(main.lernkartei().deck().state(2).isNew());

        // Exported as KVTML: the grade comes back as it went in.
        const QString exported = m_dir.filePath(QStringLiteral("zurueck.kvtml"));
        // The export asks for its target through the same scripted file dialog, so one name is
        // enough here.
        services.openNames = {exported};
        main.Bibliothek_ExportierenClick();
        QCOMPARE(
            services.openRequests.constLast().filter,
            QStringLiteral(
                "Textdateien (*.txt);;KVTML-Dateien für KWordQuiz und Parley (*.kvtml);;Alle Dateien (*.*)"));
        QCOMPARE(services.boxTexts().constLast(),
                 QStringLiteral(
                     "Die Bibliothek wurde mit 2 Fragen und ihrem Lernstand als KVTML-Datei (für KWordQuiz "
                     "und Parley) gespeichert in:\n%1")
                     .arg(QDir::toNativeSeparators(exported)));
        // Reads the file with the parser itself, without the editor, to look at the grades one by
        // one.
        const KvtmlImport back = ParseKvtml(readBytes(exported), QStringLiteral("zurueck"));
        QVERIFY2(back.refusal.isEmpty(), qPrintable(back.refusal));
        // The title comes from the file; the name "zurueck" handed to the parser does not replace
        // it.
        QCOMPARE(back.taken.generalQuestion, QStringLiteral("Englisch Lektion 1"));
        QCOMPARE(back.taken.records.size(), 2);
        // No question was answered between import and export, so the box, both counters and the
        // day must be the ones that came in.
        QCOMPARE(back.grades[0], (KvtmlGrade{true, 4, 6, 2, int(QDate(2027, 3, 28).toJulianDay())}));
        // "Baum" was never learnt and is exported without a grade, rather than with one full of
        // zeros.
        QVERIFY(!back.grades[1].present);
        // Imported again under another name: the store already knows "Haus" and keeps it.
        services.openNames = {exported, m_dir.filePath(QStringLiteral("zurueck.bib"))};
        services.messageAnswers = {QMessageBox::Yes};
        ShowLibraryEditor();
        QTest::mouseClick(control<QPushButton>(&SchreibeAuswahl(), "Importieren"), Qt::LeftButton);
        // With nothing taken over, the report leaves out its sentence about the learning state.
        QVERIFY(!services.boxTexts().constLast().contains(QStringLiteral("Lernstand")));
        // Shows that the import really went through. A refusal would not mention "Lernstand"
        // either, so the check above is not enough alone.
        QVERIFY(QFileInfo::exists(m_dir.filePath(QStringLiteral("zurueck.bib"))));
    }

    void aRefusedFileWritesNothing()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        prepared(windows);
        // The entity b would expand to three times "aaaa", only 12 characters. The file is refused
        // for declaring entities at all, not for the size they reach.
        const QString source = file(
            QStringLiteral("bombe.kvtml"),
            "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]>\n"
            "<kvtml version=\"2.0\"><entries><entry><translation id=\"0\"><text>&b;</text>"
            "</translation></entry></entries></kvtml>\n");
        ShowLibraryEditor();
        // Only the source is queued, because the refusal has to come before the dialog for the
        // target.
        services.openNames = {source};
        QTest::mouseClick(control<QPushButton>(&SchreibeAuswahl(), "Importieren"), Qt::LeftButton);
        QCOMPARE(
            services.boxTexts(),
            QStringList{
                QStringLiteral("Die Datei %1 wird nicht übernommen.\nDie Datei erklärt eigene XML-Entitäten "
                               "(<!ENTITY ...>). Solche Dateien werden nicht gelesen, denn eine Entität kann "
                               "sich ins Unermessliche vervielfachen !")
                    .arg(QDir::toNativeSeparators(source))});
        QCOMPARE(services.openRequests.size(), 1); // no target asked for
        // prepared() has set the path of the store, yet neither that nor the refused import may
        // create the file.
        QVERIFY(!QFileInfo::exists(storePath()));
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("bombe.bib"))));
    }

    void theWordListAndTheTestSheetArePrinted()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        FragoloWindow &main = prepared(windows);
        QByteArray bytes = "#Englische Vokabeln der 5. Klasse\r\n";
        // 120 records are enough to fill more than one page. Both %1 take the same number, padded
        // to three digits: 7 gives "Frage Nummer 007_Antwort 007". Thanks to the padding no number
        // is the beginning of another.
        for (int n = 1; n <= 120; ++n)
            bytes += QStringLiteral("Frage Nummer %1_Antwort %1\r\n")
                         .arg(n, 3, 10, QLatin1Char('0'))
                         .toLatin1();
        const QString path = file(QStringLiteral("klasse5.bib"), bytes);
        main.openLibrary(path);
        QCOMPARE(Quiz().errorFlag, 0);
        QCOMPARE(main.Wortliste_Drucken->text(), QStringLiteral("Wortliste dr&ucken..."));
        QCOMPARE(main.Testblatt_Drucken->text(), QStringLiteral("Testblatt d&rucken..."));

        // Sends the next print into this PDF, where pdfText can read it.
        services.printPdfPath = m_dir.filePath(QStringLiteral("wortliste.pdf"));
        QTest::mouseClick(main.Wortliste_Drucken, Qt::LeftButton);
        QCOMPARE(services.printRequests.size(), 1);
        QVERIFY(services.printRequests[0].showDialog);
        QCOMPARE(services.printRequests[0].documentName, QStringLiteral("Wortliste klasse5.bib"));
        int pages = 0;
        QString text = pdfText(services.printPdfPath, &pages);
        // At least two pages are needed, or the checks that follow would say nothing about what is
        // repeated on each page.
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
        // File name and heading are counted against the pages: one of each per page, neither
        // missing nor doubled.
        QCOMPARE(text.count(QStringLiteral("klasse5.bib")), pages);
        QCOMPARE(text.count(QStringLiteral("Wortliste")), pages);
        for (int p = 1; p <= pages; ++p)
            QVERIFY(text.contains(QStringLiteral("Seite %1 von %2").arg(p).arg(pages)));
        // The general question, unlike the file name, is printed once for the whole list.
        QCOMPARE(text.count(QStringLiteral("Englische Vokabeln der 5. Klasse")), 1);
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Frage Nummer 001 +Antwort 001"))));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Frage Nummer 120 +Antwort 120"))));
        // Exactly 120 questions: no record is lost or printed twice where a page ends.
        QCOMPARE(text.count(QStringLiteral("Frage Nummer")), 120);

        services.printPdfPath = m_dir.filePath(QStringLiteral("testblatt.pdf"));
        QTest::mouseClick(main.Testblatt_Drucken, Qt::LeftButton);
        QCOMPARE(services.printRequests[1].documentName, QStringLiteral("Testblatt klasse5.bib"));
        int sheetPages = 0;
        text = pdfText(services.printPdfPath, &sheetPages);
        // Room to write makes the sheet longer than the list.
        QVERIFY2(sheetPages > pages, qPrintable(QString::number(sheetPages)));
        QCOMPARE(text.count(QStringLiteral("Testblatt")), sheetPages);
        QCOMPARE(text.count(QStringLiteral("klasse5.bib")), sheetPages);
        // One argument fills both places, so with 5 pages this looks for "Seite 5 von 5", the
        // footer of the last page.
        QVERIFY(text.contains(QStringLiteral("Seite %1 von %1").arg(sheetPages)));
        QCOMPARE(text.count(QStringLiteral("Frage Nummer")), 120);
        // The answers must not be on the sheet. "Antwort 0" matches the padded answers 001 to 099
        // but not the column's heading, which the next line requires.
        QVERIFY(!text.contains(QStringLiteral("Antwort 0")));
        QVERIFY(text.contains(QStringLiteral("Antwort"))); // the column's heading

        // Cancelled: nothing said; failed: the box.
        services.printOutcomes = {PrintOutcome::Cancelled, PrintOutcome::Failed};
        QTest::mouseClick(main.Testblatt_Drucken, Qt::LeftButton);
        QVERIFY(services.boxes.isEmpty());
        QTest::mouseClick(main.Wortliste_Drucken, Qt::LeftButton);
        QCOMPARE(services.boxTexts(),
                 QStringList{QStringLiteral("Beim Drucken ist ein Problem aufgetreten !")});
    }
};

// Qt Test runs the private slots in the order of their declaration. The class with Q_OBJECT stands
// in a .cpp file, so the output of moc has to be included below it, or the program does not link.
QTEST_MAIN(TestOtherTrainers)
#include "tst_other_trainers.moc"
