// The table as text for other programs: CSV fields and lines, and the copied block of cells.
#include "results/TableExportText.h"

#include <gtest/gtest.h>

// Blanks at both ends go first, then the field is quoted if it holds a semicolon, a quote or a
// line break, with inner quotes doubled. So " ;  " first becomes ";" and then gets its quotes,
// while a tab alone needs none.
TEST(CsvField, PaddingGoesAndSpecialTextsAreQuoted)
{
    struct Case
    {
        const char *text;
        const char *field;
    };
    const Case cases[] = {
        {"   12,345", "12,345"}, // a padded number becomes a number
        {"turbulent", "turbulent"},
        {"Der Rohreinlauf ist:  scharfkantig", "Der Rohreinlauf ist:  scharfkantig"}, // inner blanks stay
        {"", ""},
        {"   ", ""},
        {"A;B", "\"A;B\""},
        {"Zoll \"6\"", "\"Zoll \"\"6\"\"\""},
        {"zwei\nZeilen", "\"zwei\nZeilen\""},
        {"zwei\r\nZeilen", "\"zwei\r\nZeilen\""},
        {" ;  ", "\";\""},
        {"Tab\tbleibt", "Tab\tbleibt"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CsvField(QString::fromUtf8(c.text)), QString::fromUtf8(c.field)) << c.text;
}

TEST(TableCsvBytes, OneLinePerRowThenTheSumWithBomAndCrLf)
{
    const QList<QStringList> columns = {
        {"Berechnungsnummer:", "Fördermedium:"}, {"1", "Wasser/flü."}, {"2", "Öl; dick/flü."}};
    // The byte order mark stands in a literal of its own because a hex escape takes in every hex
    // digit that follows, and the "B" of the first caption is one.
    const QByteArray expected = "\xEF\xBB\xBF"
                                "Berechnungsnummer:;1;2\r\n"
                                "F\xC3\xB6rdermedium:;Wasser/fl\xC3\xBC.;\"\xC3\x96l; dick/fl\xC3\xBC.\"\r\n"
                                "Summe der Druckverluste :;1,000 mbar oder 0,001 bar\r\n";
    EXPECT_EQ(TableCsvBytes(columns, 2, QStringLiteral("Summe der Druckverluste :"),
                            QStringLiteral("1,000 mbar oder 0,001 bar")),
              expected);
}

TEST(TableCsvBytes, ShortColumnsGiveEmptyFields)
{
    // The row count sets the number of lines; the second column ends after one row, but its
    // separators stay.
    const QList<QStringList> columns = {{"a", "b", "c"}, {"1"}};
    EXPECT_EQ(TableCsvBytes(columns, 3, "S", "T"), QByteArray("\xEF\xBB\xBF"
                                                              "a;1\r\nb;\r\nc;\r\nS;T\r\n"));
}

TEST(CellBlockText, TabsBetweenCellsCrLfBetweenRows)
{
    // Each cell names its own column and row. The four numbers are left, top, right and bottom,
    // all included, and no line break follows the last row.
    const auto cell = [](int col, int row) { return QStringLiteral("%1/%2").arg(col).arg(row); };
    EXPECT_EQ(CellBlockText(2, 5, 2, 5, cell), QStringLiteral("2/5"));
    EXPECT_EQ(CellBlockText(1, 3, 3, 4, cell), QStringLiteral("1/3\t2/3\t3/3\r\n1/4\t2/4\t3/4"));
    EXPECT_EQ(CellBlockText(0, 0, 0, 2, cell), QStringLiteral("0/0\r\n0/1\r\n0/2"));
}
