// The result column both ways: the rows a calculation writes for each kind of element, and the
// inputs read back from a column.
#include "catalog/ElementCatalog.h"
#include "engine/CalcState.h"
#include "model/ResultColumn.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The result texts of an engine run; every text distinct, so a row shows which one it got.
CalcState resultTexts(bool laminar)
{
    CalcState calc;
    calc.GeschwText = QStringLiteral("1,41");
    calc.ReynoldsText = QStringLiteral("7,05E+0004");
    calc.Geschw2Text = QStringLiteral("5,66");
    calc.Reynolds2Text = QStringLiteral("1,41E+0005");
    calc.LambdaText = QStringLiteral("0,0257");
    calc.ZetaText = QStringLiteral("51,4");
    calc.ZetaAbzwText = QStringLiteral("0,9");
    calc.DpAbzwText = QStringLiteral("4,200");
    calc.DpMbarText = QStringLiteral("513,384");
    calc.DpBarText = QStringLiteral("0,513");
    // The flag decides the word in row 17 and whether a pipe's roughness is written; the texts
    // above stay the same in either case.
    calc.LaminarFlow = laminar;
    return calc;
}

// The inputs of an element as the main window shows them after choosing it.
ColumnInputs inputsFor(int group, int type)
{
    // Group and type must exist in the catalog, as the pointer is used without a check.
    const ElementSpec *e = FindElement(group, type);
    ColumnInputs in;
    in.medium = QStringLiteral("Wasser");
    in.flow = QStringLiteral("10");
    in.density = QStringLiteral("998,2");
    in.viscosity = QStringLiteral("1002");
    in.group = group;
    in.type = type;
    in.count = QStringLiteral("3");
    for (int k = 0; k < 4; ++k) {
        in.captions[k] = elementText(e->fields[k].caption);
        in.values[k] = elementText(e->fields[k].defaultText);
    }
    // An element has its option in the extra window, in the main window, or not at all. The first
    // kind gets its second item and the second kind its first, so reading back must yield index 1,
    // 0 or -1.
    if (OptionInExtraWindow(group, type)) {
        in.optionCaption = elementText(ExtraWindowOptionCaption);
        in.optionItem = elementText(ExtraWindowOption2);
    } else if (*e->optionCaption) {
        in.optionCaption = elementText(e->optionCaption);
        in.optionItem = elementText(e->option1);
    } else {
        in.optionItem = QString(); // what an empty option group gives
    }
    // Every element gets a roughness, including those that do not use it. Row 18 staying empty for
    // them thus shows that the writer leaves it out.
    in.roughness = QStringLiteral("0,1");
    return in;
}

struct WriteCase
{
    const char *name;
    int group;
    int type;
    bool laminar;
    // A row missing from the map is expected to be empty, so a case also fails when a row is
    // filled that its element should not have.
    std::map<int, QString> rows; // the rows 12..24 that are not empty
};

} // namespace

class ResultColumnWrite : public testing::TestWithParam<WriteCase>
{
};

TEST_P(ResultColumnWrite, FillsTheRowsOfItsElementOnly)
{
    const WriteCase &c = GetParam();
    const QStringList rows = ResultColumnRows(4, inputsFor(c.group, c.type), resultTexts(c.laminar));
    ASSERT_EQ(rows.size(), ResultRow::Count);
    EXPECT_EQ(rows[0], QStringLiteral("4"));
    // inputsFor leaves the liquid flag alone, so this text also rests on its default being liquid.
    EXPECT_EQ(rows[1], QStringLiteral("Wasser/flü."));
    EXPECT_EQ(rows[2], QStringLiteral("10"));
    EXPECT_EQ(rows[3], QStringLiteral("998,2"));
    EXPECT_EQ(rows[4], QStringLiteral("1002"));
    EXPECT_TRUE(rows[5].isEmpty());
    EXPECT_TRUE(rows[6].isEmpty());
    EXPECT_EQ(rows[7], elementText(ElementNames[c.group][c.type]) + QStringLiteral("/3"));
    // The whole range is walked, not just the rows in the map; that is how surplus texts are
    // noticed.
    for (int row = ResultRow::Option; row < ResultRow::Count; ++row) {
        const auto expected = c.rows.find(row);
        EXPECT_EQ(rows[row], expected == c.rows.end() ? QString() : expected->second)
            << c.name << ", row " << row;
    }
}

