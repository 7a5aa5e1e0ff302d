// The widths of the results table's texts: those measured together, on several threads when they
// are many, are the widths QFontMetrics gives each alone, and a change of font measures anew.
#include "results/TextWidths.h"

#include <QFont>
#include <QFontMetrics>
#include <QTest>

namespace {

// Texts as a large project holds them: repeated names, numbers and captions, umlauts, empty cells.
QString cellText(int col, int row)
{
    // The row alone picks the kind of text and the column varies most of them. A table of 20
    // columns and 25 rows holds 500 cells but only 141 different texts that are not empty, so
    // repeated texts and empty cells both occur in every column.
    switch (row % 6) {
    case 0:
        return QString::number(col);
    case 1:
        return QStringLiteral("Wasser 20°C/flü.");
    case 2:
        return QStringLiteral("Strang %1").arg(col);
    case 3:
        return QString();
    case 4:
        return QStringLiteral("Rohrlänge in m: %1").arg(col % 40);
    default:
        return QStringLiteral("%1,%2 W").arg(col * 7).arg(row);
    }
}

// Holds its texts column by column, `cells[col][row]`, so that a column's widest text is found in
// one list.
struct Table
{
    int columns;
    int rows;
    QList<QStringList> cells;

    Table(int columns, int rows)
        : columns(columns),
          rows(rows)
    {
        for (int col = 0; col < columns; ++col) {
            QStringList texts;
            for (int row = 0; row < rows; ++row)
                texts << cellText(col, row);
            cells << texts;
        }
    }

    // The function captures `this` and hands out views into `cells`: the table must outlive every
    // call and must not be changed or moved meanwhile.
    std::function<QStringView(int, int)> cell() const
    {
        return [this](int col, int row) { return QStringView(cells[col][row]); };
    }

    // The expected value, found without TextWidths: each text of the column is measured by itself
    // and the largest advance wins. Empty texts count as 0, which is also the result for a column
    // without rows.
    int widestAlone(const QFont &font, int col) const
    {
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString &text : cells[col])
            widest = qMax(widest, text.isEmpty() ? 0 : metrics.horizontalAdvance(text));
        return widest;
    }
};

// Starts from the application's font, so the application object must exist first. The size is set
// in pixels, which keeps it independent of the screen's resolution.
QFont tableFont(int pixels, bool bold)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

class TestTextWidths : public QObject
{
    Q_OBJECT

private slots:
    void widestTextOfEachColumn_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        // Few unknown texts are measured on this thread, many with helpers.
        QTest::newRow("few texts") << 20 << 13 << false;
        // 800 columns give 20000 cells with 4841 different texts that are not empty, against 141
        // in the row above.
        QTest::newRow("many texts") << 800 << 13 << false;
        QTest::newRow("many texts, bold and large") << 800 << 29 << true;
    }

    void widestTextOfEachColumn()
    {
        QFETCH(int, columns);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        const Table table(columns, 25);
        const QFont font = tableFont(pixels, bold);
        TextWidths widths;
        const std::vector<int> widest = widths.widest(font, table.columns, table.rows, table.cell());
        QCOMPARE(int(widest.size()), columns);
        for (int col = 0; col < columns; ++col)
            QCOMPARE(widest[std::size_t(col)], table.widestAlone(font, col));
        // Every text is kept with its own width, none left unmeasured.
        const QFontMetrics metrics(font);
        // Every 37th column is a sample: 22 of the 800 columns, and column 0 alone in the small
        // table.
        for (int col = 0; col < columns; col += 37) {
            for (int row = 0; row < table.rows; ++row) {
                const QString &text = table.cells[col][row];
                QCOMPARE(widths.width(font, text), text.isEmpty() ? 0 : metrics.horizontalAdvance(text));
            }
        }
        // Measured again, the kept widths give the same.
        QCOMPARE(widths.widest(font, table.columns, table.rows, table.cell()), widest);
    }

    void aChangedFontIsMeasuredAnew()
    {
        const Table table(800, 25);
        const QFont small = tableFont(11, false);
        const QFont large = tableFont(23, false);
        TextWidths widths;
        // The result is dropped: this call only fills the object with widths of the small font,
        // which the next call must not reuse.
        widths.widest(small, table.columns, table.rows, table.cell());
        const std::vector<int> widest = widths.widest(large, table.columns, table.rows, table.cell());
        for (int col = 0; col < table.columns; col += 53)
            QCOMPARE(widest[std::size_t(col)], table.widestAlone(large, col));
        // Cell 5/2 is "Strang 5". Asked for in the small font after the large one was measured, it
        // must not come back with the large font's width.
        const QString text = table.cells[5][2];
        QCOMPARE(widths.width(small, text), QFontMetrics(small).horizontalAdvance(text));
    }

    void emptyTables()
    {
        TextWidths widths;
        const QFont font = tableFont(13, false);
        // Without columns the result has no entries, although 25 rows are given. With columns
        // whose texts are all null, each column still gets its entry, and that is 0.
        QVERIFY(widths.widest(font, 0, 25, [](int, int) { return QStringView(); }).empty());
        QCOMPARE(widths.widest(font, 3, 25, [](int, int) { return QStringView(); }), std::vector<int>(3, 0));
        QCOMPARE(widths.width(font, QStringView()), 0);
    }
};

QTEST_MAIN(TestTextWidths)
#include "tst_text_widths.moc"
