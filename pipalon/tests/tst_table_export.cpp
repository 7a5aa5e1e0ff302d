// Exports of the results table: the CSV file's bytes, the PDF painted by the printing code (page
// count and text), the file name offered and completed, the messages, the refused empty table and
// failed writes that leave an older file as it was.
#include "FileProbes.h"
#include "ResultsProbe.h"
#include "ShortWrite.h"
#include "TestHelpers.h"
#include "WindowTest.h"

#include "app/Hauptfe.h"
#include "engine/CalcState.h"
#include "results/Ausgabe.h"
#include "results/TableExport.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Rows 1..24 of a column: padded numbers as the calculation writes them, a user label in row 6.
QStringList columnRows(const QString &medium, const QString &label, const QString &element,
                       const QString &mbar, const QString &bar)
{
    // Index 0 is row 1 of the table, because row 0 with the calculation number is not part of the
    // list. So index 5 is the user label in row 6, and index 23 the loss in bar in row 24. Entries
    // not set stay empty and must come out as empty fields.
    QStringList rows(24);
    rows[0] = medium;
    rows[1] = QStringLiteral("1,0");
    rows[2] = QStringLiteral("998,2");
    rows[3] = QStringLiteral("1002");
    rows[5] = label;
    rows[6] = element;
    rows[7] = QStringLiteral("Rohrdurchmesser D in mm: 100");
    // The leading spaces are there to be removed: the CSV file has to contain "0,035" without
    // them.
    rows[12] = QStringLiteral("    0,035");
    rows[16] = QStringLiteral("turbulent");
    rows[22] = mbar;
    rows[23] = bar;
    return rows;
}

} // namespace

// Each test fills the table, queues the file names and answers that a user would give, and starts
// the command. Then it looks at the messages and at the real files in the test's temporary
// directory.
class TestTableExport : public WindowTest
{
    Q_OBJECT

    // Three columns under the project name anlage.PIP; the sum is 19,875 mbar.
    void fillThreeColumns(const QString &wideLabel = QString())
    {
        // The first label contains quotation marks, a semicolon and an umlaut, so it needs
        // everything the CSV format has for special text. The losses add up as 12,5 + 7,25 + 0,125
        // = 19,875 mbar. The label of the second column can be made wide to force page breaks.
        const QList<QStringList> columns = {
            columnRows(QStringLiteral("Wasser/flü."), QStringLiteral("Strang \"Süd\"; oben"),
                       QStringLiteral("Gerade Rohre - kreisförmig/1"), QStringLiteral("   12,500"),
                       QStringLiteral("  0,01250")),
            columnRows(QStringLiteral("Öl/flü."), wideLabel, QStringLiteral("Rohrbogen/2"),
                       QStringLiteral("    7,250"), QStringLiteral("  0,00725")),
            columnRows(QStringLiteral("Wasser/flü."), QString(), QStringLiteral("Rohreinlauf/1"),
                       QStringLiteral("    0,125"), QStringLiteral("  0,00013")),
        };
        fillResultColumns(columns);
        // The window title carries the project's path. The exports derive the offered file name
        // from it, so anlage.PIP becomes anlage.csv or anlage.pdf, and the PDF prints it in the
        // heading of each page.
        Ausgabe_Fenster->setWindowTitle(path(QStringLiteral("anlage.PIP")));
    }

