// The table of the 25 result rows against the rows a calculation writes and the project file's
// column length.
#include "catalog/ElementCatalog.h"
#include "engine/CalcState.h"
#include "model/ProjectFile.h"
#include "model/ResultColumn.h"
#include "model/ResultRows.h"

#include <gtest/gtest.h>

// The project file reserves a fixed number of rows per column, so a row added to one side alone
// stops the build here.
static_assert(ProjectData::RowsPerColumn == ResultRow::Count);

TEST(ResultRows, OnlyTheSpareRowAndThePipeTagAreTheUsers)
{
    for (const ResultRowInfo &row : ResultRows) {
        // Comparing two truth values checks both directions: a user's row marked as calculated
        // fails, and so does any other row marked as the user's.
        const bool users = row.row == ResultRow::Spare || row.row == ResultRow::PipeTag;
        EXPECT_EQ(row.writer == RowWriter::User, users) << "row " << row.row;
    }
}

TEST(ResultRows, NoCalculationWritesARowOfTheUser)
{
    CalcState calc;
    calc.GeschwText = QStringLiteral("1,41");
    calc.DpMbarText = QStringLiteral("513,384");
    for (const ElementSpec &e : ElementTable) {
        ColumnInputs in;
        in.group = e.group;
        in.type = e.type;
        in.medium = QStringLiteral("Wasser");
        const QStringList rows = ResultColumnRows(1, in, calc);
        // Ends the test on a short list, because the loop below uses the table's row numbers as
        // indices into it.
        ASSERT_EQ(rows.size(), ResultRow::Count);
        for (const ResultRowInfo &row : ResultRows) {
            if (row.writer == RowWriter::User) {
                EXPECT_TRUE(rows[row.row].isEmpty()) << e.name << ", row " << row.row;
            }
        }
    }
}

TEST(ResultRows, CaptionsOfTheMediumRowsAreThoseOfTheMainWindowsLabels)
{
    const std::pair<int, const char *> labels[] = {{ResultRow::Medium, "Fördermedium:"},
                                                   {ResultRow::Flow, "Volumenstrom in m³/h:"},
                                                   {ResultRow::Density, "Dichte in kg/m³:"},
                                                   {ResultRow::Viscosity, "Dyn.Viskos.in 10^-6 kg/ms:"}};
    for (const auto &[row, caption] : labels) {
        // Indexing by row number relies on the table being stored in row order.
        EXPECT_EQ(ResultRows[row].captionSource, RowCaption::MainWindowLabel);
        EXPECT_STREQ(ResultRows[row].caption, caption);
    }
    // Each match adds 1, so a total of 4 proves that no row besides those listed above takes its
    // caption from a label of the main window.
    int fromLabels = 0;
    for (const ResultRowInfo &row : ResultRows)
        fromLabels += row.captionSource == RowCaption::MainWindowLabel;
    EXPECT_EQ(fromLabels, 4);
}
