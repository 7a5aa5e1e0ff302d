// The pure half of the table's output: print page layout, clipboard text, column width reading.
#include "results/TableOutput.h"

#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A landscape letter page, 11 by 8.5 inches, at 300 dots per inch.
TablePrintSizes letterAt300Dpi(int elementColumns)
{
    TablePrintSizes sizes;
    sizes.pageWidth = 3300;
    sizes.pageHeight = 2550;
    sizes.letterM = 20;
    sizes.captionWidth = 300;
    sizes.widestCell = 480;
    sizes.elementColumns = elementColumns;
    return sizes;
}

TEST(TablePrintLayout, MarginsLinesAndColumnsOfAPage)
{
    const TablePrintLayout l = LayoutTablePrint(letterAt300Dpi(7));
    EXPECT_EQ(l.top, 242);  // 2550 * 0,095 = 242,25
    EXPECT_EQ(l.left, 112); // 3300 * 0,034 = 112,2
    EXPECT_EQ(l.right, 3300 - 112);
    EXPECT_EQ(l.bottom, 2550 - 242);
    // The height between the margins, 2308 - 242 = 2066, is shared by 27 lines and rounded.
    EXPECT_EQ(l.lineHeight, 77); // 2066 / 27 = 76,52
    EXPECT_EQ(l.inset, 10);
    EXPECT_EQ(l.textDrop, 19); // 77 / 4 = 19,25
    // One letter width is added to the caption and to the widest cell: 300 + 20 here, 480 + 20 for
    // the columns.
    EXPECT_EQ(l.captionColumn, 320);
    EXPECT_EQ(l.columnWidth, 500);
    // The columns share what the margins and the caption column leave: 3188 - 112 - 320 = 2756.
    EXPECT_EQ(l.columnsPerPage, 5); // 2756 / 500 = 5,5 truncated
    EXPECT_EQ(l.slotWidth, 551);    // 2756 / 5 = 551,2
    EXPECT_EQ(l.pages, 2);
    EXPECT_EQ(l.lineTop(0), 242);
    // Lines count from 0, so 26 is the last of the 27.
    EXPECT_EQ(l.lineTop(26), 242 + 26 * 77);
    EXPECT_EQ(l.textTop(1), 242 + 77 + 19);
    EXPECT_EQ(l.slotLeft(0), 112 + 320);
    EXPECT_EQ(l.slotLeft(2), 112 + 320 + 2 * 551);
}

TEST(TablePrintLayout, PagesContinueWithTheNextColumns)
{
    const TablePrintLayout l = LayoutTablePrint(letterAt300Dpi(7));
    // Pages and table columns count from 1, slots from 0. With five per page, slot 0 of page 2 is
    // column 5 + 0 + 1 = 6; a 0 means that no column belongs there.
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(l.columnAt(1, slot), slot + 1);
    EXPECT_EQ(l.columnAt(2, 0), 6);
    EXPECT_EQ(l.columnAt(2, 1), 7);
    EXPECT_EQ(l.columnAt(2, 2), 0); // left empty
    EXPECT_EQ(l.columnAt(3, 0), 0);
}

TEST(TablePrintLayout, PageCountRoundsUp)
{
    struct Case
    {
        int columns;
        int pages;
    };
    // Five columns fill a page exactly and a sixth opens the next; an empty table has no pages.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{5, 1}, Case{6, 2}, Case{10, 2}, Case{11, 3}}) {
        SCOPED_TRACE(c.columns);
        EXPECT_EQ(LayoutTablePrint(letterAt300Dpi(c.columns)).pages, c.pages);
    }
}

TEST(TablePrintLayout, ThreeColumnsTwoPerPage)
{
    TablePrintSizes sizes = letterAt300Dpi(3);
    sizes.widestCell = 1000; // 2756 / 1020: two per page
    const TablePrintLayout l = LayoutTablePrint(sizes);
    EXPECT_EQ(l.columnsPerPage, 2);
    EXPECT_EQ(l.slotWidth, 1378);
    EXPECT_EQ(l.pages, 2);
    EXPECT_EQ(l.columnAt(2, 0), 3);
    EXPECT_EQ(l.columnAt(2, 1), 0);
}

TEST(TablePrintLayout, AColumnWiderThanThePageGetsAPageOfItsOwn)
{
    TablePrintSizes sizes = letterAt300Dpi(3);
    // 5000 + 20 is more than the 2756 available, so the division gives 0. The count is held at
    // one, as the slot width is divided by it.
    sizes.widestCell = 5000;
    const TablePrintLayout l = LayoutTablePrint(sizes);
    EXPECT_EQ(l.columnsPerPage, 1);
    EXPECT_EQ(l.slotWidth, 2756);
    EXPECT_EQ(l.pages, 3);
}