    static QByteArray expectedCsv()
    {
        // One entry for each of the rows 0 to 24, then the sum. A field with a semicolon or a
        // quotation mark is enclosed in quotation marks and its inner ones are doubled: Strang
        // "Süd"; oben becomes "Strang ""Süd""; oben". Empty rows keep their three separators,
        // while the sum line has only two fields. In bar the sum is 0,019875, shown rounded as
        // 0,020.
        const char *lines[] = {
            "Berechnungsnummer:;1;2;3",
            "Fördermedium:;Wasser/flü.;Öl/flü.;Wasser/flü.",
            "Volumenstrom in m³/h:;1,0;1,0;1,0",
            "Dichte in kg/m³:;998,2;998,2;998,2",
            "Dyn.Viskos.in 10^-6 kg/ms:;1002;1002;1002",
            ";;;",
            "Rohrkennzeichn.(Benutzer):;\"Strang \"\"Süd\"\"; oben\";;",
            "Rohrleitungselement/Anzahl:;Gerade Rohre - kreisförmig/1;Rohrbogen/2;Rohreinlauf/1",
            "Elementabmessungen:;Rohrdurchmesser D in mm: 100;Rohrdurchmesser D in mm: 100;Rohrdurchmesser D "
            "in mm: 100",
            ";;;",
            ";;;",
            ";;;",
            ";;;",
            "Strömungsgeschw.in m/s:;0,035;0,035;0,035",
            "Reynolds-Zahl:;;;",
            "Strömungsgeschw.2 in m/s:;;;",
            "Reynolds-Zahl 2:;;;",
            "Strömungsform:;turbulent;turbulent;turbulent",
            "Rohrrauhigkeit in mm:;;;",
            "Rohrreibungszahl:;;;",
            "Zeta-Wert:;;;",
            "Zeta-Wert abzw.Rohr:;;;",
            "Druckv.abzw.Rohr (mbar):;;;",
            "Druckverlust in mbar:;12,500;7,250;0,125",
            "Druckverlust in bar:;0,01250;0,00725;0,00013",
            "Summe der Druckverluste :;19,875 mbar oder 0,020 bar",
        };
        // The file starts with the UTF-8 byte order mark, by which spreadsheet programs recognise
        // the encoding of the umlauts.
        QByteArray bytes("\xEF\xBB\xBF");
        // Every line ends with CR and LF, the last one too. The bytes are put together by hand, so
        // that no text mode or line end of the platform can change the expectation.
        for (const char *line : lines)
            bytes += QByteArray(line) + "\r\n";
        return bytes;
    }

private slots:
    void csvOfThreeColumns()
    {
        fillThreeColumns();
        // Typed without an extension; the export has to add .csv itself, and the message must name
        // the completed file.
        services->saveNames.push_back(path(QStringLiteral("bericht")));
        MyWindow->ExportierenalsCSV1->trigger();

        QCOMPARE(services->lastFileCaption, QStringLiteral("Exportieren als CSV"));
        QCOMPARE(services->lastFileFilter, QStringLiteral("CSV-Dateien (*.csv *.CSV)"));
        // The directory and the name offered both come from the project path in the window title.
        QCOMPARE(services->lastFileDirectory, path(QStringLiteral("anlage.csv")));
        const QString file = path(QStringLiteral("bericht.csv"));
        // Compares bytes, not text, so the mark at the start, the line ends and the encoding are
        // checked along with the contents.
        QCOMPARE(fileBytes(file), expectedCsv());
        QCOMPARE(
            services->messageTexts(),
            QStringList{QStringLiteral("Die Tabelle wurde als CSV-Datei gespeichert in:\n%1").arg(file)});
        QCOMPARE(services->messages.value(0).icon, QMessageBox::Information);
        // An export is no save: the project is as unsaved as before.
        QVERIFY(Calc().ProjectSaved);
    }

    void pdfOfThreeColumns_data()
    {
        QTest::addColumn<QString>("wideLabel");
        QTest::addColumn<int>("pages");
        QTest::newRow("all on one page") << QString() << 1;
        // Sixty wide letters in the second column leave no room for a neighbour on the same page,
        // so the three columns need three pages.
        QTest::newRow("one column per page") << QString(60, QLatin1Char('M')) << 3;
    }

    void pdfOfThreeColumns()
    {
        QFETCH(QString, wideLabel);
        QFETCH(int, pages);
        fillThreeColumns(wideLabel);
        const QString file = path(QStringLiteral("bericht.pdf"));
        services->saveNames.push_back(path(QStringLiteral("bericht")));
        MyWindow->ExportierenalsPDF1->trigger();

        QCOMPARE(services->lastFileCaption, QStringLiteral("Exportieren als PDF"));
        QCOMPARE(services->lastFileDirectory, path(QStringLiteral("anlage.pdf")));
        QCOMPARE(
            services->messageTexts(),
            QStringList{QStringLiteral("Die Tabelle wurde als PDF-Datei gespeichert in:\n%1").arg(file)});
        QCOMPARE(pdfPages(file), pages);
        const QString all = pdfText(file);
        // The heading with version and project path stands once on each page, so the number of
        // times it is found must equal the number of pages.
        QCOMPARE(all.count(QStringLiteral("Pipalon Version 3.0 für Windows - %1").arg(path("anlage.PIP"))),
                 pages);
        for (const QString &text :
             {QStringLiteral("Rohrleitungselement/Anzahl:"), QStringLiteral("Gerade Rohre - kreisförmig/1"),
              QStringLiteral("Rohrbogen/2"), QStringLiteral("Rohreinlauf/1"), QStringLiteral("12,500"),
              QStringLiteral("Öl/flü.")})
            QVERIFY2(all.contains(text), qPrintable(text));
        // Pages count from 1. The sum at the foot covers the whole table and not only the columns
        // of that page: with three pages, each one shows "(Seite 1 bis 3)" and the same 19,875
        // mbar.
        for (int page = 1; page <= pages; ++page) {
            const QString text = pdfText(file, page);
            QVERIFY(text.contains(QStringLiteral("Seite %1 von %2").arg(page).arg(pages)));
            QVERIFY(
                text.contains(QStringLiteral("(Seite 1 bis %1) = 19,875 mbar oder 0,020 bar").arg(pages)));
        }
        // The second page has the second column, and the third column has not slipped in beside
        // it.
        if (pages == 3) {
            QVERIFY(pdfText(file, 2).contains(QStringLiteral("Rohrbogen/2")));
            QVERIFY(!pdfText(file, 2).contains(QStringLiteral("Rohreinlauf/1")));
        }
        // Hidden files are listed too, so a temporary file left behind beside the PDF would be
        // noticed.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("bericht.pdf")});
    }

