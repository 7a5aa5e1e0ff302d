// The results table's output commands: printing into a PDF through the scripted printer, the
// clipboard copy and the column width dialog.
#include "FileProbes.h"
#include "ResultsProbe.h"
#include "TestHelpers.h"
#include "WindowTest.h"

#include "app/Hauptfe.h"
#include "app/Startup.h"
#include "engine/CalcState.h"
#include "engine/NumberText.h"
#include "results/Ausgabe.h"
#include "results/TablePainter.h"
#include "results/Zell_dlg.h"

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include "results/FrozenCaptionGrid.h"
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Rows 1..24 of an element column, with marks that tell the columns apart.
QStringList elementRows(const QString &mark, const QString &label, const QString &mbar)
{
    // Index i stands for table row i + 1, since row 0 with the column number is not part of the
    // list. Entries not set below stay null and give blank cells.
    QStringList rows(24);
    rows[0] = QStringLiteral("Wasser") + mark + QStringLiteral("/flü.");
    rows[1] = QStringLiteral("1") + mark;
    rows[2] = QStringLiteral("998,2");
    rows[3] = QStringLiteral("1002");
    // The user label of table row 6, which twoPerPageLabel() later overwrites to widen the column.
    rows[5] = label;
    rows[6] = QStringLiteral("Gerades Rohr") + mark + QStringLiteral("/1");
    rows[7] = QStringLiteral("Rohrdurchmesser D in mm: 100");
    rows[8] = QStringLiteral("Rohrlänge L in m: 10");
    rows[12] = QStringLiteral("0,354");
    rows[16] = QStringLiteral("turbulent");
    rows[22] = mbar;
    // The same loss in bar for row 24, derived from the mbar text: "100" becomes 100 * 0.001 = 0.1
    // and is written as "0,10000".
    rows[23] = FormatDecimal(TextToReal(mbar) * 0.001, 5);
    return rows;
}

// The layout a landscape page of the scripted PDF printer gives the table.
TablePrintLayout printerLayout(const PrintedTable &table, const QString &probeFile)
{
    // The layout depends on the font metrics and the resolution of the paint device, so it is
    // measured on a PDF printer and not on a widget. The painter needs an output file to start on,
    // hence probeFile.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(probeFile);
    // Has to come before the painter is created, as the orientation decides the width and height
    // passed on below.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&printer);
    return layoutTableOnPage(painter, QSize(printer.width(), printer.height()), table);
}

} // namespace

// The tests drive the commands through buttons and menu actions and read the results back from the
// PDF, from services or from the grid. Printing is compared with a layout that the test works out
// itself from the same cells.
class TestTableOutput : public WindowTest
{
    Q_OBJECT

    void fillColumns(const QList<QStringList> &columns)
    {
        // New columns go behind those already in the table. Several tests rely on this and call
        // fillColumns() twice to add to what is there.
        fillResultColumns(columns);
        TAusgabe_Fenster *w = Ausgabe_Fenster;
        for (QToolButton *button : {w->SpeedButton6, w->SpeedButton8, w->SpeedButton9, w->SpeedButton10})
            button->setEnabled(true);
    }

    PrintedTable printedTable() const
    {
        PrintedTable table;
        table.caption = Ausgabe_Fenster->windowTitle();
        table.fontFamily = Ausgabe_Fenster->StringGrid1->font().family();
        // Begins with the captions in column 0 and stops before the last column, which is the
        // empty one for the next calculation.
        for (int col = 0; col < Ausgabe_Fenster->colCount() - 1; ++col) {
            QStringList rows;
            for (int row = 0; row < TAusgabe_Fenster::RowCount; ++row)
                rows << Ausgabe_Fenster->cell(col, row);
            table.columns << rows;
        }
        table.sumText = Ausgabe_Fenster->Label_Summe->text();
        return table;
    }