namespace {
// These repeat the texts of resultTexts and must be changed together with them.
const QString velocity = QStringLiteral("1,41");
const QString reynolds = QStringLiteral("7,05E+0004");
const QString zeta = QStringLiteral("51,4");
const QString mbar = QStringLiteral("513,384");
const QString bar = QStringLiteral("0,513");
// Without an option row 12 holds one blank, although inputsFor passes an empty text.
const QString noOption = QStringLiteral(" ");
} // namespace

// Velocity, Reynolds number, zeta and loss are common to the flow elements. Rows 15 and 16 appear
// for the second cross-section, 18 and 19 for straight pipes, 21 and 22 for the branch. The height
// difference has no flow rows, not even the word "laminar". An option from the main window follows
// its caption after two blanks, one from the extra window after one. Tests are named by index
// because test names may not contain the blanks and punctuation of the case names.
INSTANTIATE_TEST_SUITE_P(
    Elements, ResultColumnWrite,
    testing::Values(
        WriteCase{"straight pipe, turbulent",
                  1,
                  1,
                  false,
                  {{12, noOption},
                   {13, velocity},
                   {14, reynolds},
                   {17, QStringLiteral("turbulent")},
                   {18, QStringLiteral("0,1")},
                   {19, QStringLiteral("0,0257")},
                   {20, zeta},
                   {23, mbar},
                   {24, bar}}},
        WriteCase{"straight pipe, laminar: no roughness",
                  1,
                  3,
                  true,
                  {{12, noOption},
                   {13, velocity},
                   {14, reynolds},
                   {17, QStringLiteral("laminar")},
                   {19, QStringLiteral("0,0257")},
                   {20, zeta},
                   {23, mbar},
                   {24, bar}}},
        WriteCase{"change of cross-section: second velocity",
                  3,
                  2,
                  false,
                  {{12, noOption},
                   {13, velocity},
                   {14, reynolds},
                   {15, QStringLiteral("5,66")},
                   {16, QStringLiteral("1,41E+0005")},
                   {17, QStringLiteral("turbulent")},
                   {20, zeta},
                   {23, mbar},
                   {24, bar}}},
        WriteCase{"inlet with its option",
                  2,
                  1,
                  false,
                  {{12, QStringLiteral("Der Rohreinlauf ist:  scharfkantig")},
                   {13, velocity},
                   {14, reynolds},
                   {17, QStringLiteral("turbulent")},
                   {20, zeta},
                   {23, mbar},
                   {24, bar}}},
        WriteCase{"rectangular bend: option of its window",
                  4,
                  4,
                  false,
                  {{12, QStringLiteral("Die Rohroberfläche ist: rauh")},
                   {13, velocity},
                   {14, reynolds},
                   {17, QStringLiteral("turbulent")},
                   {20, zeta},
                   {23, mbar},
                   {24, bar}}},
        WriteCase{"branch piece: the branch's zeta and loss",
                  5,
                  6,
                  false,
                  {{12, QStringLiteral("Winkel w:  45 Grad")},
                   {13, velocity},
                   {14, reynolds},
                   {17, QStringLiteral("turbulent")},
                   {20, zeta},
                   {21, QStringLiteral("0,9")},
                   {22, QStringLiteral("4,200")},
                   {23, mbar},
                   {24, bar}}},
        WriteCase{"height difference: only the loss", 10, 1, true, {{12, noOption}, {23, mbar}, {24, bar}}}),
    [](const testing::TestParamInfo<WriteCase> &info) { return std::to_string(info.index); });

TEST(ResultColumn, ValueRowsHoldCaptionAndTextAlsoOfUnusedFields)
{
    // A straight pipe uses two of the four value fields; the other two rows still get a blank,
    // never an empty text.
    ColumnInputs in = inputsFor(1, 1);
    in.liquid = false;
    const QStringList rows = ResultColumnRows(1, in, resultTexts(false));
    EXPECT_EQ(rows[1], QStringLiteral("Wasser/gasf."));
    EXPECT_EQ(rows[8], QStringLiteral("Rohrdurchmesser D in mm: 100"));
    EXPECT_EQ(rows[9], QStringLiteral("Rohrlänge L in Meter: 1,0"));
    EXPECT_EQ(rows[10], QStringLiteral(" "));
    EXPECT_EQ(rows[11], QStringLiteral(" "));
}