    // Abbrechen while the pages are painted: a short note, the older file byte for byte, no
    // scratch or temporary file left; the progress window counts the pages.
    void cancelledPdfKeepsTheOldFile()
    {
        fillThreeColumns();
        const QString file = path(QStringLiteral("bericht.pdf"));
        // Recognisable contents that no export would write, so even a partly overwritten file
        // shows in the comparison.
        const QByteArray old(200, 'x');
        writeBytes(file, old);
        services->saveNames.push_back(file);
        // Has the services cancel the next long piece of work, as the button of the progress
        // window would.
        services->cancelWork.push_back(true);
        MyWindow->ExportierenalsPDF1Click();
        QCOMPARE(services->workLabels, QStringList{QStringLiteral("PDF-Datei wird erzeugt...")});
        QCOMPARE(services->messageTexts(), QStringList{QStringLiteral("Der PDF-Export wurde abgebrochen.")});
        QCOMPARE(services->messages.value(0).icon, QMessageBox::Information);
        QCOMPARE(fileBytes(file), old);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("bericht.pdf")});
    }

    void cancelledPrintSaysSo()
    {
        fillThreeColumns();
        const QString file = path(QStringLiteral("druck.pdf"));
        // Stands for the printer: the services let the printout go into this file, so no real
        // printer is needed.
        services->printerFiles.push_back(file);
        services->cancelWork.push_back(true);
        Ausgabe_Fenster->SpeedButton1Click();
        QCOMPARE(services->workLabels, QStringList{QStringLiteral("Tabelle wird gedruckt...")});
        // The words differ from those of the cancelled PDF export, though both go through the same
        // kind of wait.
        QCOMPARE(services->messageTexts(), QStringList{QStringLiteral("Der Druck wurde abgebrochen.")});
        QCOMPARE(services->messages.value(0).icon, QMessageBox::Information);
    }

    // Printed to the end, through the same wait.
    void printedThroughTheWait()
    {
        fillThreeColumns();
        const QString file = path(QStringLiteral("druck.pdf"));
        services->printerFiles.push_back(file);
        Ausgabe_Fenster->SpeedButton1Click();
        QCOMPARE(services->workLabels, QStringList{QStringLiteral("Tabelle wird gedruckt...")});
        // A finished printout is not announced, unlike an export, which says where the file was
        // written.
        QCOMPARE(services->messageTexts(), QStringList());
        QCOMPARE(pdfPages(file), 1);
        QVERIFY(pdfText(file).contains(QStringLiteral("Seite 1 von 1")));
    }

    void emptyTableIsRefused()
    {
        // This is the step that sets the state of the two menu entries according to the contents
        // of the table, so it has to be called before they are checked.
        MyWindow->Tabelle1Click();
        QVERIFY(!MyWindow->ExportierenalsCSV1->isEnabled());
        QVERIFY(!MyWindow->ExportierenalsPDF1->isEnabled());
        for (QAction *command : {MyWindow->ExportierenalsCSV1, MyWindow->ExportierenalsPDF1}) {
            services->messages.clear();
            // Qt ignores trigger() on a disabled action. Enabled by force, the command shows that
            // it also refuses the empty table itself and does not rely on the grey menu entry.
            command->setEnabled(true);
            command->trigger();
            QCOMPARE(
                services->messageTexts(),
                QStringList{QStringLiteral("In der Tabelle sind noch keine Daten vorhanden, ein Export ist "
                                           "deshalb nicht möglich!")});
            QCOMPARE(services->messages.value(0).icon, QMessageBox::Information);
        }
        // No file dialog was asked for (the services would have noted it).
        QVERIFY(services->unexpected.isEmpty());

        fillThreeColumns();
        // Called again after the table was filled, since the entries still have the state of the
        // empty one.
        MyWindow->Tabelle1Click();
        QVERIFY(MyWindow->ExportierenalsCSV1->isEnabled());
        QVERIFY(MyWindow->ExportierenalsPDF1->isEnabled());
    }

    void cancelledOrNotReplacedWritesNothing()
    {
        fillThreeColumns();
        // An empty name is what the file dialog gives when it is cancelled. Nothing may be written
        // then, and nothing is said about it either.
        services->saveNames.push_back(QString());
        MyWindow->ExportierenalsCSV1Click();
        QVERIFY(services->messages.isEmpty());
        QVERIFY(QDir(dir->path()).isEmpty());

        // The name as typed had no extension: the dialog did not ask about the completed one.
        writeBytes(path(QStringLiteral("bericht.csv")), "alt");
        services->saveNames.push_back(path(QStringLiteral("bericht")));
        // The older file must survive a No byte for byte; the same steps with Yes further down
        // replace it.
        services->messageAnswers.push_back(QMessageBox::No);
        MyWindow->ExportierenalsCSV1Click();
        QCOMPARE(services->messageTexts(),
                 QStringList{QStringLiteral("%1 ist bereits vorhanden.\nMöchten Sie die Datei ersetzen?")
                                 .arg(path(QStringLiteral("bericht.csv")))});
        QCOMPARE(fileBytes(path(QStringLiteral("bericht.csv"))), QByteArray("alt"));

        // Forgets the first question and its answer, so that the second run starts with an empty
        // record.
        services->messages.clear();
        services->saveNames.push_back(path(QStringLiteral("bericht")));
        services->messageAnswers.push_back(QMessageBox::Yes);
        MyWindow->ExportierenalsCSV1Click();
        QCOMPARE(fileBytes(path(QStringLiteral("bericht.csv"))), expectedCsv());
    }

    // The disk fills up part-way: the export says so and the older file stays byte for byte.
    void shortWriteKeepsTheOldFile_data()
    {
        // Both formats take the same test; the flag chooses the file name, the command and the
        // reason given in the message.
        QTest::addColumn<bool>("pdf");
        QTest::newRow("CSV") << false;
        QTest::newRow("PDF") << true;
    }

    void shortWriteKeepsTheOldFile()
    {
        QFETCH(bool, pdf);
        fillThreeColumns();
        const QString file = path(pdf ? QStringLiteral("bericht.pdf") : QStringLiteral("bericht.csv"));
        const QByteArray old(200, 'x');
        writeBytes(file, old);
        // The name already has its extension, so the program does not ask about replacing the
        // file. The error must be the only message.
        services->saveNames.push_back(file);
        // The PDF is drawn into a scratch file first, which the limit cuts already.
        const QString expected = QStringLiteral(
                                     "Die Tabelle kann nicht in die Datei \"%1\" exportiert werden.\n%2\n"
                                     "Eine bereits vorhandene Datei bleibt unverändert.")
                                     .arg(file, pdf ? QStringLiteral(
                                                    "Das Dokument konnte nicht vollständig erzeugt werden.")
                                                    : QStringLiteral(
                                                        "Die Datei würde größer, als der Datenträger oder "
                                                        "das System erlaubt."));
        // A forked child must not paint: the parent's painting threads do not exist in it.
        services->workEvents = false;
        // The limit is 200 + 100 = 300 bytes: enough for the older file, too little for either
        // export. The function runs in a child process, so its messages never reach this one. They
        // are therefore compared inside, and only the result comes back, 0 for the expected
        // message and 1 for any other outcome.
        const int result = runUnderFileSizeLimit(old.size() + 100, [&] {
            if (pdf)
                MyWindow->ExportierenalsPDF1Click();
            else
                MyWindow->ExportierenalsCSV1Click();
            const bool told = services->messageTexts() == QStringList{expected}
                              && services->messages.value(0).icon == QMessageBox::Critical;
            return told ? 0 : 1;
        });
        QCOMPARE(result, 0);
        // The child worked on the same directory, so what it did to the file can be checked from
        // here.
        QCOMPARE(fileBytes(file), old);
        // Neither the scratch file of the PDF nor a half-written new file may remain beside the
        // old one.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(file).fileName()});
    }
};

QTEST_MAIN(TestTableExport)
#include "tst_table_export.moc"