    // A user label in row 6 that makes each column so wide that two fit on a page, not three.
    QString twoPerPageLabel()
    {
        // This column stays in the table. Callers begin with column A at 1 mbar and have to count
        // it in their sums and pages.
        fillColumns({elementRows("A", QString(), "1")});
        const TablePrintLayout probe = printerLayout(printedTable(), dir->filePath("probe.pdf"));
        // The width left for element columns once the caption column is taken off.
        const int room = probe.right - probe.left - probe.captionColumn;
        // The inset is half an "M"; a column of count + 1 "M"s takes about 1/2,4 of the room.
        const int letterM = 2 * probe.inset;
        // With a room of 2400 and an "M" of 10 this gives 100 - 1 = 99 letters. The column is then
        // about 1000 wide with its insets, so two take 2000 and fit, while three would need 3000.
        const int count = int(room / (2.4 * letterM)) - 1;
        Ausgabe_Fenster->setCell(1, 6, QString(count, QLatin1Char('M')));
        return QString(count, QLatin1Char('M'));
    }

    // Runs the column width dialog: types `text` (unless null) and presses the named button;
    // records what the dialog showed in Edit1 when it opened.
    QString shownWidth;
    void scriptWidthDialog(const QString &text, const QString &button)
    {
        // The function is only queued here and runs when the dialog opens, after
        // scriptWidthDialog() has returned. Therefore text and button are captured by value.
        services->modalScript.push_back([this, text, button](QDialog &dialog) {
            auto *edit = control<QLineEdit>(&dialog, "Edit1");
            shownWidth = edit->text();
            // Null and empty differ here: a null text leaves the field as the dialog filled it,
            // while "" clears it, which the "empty" case needs.
            if (!text.isNull())
                edit->setText(text);
            // A real click, so that the dialog's own handlers check the input and set the result
            // returned below.
            control<QPushButton>(&dialog, button.toLatin1().constData())->click();
            return dialog.result();
        });
    }

    int defaultWidth() const
    {
        // The width for columns in general. A single column can differ from it, which is why the
        // tests also ask for columnWidth().
        return Ausgabe_Fenster->StringGrid1->horizontalHeader()->defaultSectionSize();
    }

private slots:
    void printsTitleCaptionsValuesAndFooterOnALandscapePage()
    {
        fillColumns({elementRows("A", "Pumpe 1", "12,5"), elementRows("B", QString(), "7,5"),
                     elementRows("C", QString(), "100")});
        const QString file = dir->filePath("table.pdf");
        services->printerFiles.push_back(file);
        Ausgabe_Fenster->SpeedButton1Click();
        QVERIFY(services->messages.isEmpty());
        QVERIFY(!QApplication::overrideCursor()); // the hourglass is gone again

        QCOMPARE(pdfInfo(file, "Pages"), QStringLiteral("1"));
        QCOMPARE(pdfInfo(file, "Title"), QStringLiteral("PipalonUNBENANNT.PIP"));
        // Takes the two numbers out of a text of the form "800 x 600 pts". A first number greater
        // than the second means landscape.
        const QRegularExpression size(QStringLiteral("([\\d.]+) x ([\\d.]+) pts"));
        const auto match = size.match(pdfInfo(file, "Page size"));
        QVERIFY(match.hasMatch());
        QVERIFY(match.captured(1).toDouble() > match.captured(2).toDouble()); // landscape

        const QString text = pdfText(file, 1);
        QVERIFY2(text.contains("Pipalon Version 3.0 für Windows - UNBENANNT.PIP"), qPrintable(text));
        for (const QString &caption : kResultCaptions) {
            // An empty caption would be found in any text and prove nothing.
            if (!caption.isEmpty())
                QVERIFY2(text.contains(caption), qPrintable(caption));
        }
        // Marks from all three columns, so a column missing from the page is noticed. "0,10000" is
        // the bar value of column C, 100 mbar * 0.001.
        for (const char *value :
             {"WasserA/flü.", "WasserB/flü.", "WasserC/flü.", "Gerades RohrC/1", "Pumpe 1",
              "Rohrdurchmesser D in mm: 100", "turbulent", "12,5", "7,5", "0,10000"})
            QVERIFY2(text.contains(QString::fromUtf8(value)), value);
        // 12,5 + 7,5 + 100 = 120 mbar, shown with three decimals in both units.
        QVERIFY(text.contains("Gesamtdruckverlust (Seite 1 bis 1) = 120,000 mbar oder 0,120 bar"));
        QVERIFY(text.contains("Seite 1 von 1"));
        // The column numbers of row 0.
        QVERIFY(text.contains(QRegularExpression("Berechnungsnummer:\\s+1\\s+2\\s+3")));
    }