TEST(TablePrintLayout, HalvesRoundToTheEvenNeighbour)
{
    // These halves are exact in binary, so they are true ties; 2.51 is past the half and rounds up
    // as usual.
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(2.51), 3);

    TablePrintSizes sizes = letterAt300Dpi(1);
    sizes.pageHeight = 900; // top 85,5 -> 86
    sizes.letterM = 21;     // inset 10,5 -> 10
    TablePrintLayout l = LayoutTablePrint(sizes);
    EXPECT_EQ(l.top, 86);
    EXPECT_EQ(l.inset, 10);
    sizes.letterM = 23; // 11,5 -> 12
    l = LayoutTablePrint(sizes);
    EXPECT_EQ(l.inset, 12);
    // The sizes carry over from step to step: only the page height changes here, the letter width
    // stays 23.
    sizes.pageHeight = 2467; // a = 234 (234,37), h = 74 (1999 / 27), drop 18,5 -> 18
    l = LayoutTablePrint(sizes);
    EXPECT_EQ(l.top, 234);
    EXPECT_EQ(l.lineHeight, 74);
    EXPECT_EQ(l.textDrop, 18);
    sizes.pageHeight = 2600; // a = 247, h = 78 (2106 / 27), drop 19,5 -> 20
    l = LayoutTablePrint(sizes);
    EXPECT_EQ(l.lineHeight, 78);
    EXPECT_EQ(l.textDrop, 20);
}

TEST(TablePrintTexts, TitleFooterAndPageNumber)
{
    EXPECT_EQ(PrintTitleText(QStringLiteral("UNBENANNT.PIP")),
              QStringLiteral("Pipalon Version 3.0 für Windows - UNBENANNT.PIP"));
    // The number is the page count, as the sum covers all pages from the first to the last.
    EXPECT_EQ(PrintFooterText(2, QStringLiteral("12,345 mbar oder 0,012 bar")),
              QStringLiteral("Gesamtdruckverlust (Seite 1 bis 2) = 12,345 mbar oder 0,012 bar"));
    EXPECT_EQ(PrintPageNumberText(1, 2), QStringLiteral("Seite 1 von 2"));
}

TEST(TableClipboard, RowsWithTabsAndCrLfThenTheSumWithoutLineBreak)
{
    // The missing last caption still gets its tab, so the values stay in the second column. The
    // sum's caption and text are joined with nothing between them.
    const QList<QStringList> columns = {{"Berechnungsnummer:", "Fördermedium:", QString()},
                                        {"1", "Wasser/flü.", "10"}};
    EXPECT_EQ(
        TableClipboardText(columns, 3, QStringLiteral("Summe :"), QStringLiteral("1,000 mbar")),
        QStringLiteral("Berechnungsnummer:\t1\r\nFördermedium:\tWasser/flü.\r\n\t10\r\nSumme :1,000 mbar"));
}

TEST(TableClipboard, ShortColumnsGiveEmptyCells)
{
    // The second column has no rows at all, yet each line keeps its tab. Without any columns the
    // lines are empty, but their breaks remain.
    EXPECT_EQ(TableClipboardText({{"a"}, {}}, 2, QString(), QString()), QStringLiteral("a\t\r\n\t\r\n"));
    EXPECT_EQ(TableClipboardText({}, 2, QStringLiteral("S"), QStringLiteral("T")),
              QStringLiteral("\r\n\r\nST"));
}

// The clipboard text as plainly as it can be said: row by row across all columns.
QString clipboardTextRowByRow(const QList<QStringList> &columns, int rowCount, const QString &sumCaption,
                              const QString &sumText)
{
    QString text;
    for (int row = 0; row < rowCount; ++row) {
        for (int col = 0; col < columns.size(); ++col) {
            if (col > 0)
                text += QLatin1Char('\t');
            // value() gives an empty string past the end of a short column, and rows beyond
            // rowCount are never read.
            text += columns[col].value(row);
        }
        text += QStringLiteral("\r\n");
    }
    return text + sumCaption + sumText;
}