// Every element's column, read back, gives the element, its count, values, option and medium.
TEST(ResultColumn, EveryElementReadsBackAsWritten)
{
    for (const ElementSpec &e : ElementTable) {
        ColumnInputs in = inputsFor(e.group, e.type);
        // Medium, state and first value differ from what inputsFor sets, so a reader falling back
        // on defaults would be noticed.
        in.medium = QStringLiteral("Luft");
        in.liquid = false;
        in.values[0] = QStringLiteral("12,5");
        // The kept element is always 1/1, so for every other entry the element has to be found
        // from the name in row 7.
        const ColumnReading back = ReadResultColumn(ResultColumnRows(2, in, resultTexts(false)), 1, 1);
        // Compares addresses: the reader returns the catalog's own entry, and two elements sharing
        // a name would fail here.
        ASSERT_EQ(back.element, &e) << e.name;
        EXPECT_EQ(back.count, QStringLiteral("3")) << e.name;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(back.values[k], k == 0 ? QStringLiteral("12,5") : in.values[k])
                << e.name << " field " << k;
        // Follows the choice made in inputsFor: second item in the extra window, first in the main
        // window, -1 without an option.
        const int option = OptionInExtraWindow(e.group, e.type) ? 1 : HasOption(e.group, e.type) ? 0 : -1;
        EXPECT_EQ(back.optionIndex, option) << e.name;
        EXPECT_EQ(back.medium, QStringLiteral("Luft"));
        EXPECT_FALSE(back.liquid);
        EXPECT_EQ(back.flow, QStringLiteral("10"));
        EXPECT_EQ(back.density, QStringLiteral("998,2"));
        EXPECT_EQ(back.viscosity, QStringLiteral("1002"));
    }
}

struct ReadCase
{
    const char *name;
    QString element; // row 7
    QString value;   // row 8
    QString option;  // row 12
    QString medium;  // row 1
    // The element chosen before reading. When the name in row 7 is unknown, its options are used
    // to interpret row 12.
    int keptGroup;
    int keptType;
    // expected
    int group; // 0: no element found
    QString count;
    QString value1;
    int optionIndex;
    QString mediumName;
    bool liquid;
};

class ResultColumnRead : public testing::TestWithParam<ReadCase>
{
};

TEST_P(ResultColumnRead, TakesTheTextsTheWayTheUserTypedThem)
{
    const ReadCase &c = GetParam();
    // The rows not set stay empty, so the reader has to cope with a column that is mostly blank.
    QStringList rows(ResultRow::Count);
    rows[7] = c.element;
    rows[8] = c.value;
    rows[12] = c.option;
    rows[1] = c.medium;
    const ColumnReading r = ReadResultColumn(rows, c.keptGroup, c.keptType);
    // No element found shows as group 0, a number the catalog cases here do not use.
    EXPECT_EQ(r.element ? r.element->group : 0, c.group);
    EXPECT_EQ(r.count, c.count);
    EXPECT_EQ(r.values[0], c.value1);
    EXPECT_EQ(r.optionIndex, c.optionIndex);
    EXPECT_EQ(r.medium, c.mediumName);
    EXPECT_EQ(r.liquid, c.liquid);
}

// In a value one blank after the colon is dropped, so "D:  80" gives " 80"; in an option all of
// them are. An unknown name yields no element, but count, value and option are still read: "90
// Grad" is item 1 of the kept element 5/5. A name without a slash is still found but leaves the
// count empty, a value without a colon is empty, and a medium without its suffix is not taken as
// liquid.
INSTANTIATE_TEST_SUITE_P(
    Cells, ResultColumnRead,
    testing::Values(ReadCase{"second item", "Kreiskrümmer/2", "D: 80", "Die Rohroberfläche ist:  rauh",
                             "Öl/flü.", 1, 1, 4, "2", "80", 1, "Öl", true},
                    ReadCase{"first item, blanks after the colon dropped", "Lyrabogen/1", "D:  80",
                             "Art des Bogens:   Glattrohr", "Öl/flü.", 1, 1, 6, "1", " 80", 0, "Öl", true},
                    ReadCase{"surface window of the rectangular bend", "Rechteckkrümmer/1", "B: 50",
                             "Die Rohroberfläche ist: glatt", "Luft/gasf.", 1, 1, 4, "1", "50", 0, "Luft",
                             false},
                    ReadCase{"unknown name: the kept element's option", "Gartenschlauch/5", "L: 3",
                             "Winkel w: 90 Grad", "Wasser/flü.", 5, 5, 0, "5", "3", 1, "Wasser", true},
                    ReadCase{"element without option", "Schieber/1", "D: 100", " ", "Wasser/flü.", 1, 1, 7,
                             "1", "100", -1, "Wasser", true},
                    ReadCase{"no slash, no colon", "Schieber", "100", "", "Wasser", 1, 1, 7, "", "", -1,
                             "Wasser", false}),
    [](const testing::TestParamInfo<ReadCase> &info) { return std::to_string(info.index); });