    void threeColumnsTwoPerPageGiveTwoPages()
    {
        const QString label = twoPerPageLabel();
        // Column A is already there from twoPerPageLabel(), so the table now has three element
        // columns and a sum of 1 + 2 + 3 = 6 mbar.
        fillColumns({elementRows("B", QString(), "2"), elementRows("C", QString(), "3")});
        const TablePrintLayout layout = printerLayout(printedTable(), dir->filePath("probe.pdf"));
        // Checked before printing: the page count expected below only follows if exactly two
        // columns fit.
        QCOMPARE(layout.columnsPerPage, 2);

        const QString file = dir->filePath("wide.pdf");
        services->printerFiles.push_back(file);
        MyWindow->Tabelledrucken2->trigger(); // the menu reaches the same command
        QCOMPARE(pdfInfo(file, "Pages"), QStringLiteral("2"));

        const QString first = pdfText(file, 1);
        const QString second = pdfText(file, 2);
        // Title, captions and the sum belong on each page. The sum covers the whole table and not
        // just the columns of its page.
        for (const QString &page : {first, second}) {
            QVERIFY(page.contains("Pipalon Version 3.0 für Windows - UNBENANNT.PIP"));
            QVERIFY(page.contains("Rohrleitungselement/Anzahl:"));
            QVERIFY(page.contains("Gesamtdruckverlust (Seite 1 bis 2) = 6,000 mbar oder 0,006 bar"));
        }
        QVERIFY(first.contains("Gerades RohrA/1") && first.contains("Gerades RohrB/1"));
        QVERIFY(!first.contains("Gerades RohrC/1"));
        QVERIFY(first.contains(label));
        QVERIFY(first.contains("Seite 1 von 2"));
        QVERIFY(second.contains("Gerades RohrC/1"));
        QVERIFY(!second.contains("Gerades RohrA/1") && !second.contains("Gerades RohrB/1"));
        // Row 0 of the second page shows 3 and then ends, so the numbering runs on across pages
        // and no empty column is printed beside it.
        QVERIFY(second.contains(QRegularExpression("Berechnungsnummer:\\s+3\\s*\\n")));
        QVERIFY(second.contains("Seite 2 von 2"));
    }

    void asManyColumnsAsFitPrintOnePage()
    {
        twoPerPageLabel();
        // Together with column A this is exactly the number that fits, the limit at which a wrong
        // rounding up would add a second, empty page.
        fillColumns({elementRows("B", QString(), "2")});
        const QString file = dir->filePath("two.pdf");
        services->printerFiles.push_back(file);
        Ausgabe_Fenster->SpeedButton1Click();
        QCOMPARE(pdfInfo(file, "Pages"), QStringLiteral("1"));
        QVERIFY(pdfText(file, 1).contains("Seite 1 von 1"));
    }

    void cancelledPrintDialogPrintsNothing()
    {
        fillColumns({elementRows("A", QString(), "1")});
        // An empty file name stands for a print dialog that was cancelled.
        services->printerFiles.push_back(QString());
        Ausgabe_Fenster->SpeedButton1Click();
        // The printer must not even have been started, since that would have left a file in the
        // folder.
        QVERIFY(QDir(dir->path()).isEmpty());
        QVERIFY(services->messages.isEmpty());
        QVERIFY(!QApplication::overrideCursor());
    }

    void noElementColumnNoPrintDialog()
    {
        // An unanswered print dialog would show in `unexpected`.
        Ausgabe_Fenster->SpeedButton1Click();
        QVERIFY(services->messages.isEmpty());
    }