TEST(TableClipboard, SameTextAsRowByRowOnAVariedTable)
{
    // Columns of every length (none, shorter and longer than the rows asked for), empty cells,
    // umlauts, characters beyond the Basic Multilingual Plane, tabs and line breaks inside cells.
    const QString pieces[] = {QString(),
                              QStringLiteral("1"),
                              QStringLiteral("Wasser 20°C/flü."),
                              QStringLiteral("Rohrlänge in m: 12,5"),
                              QStringLiteral("a\tb"),
                              QStringLiteral("Zeile\r\nzwei"),
                              QString::fromUtf8("\xF0\x9D\x84\x9E"),
                              QString(300, QLatin1Char('x'))};
    QList<QStringList> columns;
    for (int col = 0; col < 600; ++col) {
        QStringList rows;
        // As 7 and 31 have no common factor, every length from 0 to 30 comes up: 0, 7, 14, 21, 28,
        // 4 and so on.
        const int length = (col * 7) % 31;
        for (int row = 0; row < length; ++row)
            rows << pieces[(col * 3 + row * 5) % std::size(pieces)];
        columns << rows;
    }
    // With 30 rows no column is longer than asked for; with 25 some are, and their extra rows must
    // not appear.
    for (const int rowCount : {0, 1, 25, 30}) {
        // Few and many columns, on either side of some powers of two.
        for (const qsizetype columnCount : {0, 1, 2, 255, 256, 257, 600}) {
            SCOPED_TRACE(testing::Message() << rowCount << " rows, " << columnCount << " columns");
            const QList<QStringList> part = columns.first(columnCount);
            EXPECT_EQ(
                TableClipboardText(part, rowCount, QStringLiteral("Summe :"), QStringLiteral("0,5 bar")),
                clipboardTextRowByRow(part, rowCount, QStringLiteral("Summe :"), QStringLiteral("0,5 bar")));
            // Without a sum the text ends with the break of the last row, or is empty for 0 rows.
            EXPECT_EQ(TableClipboardText(part, rowCount, QString(), QString()),
                      clipboardTextRowByRow(part, rowCount, QString(), QString()));
        }
    }
}

// This form takes the cells and the text length of each row from functions. The lengths are only a
// help: wrong ones must not change the text, whether they are too small, too large or below zero.
TEST(TableClipboard, KeptRowLengthsThatDoNotMatchTheTextsAreCountedAgain)
{
    const QList<QStringList> columns = {{"Berechnungsnummer:", "Fördermedium:", QString()},
                                        {"1", "Wasser/flü.", "10"},
                                        {"2", QString(), "Zeile\r\nzwei"}};
    const QString expected = clipboardTextRowByRow(columns, 3, QStringLiteral("Summe :"),
                                                   QStringLiteral("1 bar"));
    const auto cell = [&columns](int col, int row) { return columns[col].value(row); };
    // Counts the characters of the texts alone, without tabs and line breaks between cells: 18 + 1
    // + 1 = 20 for the first row, 24 and 13 for the others.
    std::vector<qsizetype> right(3, 0);
    for (const QStringList &rows : columns) {
        for (int row = 0; row < 3; ++row)
            right[std::size_t(row)] += rows.value(row).size();
    }
    struct Case
    {
        const char *what;
        int row;
        qsizetype change;
    };
    const Case cases[] = {{"right", 0, 0},
                          {"first row one short", 0, -1},
                          {"last row one long", 2, 1},
                          {"middle row far long", 1, 1000},
                          {"negative", 1, -100},
                          {"all texts one row", 2, 33}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so only one row is wrong at a time; "negative" turns 24 into
        // -76.
        std::vector<qsizetype> lengths = right;
        lengths[std::size_t(c.row)] += c.change;
        EXPECT_EQ(TableClipboardText(
                      3, 3, cell, [&lengths](int row) { return lengths[std::size_t(row)]; },
                      QStringLiteral("Summe :"), QStringLiteral("1 bar")),
                  expected);
    }
}

// Leading blanks, a sign and leading zeros are accepted, but anything after the digits, even a
// blank, makes the text no number. A value outside the range of int gives nothing instead of
// wrapping round or stopping at the limit.
TEST(ReadInteger, DecimalIntegersOnly)
{
    struct Case
    {
        const char *text;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"150", 150},
        {"  42", 42},
        {"-5", -5},
        {"+7", 7},
        {"007", 7},
        {"2147483647", std::numeric_limits<int>::max()},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"12a", std::nullopt},
        {"42 ", std::nullopt},
        {"1,5", std::nullopt},
        {"$10", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadInteger(QString::fromUtf8(c.text)), c.value);
    }
}

} // namespace