    void aPrinterThatCannotStartIsReported()
    {
        fillColumns({elementRows("A", QString(), "1")});
        // The folder does not exist, so the output file cannot be opened and the printer fails to
        // start.
        services->printerFiles.push_back(dir->filePath("missing/folder/table.pdf"));
        Ausgabe_Fenster->SpeedButton1Click();
        QCOMPARE(services->messages.size(), 1);
        QCOMPARE(services->messages[0].title, QStringLiteral("Fehler"));
        QCOMPARE(services->messages[0].text, QStringLiteral("Die Tabelle konnte nicht gedruckt werden."));
        // The hourglass has to go on the failing path as well.
        QVERIFY(!QApplication::overrideCursor());
    }

    void pagePaintsFrameAndLinesIntoAnImage()
    {
        fillColumns({elementRows("A", QString(), "1"), elementRows("B", QString(), "2")});
        QImage image(1123, 794, QImage::Format_RGB32);
        // A new QImage has undefined pixels, so without a white ground the dark() checks could hit
        // leftovers.
        image.fill(Qt::white);
        QPainter painter(&image);
        const PrintedTable table = printedTable();
        // Layout and painting take any painter, so an image can stand for the page and its pixels
        // can be read.
        const TablePrintLayout l = layoutTableOnPage(painter, image.size(), table);
        paintTablePage(painter, image.rect(), l, table, 1);
        painter.end();
        QCOMPARE(l.top, 75);  // 794 * 0,095 = 75,43
        QCOMPARE(l.left, 38); // 1123 * 0,034 = 38,18
        // Counts a pixel as part of a line when its grey value lies in the darker half of 0 to
        // 255, which allows for lines that are not pure black.
        const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
        QVERIFY(dark(l.left, (l.top + l.bottom) / 2));                  // frame, left
        QVERIFY(dark(l.right, (l.top + l.bottom) / 2));                 // frame, right
        QVERIFY(dark((l.left + l.right) / 2, l.top));                   // frame, top
        QVERIFY(dark((l.left + l.right) / 2, l.top + l.lineHeight));    // under the title
        QVERIFY(dark(l.left + l.captionColumn, l.lineTop(10)));         // beside the captions
        // Half a line height down is the middle of a text row, so what is found here is the
        // vertical line between columns and not a rule between rows.
        QVERIFY(dark(l.slotLeft(1), l.lineTop(10) + l.lineHeight / 2)); // between the columns
        QVERIFY(!dark(l.slotLeft(1), l.top + l.lineHeight / 2));        // not in the title line
    }

    void copiesTheTableAsTabSeparatedText()
    {
        fillColumns({elementRows("A", "Pumpe 1", "12,5")});
        // The column number for row 0 in front of the 24 element rows makes 25 values, one for
        // each caption.
        const QStringList values = QStringList{"1"} + elementRows("A", "Pumpe 1", "12,5");
        QString expected;
        for (int row = 0; row < 25; ++row)
            expected += kResultCaptions[row] + QLatin1Char('\t') + values[row] + QStringLiteral("\r\n");
        // The sum line has no line break after it. 12,5 mbar are 0,0125 bar, which three decimals
        // round to 0,013.
        expected += QStringLiteral("Summe der Druckverluste :12,500 mbar oder 0,013 bar");
        Ausgabe_Fenster->SpeedButton9Click();
        QCOMPARE(services->clipboard, expected);
        QVERIFY(services->clipboard.startsWith("Berechnungsnummer:\t1\r\nFördermedium:\tWasserA/flü.\r\n"));
        QCOMPARE(services->clipboard.count(QStringLiteral("\r\n")), 25);

        // Every element column, not the empty last one; the menu reaches the same command.
        fillColumns({elementRows("B", QString(), "1,5")});
        MyWindow->KopiereninZwischenablage1->trigger();
        // Two numbers and then the line break: the empty third column adds neither a text nor a
        // tab. The sum is now 12,5 + 1,5 = 14 mbar.
        QVERIFY(services->clipboard.startsWith("Berechnungsnummer:\t1\t2\r\n"));
        QVERIFY(services->clipboard.endsWith("\r\nSumme der Druckverluste :14,000 mbar oder 0,014 bar"));
    }

    // The table keeps each row's text length for the copy; every way a cell changes keeps it
    // true, and the copy stays the table's text.
    void theCopyFollowsEveryChangeOfTheCells()
    {
        TAusgabe_Fenster *w = Ausgabe_Fenster;
        ResultTableModel *table = w->StringGrid1->table();
        // Works out the expected copy from the cells alone and compares it with the command's
        // result. The name of the step is the message if something differs.
        const auto check = [&](const char *step) {
            const QList<QStringList> texts = tableTexts();
            QString expected;
            for (int row = 0; row < TAusgabe_Fenster::RowCount; ++row) {
                qsizetype length = 0;
                for (int col = 0; col < texts.size(); ++col) {
                    if (col + 1 == texts.size()) {
                        // At this point length holds the columns before the last one.
                        // rowTextLength(row, n) therefore counts the characters of the first n
                        // columns, without tabs: "Fördermedium:" and "WasserA/flü." give 13 + 12 =
                        // 25 for n = 2.
                        QVERIFY2(table->rowTextLength(row, col) == length, step);
                        expected += QStringLiteral("\r\n");
                    } else if (col > 0) {
                        expected += QLatin1Char('\t');
                    }
                    // The last column is left out of the copy but still counts in the length
                    // checked after the loop, which covers all columns.
                    if (col + 1 < texts.size())
                        expected += texts[col][row];
                    length += texts[col][row].size();
                }
                QVERIFY2(table->rowTextLength(row, int(texts.size())) == length, step);
            }
            w->SpeedButton9Click();
            // Label1 holds the words in front of the sum, so the closing line is put together from
            // the two labels.
            QVERIFY2(services->clipboard == expected + w->Label1->text() + w->Label_Summe->text(), step);
        };

        fillColumns({elementRows("A", "Pumpe 1", "12,5"), elementRows("B", QString(), "1,5"),
                     elementRows("C", "Strang C", "0,25")});
        check("filled");
        // Goes through the model, the way a cell editor stores its text, and not through
        // setCell(). Both ways have to keep the lengths up to date.
        QVERIFY(table->setData(table->index(6, 2), QStringLiteral("ein viel längerer Name des Elements")));
        check("typed longer");
        // One cell for each direction of change: row 8 held a long text and gets a short one, row
        // 23 loses its loss value, and row 5 was blank and gets a text.
        w->setCell(1, 8, QStringLiteral("x"));
        w->setCell(3, 23, QString());
        w->setCell(2, 5, QStringLiteral("neu"));
        check("shortened, emptied, filled");
        w->StringGrid1->setCurrentCell(5, 2);
        w->SpeedButton6Click();
        check("column removed");
        w->undoColumnRemoval();
        check("removal undone");
        // Writes over columns 1 and 2 in one call. The first list has only two entries, so a list
        // shorter than the table's rows is covered too.
        w->setColumns(1, {QStringList{"1", "Luft/gas."}, elementRows("D", "lang lang lang", "7")});
        check("columns written over");
        // There were five columns, so two are cut off at the right, and their texts have to leave
        // the stored lengths.
        w->setColCount(3);
        check("shrunk");
        fillColumns({elementRows("E", QString(), "2")});
        check("grown again");
    }

    void columnWidthDialogDesign()
    {
        TZellbreiteDlg *d = ZellbreiteDlg;
        QVERIFY(d);
        QCOMPARE(d->objectName(), QStringLiteral("ZellbreiteDlg"));
        QCOMPARE(d->windowTitle(), QStringLiteral("Ändern Zellenbreite"));
        QCOMPARE(control<QPushButton>(d, "StandardBtn")->text(), QStringLiteral("Standard"));
        control<QPushButton>(d, "OKBtn");
        control<QPushButton>(d, "CancelBtn");
        QVERIFY(control<QLineEdit>(d, "Edit1")->hasFrame());
    }

    // A null message means that none is expected. Where the width stays at 180, the input was
    // refused or the dialog cancelled.
    void columnWidthDialogCases_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("message");
        QTest::newRow("OK") << "200"
                            << "OKBtn" << 200 << QString();
        QTest::newRow("OK, blanks before") << "  90"
                                           << "OKBtn" << 90 << QString();
        // The button sets the standard width of 150 and pays no attention to the 300 typed before.
        QTest::newRow("Standard") << "300"
                                  << "StandardBtn" << 150 << QString();
        QTest::newRow("Cancel") << "300"
                                << "CancelBtn" << 180 << QString();
        QTest::newRow("no integer") << "abc"
                                    << "OKBtn" << 180 << "'abc' ist kein gültiger Integerwert.";
        QTest::newRow("decimal comma") << "12,5"
                                       << "OKBtn" << 180 << "'12,5' ist kein gültiger Integerwert.";
        QTest::newRow("empty") << ""
                               << "OKBtn" << 180 << "'' ist kein gültiger Integerwert.";
        // 0 and -20 are valid integers, so they pass the first check and are stopped by the range,
        // with a different message from "abc" or "12,5".
        QTest::newRow("zero") << "0"
                              << "OKBtn" << 180 << "Die Spaltenbreite muß zwischen 1 und 32767 liegen!";
        QTest::newRow("negative") << "-20"
                                  << "OKBtn" << 180 << "Die Spaltenbreite muß zwischen 1 und 32767 liegen!";
    }

    void columnWidthDialogCases()
    {
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(int, width);
        QFETCH(QString, message);
        fillColumns({elementRows("A", QString(), "1")});
        // Starting from 180 instead of the standard 150 lets an unchanged width be told apart from
        // one set by the Standard button.
        Ausgabe_Fenster->SpeedButton3Click(); // zoomed in: 180 pixels
        QCOMPARE(defaultWidth(), 180);

        scriptWidthDialog(typed, button);
        Ausgabe_Fenster->SpeedButton5Click();
        // One entry only: after a refused input the dialog closes and does not open a second time.
        QCOMPARE(services->modalDialogs, QStringList{"ZellbreiteDlg"});
        QCOMPARE(shownWidth, QStringLiteral("180"));
        QCOMPARE(defaultWidth(), width);
        // Every column takes the width, the captions too (here narrower than any width tried).
        FrozenCaptionGrid *grid = Ausgabe_Fenster->StringGrid1;
        // Of the widths tried, only 90 takes this branch. The column may then be wider than the
        // default section size, so just the lower limit is checked.
        if (width < 145) {
            QVERIFY(grid->columnWidth(2) >= width);
        } else {
            QCOMPARE(grid->columnWidth(2), width);
        }
        if (message.isNull()) {
            QVERIFY(services->messages.isEmpty());
        } else {
            QCOMPARE(services->messages.size(), 1);
            QCOMPARE(services->messages[0].icon, QMessageBox::Critical);
            QCOMPARE(services->messages[0].text, message);
        }
        QVERIFY(!ZellbreiteDlg->isVisible());
    }

    void columnWidthFromTheMenuShowsTheNewWidthNextTime()
    {
        scriptWidthDialog(QStringLiteral("222"), QStringLiteral("OKBtn"));
        MyWindow->Spaltenbreitendern1->trigger();
        // The dialog opens with the width in force, here still the standard one, as nothing has
        // been zoomed.
        QCOMPARE(shownWidth, QStringLiteral("150"));
        QCOMPARE(defaultWidth(), 222);
        // The null text leaves the field alone and Cancel changes nothing, so this second round
        // only reads what the dialog shows.
        scriptWidthDialog(QString(), QStringLiteral("CancelBtn"));
        Ausgabe_Fenster->SpeedButton5Click();
        QCOMPARE(shownWidth, QStringLiteral("222"));
        QCOMPARE(Ausgabe_Fenster->StringGrid1->columnWidth(1), 222);
    }
};

QTEST_MAIN(TestTableOutput)
#include "tst_table_output.moc"
