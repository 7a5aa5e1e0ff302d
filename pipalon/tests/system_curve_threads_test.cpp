// The system curve computed point by point on several threads, by the engine's numbers alone,
// against the run it replaces: one state through the table column by column, each over all flows,
// with the result texts written. Same points to the bit, same stop, same state afterwards.
#include "curves/SystemCurve.h"

#include "catalog/ElementCatalog.h"
#include "engine/FlowState.h"
#include "engine/NumberText.h"
#include "engine/PressureLoss.h"
#include "model/ResultColumn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Answers the roughness question with 0.1 and drops messages, so a calculation goes through
// without a user. The column built in defaultColumn carries the same value as the text "0,1".
class FixedRoughness : public EngineHost
{
public:
    std::optional<double> askRoughness() override { return 0.1; }
    void showMessage(EngineMessageKind, const QString &) override { }
};

CalcState medium(bool gas)
{
    CalcState s;
    // Group 5 and type 2 serve as a marker: loading a column overwrites both fields, and the tests
    // expect these two values back after a run.
    s.ElementGroup = 5;
    s.ElementType = 2;
    if (gas) {
        // Air at 6 bar, 20 °C in, 10 °C out.
        s.Dichte = 7.1;
        s.Viskositaet = 18.2;
        s.GasFlag = true;
        s.Eingangsdruck_bar = 6;
        s.Eingangstemperatur_K = 293.15;
        s.Ausgangstemperatur_K = 283.15;
    } else {
        s.Dichte = 998.2;
        s.Viskositaet = 1002;
    }
    s.Volumenstrom_abzw = 10;
    return s;
}

// The column a calculation of the element with its default values writes at `flow`; empty when
// the element cannot be calculated there.
QStringList defaultColumn(const ElementSpec &e, double flow, bool gas, int number)
{
    CalcState s = medium(gas);
    s.Volumenstrom = flow;
    s.ElementGroup = e.group;
    s.ElementType = e.type;
    // The pointers let the loop fill four separate fields by index. The state takes the number,
    // the column inputs keep the text; a text that is no number counts as 0.
    double *values[] = {&s.Va1, &s.Va2, &s.Va3, &s.Va4};
    ColumnInputs inputs;
    for (int k = 0; k < 4; ++k) {
        const QString text = elementText(e.fields[k].defaultText);
        *values[k] = NumberFromText(text).value_or(0);
        inputs.captions[k] = elementText(e.fields[k].caption);
        inputs.values[k] = text;
    }
    // Runs through 2, 3, 1 for the numbers 1, 2, 3, so neighbouring columns do not all carry the
    // same count.
    s.Va5 = 1 + number % 3;
    FixedRoughness host;
    // Flow state first, then pressure loss, in the same order as oneAfterTheOther calculates each
    // point.
    CalcFlowState(s);
    CalcPressureLoss(host, s);
    if (s.CalculationAborted)
        return {};
    inputs.medium = gas ? QStringLiteral("Luft") : QStringLiteral("Wasser");
    inputs.liquid = !gas;
    inputs.flow = FormatDecimal(flow, 1);
    inputs.density = FormatDecimal(s.Dichte, 1);
    inputs.viscosity = FormatDecimal(s.Viskositaet, 1);
    inputs.group = e.group;
    inputs.type = e.type;
    inputs.count = QString::number(s.Va5);
    // The options of the extra window go before the element's own; an element with neither leaves
    // both texts unset. Odd numbers take the second option, even numbers the first, so both kinds
    // get into the table.
    if (OptionInExtraWindow(e.group, e.type)) {
        inputs.optionCaption = elementText(ExtraWindowOptionCaption);
        inputs.optionItem = elementText(number % 2 ? ExtraWindowOption2 : ExtraWindowOption1);
    } else if (*e.optionCaption) {
        inputs.optionCaption = elementText(e.optionCaption);
        inputs.optionItem = elementText(number % 2 ? e.option2 : e.option1);
    }
    inputs.roughness = QStringLiteral("0,1");
    return ResultColumnRows(number, inputs, s);
}

// Builds the table the curve reads: column 0 is a blank one in place of the captions, and the
// elements follow from column 1.
struct Project
{
    std::shared_ptr<std::vector<QStringList>> cols = std::make_shared<std::vector<QStringList>>();

    Project() { cols->push_back(QStringList(ResultRow::Count)); }
    void add(const QStringList &col) { cols->push_back(col); }
    CurveTable view() const
    {
        // The view gets its own copy of the columns, held by the lambda, so columns added later do
        // not show in it and it does not depend on the Project staying alive. A blank last column
        // is appended: three elements give a colCount of 5, with the elements in columns 1 to 3.
        auto all = std::make_shared<std::vector<QStringList>>(*cols);
        all->push_back(QStringList(ResultRow::Count));
        return {[all](int c, int r) { return all->at(std::size_t(c)).at(r); }, int(all->size())};
    }
};

// Every element of the catalogue that can be calculated at `flow` with its default values,
// `rounds` times over.
Project everyElement(double flow, bool gas, int rounds)
{
    Project p;
    // Counts only the columns taken in, so the numbers have no gaps where an element was left out.
    // It runs on through the rounds, so an element can meet another count and option the next
    // time.
    int number = 1;
    for (int r = 0; r < rounds; ++r) {
        for (const ElementSpec &e : ElementTable) {
            const QStringList col = defaultColumn(e, flow, gas, number);
            if (!col.isEmpty()) {
                p.add(col);
                ++number;
            }
        }
    }
    return p;
}

// The run as it was: one state through every column, each over all flows, texts written.
CurveRun oneAfterTheOther(const CurveTable &table, const QList<double> &flows, CalcState &s)
{
    QuietEngineHost host;
    CurveRun run;
    run.points = CurvePoints(flows.size());
    // Kept because each loaded column puts its own group and type into the state.
    const int savedGroup = s.ElementGroup;
    const int savedType = s.ElementType;
    s.CharacteristicRunning = true;
    // Ends the run early: the points summed so far are dropped, since they hold only part of the
    // elements, and the state gets its group, type and flags back. It returns the run so that the
    // caller can leave in one statement.
    const auto stop = [&](CurveRun::Status status, const QString &name) {
        run.status = status;
        run.elementName = name;
        run.points.clear();
        s.ElementGroup = savedGroup;
        s.ElementType = savedType;
        s.CharacteristicRunning = false;
        s.CalculationAborted = false;
        s.CharacteristicGasError = false;
        return run;
    };
    // Leaves out the first column and the blank last one.
    for (int c = 1; c <= table.colCount - 2; ++c) {
        EXPECT_TRUE(LoadCurveColumn(table, c, s));
        // Read after loading, because the column decides group and type.
        const QString name = elementText(ElementNames[s.ElementGroup][s.ElementType]);
        for (int k = 0; k < flows.size(); ++k) {
            s.Volumenstrom = flows[k];
            // At zero flow only height differences are calculated; any other element adds 0 bar
            // there.
            if (s.Volumenstrom != 0 || IsHeightDifference(s.ElementGroup, s.ElementType)) {
                s.CalculationAborted = false;
                CalcFlowState(s);
                CalcPressureLoss(host, s);
                // The order decides the status: a gas error goes before an abort, and an abort
                // with a refusal text before one without, which counts as laminar.
                if (s.CharacteristicGasError)
                    return stop(CurveRun::Status::GasTooLarge, name);
                if (s.CalculationAborted && !s.RefusalMessage.isEmpty())
                    return stop(CurveRun::Status::Refused, name);
                if (s.CalculationAborted)
                    return stop(CurveRun::Status::Laminar, name);
            } else {
                s.Dp_bar = 0;
            }
            // Each point sums its elements in column order. Floating-point addition depends on the
            // order, so another order could change the last bits and fail the comparison.
            run.points[k].PressureLoss += s.Dp_bar;
            run.points[k].Flow = s.Volumenstrom;
        }
    }
    s.ElementGroup = savedGroup;
    s.ElementType = savedType;
    s.CharacteristicRunning = false;
    return run;
}

// Gives n flows with both ends included, so n must be at least 2. From 20 to 200 in 5 points the
// step is 45: 20, 65, 110, 155, 200. Steps are added up, so the last flow may miss the end by a
// rounding error.
QList<double> flowsFrom(double from, double to, int n)
{
    QList<double> flows;
    const double step = (to - from) / (n - 1);
    double q = from;
    for (int k = 0; k < n; ++k, q += step)
        flows << q;
    return flows;
}

// Stricter than ==, which takes 0.0 and -0.0 as equal; a NaN matches another NaN of the same bits.
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct Case
{
    const char *what;
    bool gas;
    double from, to; // m³/h
    int points;
    int rounds; // the catalogue this many times over
};

class SystemCurveThreads : public testing::TestWithParam<Case>
{
};

TEST_P(SystemCurveThreads, PointsAndStateAsOneRunThroughTheTable)
{
    const Case c = GetParam();
    // Elements are picked by whether they can be calculated at the middle of the range, 110 for 20
    // to 200. One of them may still stop the run at another flow.
    const Project project = everyElement((c.from + c.to) / 2, c.gas, c.rounds);
    const CurveTable table = project.view();
    // Makes sure that the table holds at least 19 elements besides its two blank columns; a nearly
    // empty one would prove little.
    ASSERT_GT(table.colCount, 20);
    const QList<double> flows = flowsFrom(c.from, c.to, c.points);

    // Each run starts from an equal, separate state, so the two can be compared field by field at
    // the end.
    CalcState before = medium(c.gas);
    const CurveRun expected = oneAfterTheOther(table, flows, before);
    CalcState after = medium(c.gas);
    QuietEngineHost host;
    CurveProgress progress;
    const CurveRun run = CalculateCurveAt(table, flows, host, after, &progress);

    ASSERT_EQ(int(run.status), int(expected.status)) << run.message.toStdString();
    EXPECT_EQ(run.elementName, expected.elementName);
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(run.points.size(), expected.points.size());
    for (int k = 0; k < run.points.size(); ++k) {
        EXPECT_TRUE(sameBits(run.points[k].Flow, expected.points[k].Flow)) << k;
        EXPECT_TRUE(sameBits(run.points[k].PressureLoss, expected.points[k].PressureLoss))
            << k << ": " << run.points[k].PressureLoss << " against " << expected.points[k].PressureLoss;
    }
    // The count of finished points is only compared for a complete run.
    if (run.status == CurveRun::Status::Done) {
        EXPECT_EQ(progress.donePoints.load(), c.points);
    }
    // The numbers of the last element and flow, as the run left them.
    for (const auto field :
         {&CalcState::Va1, &CalcState::Va2, &CalcState::Va3, &CalcState::Va4, &CalcState::Va5,
          &CalcState::Zeta, &CalcState::Rauhigkeit, &CalcState::Volumenstrom, &CalcState::Dp_bar,
          &CalcState::Geschwindigkeit, &CalcState::Reynolds})
        EXPECT_TRUE(sameBits(after.*field, before.*field)) << after.*field << " against " << before.*field;
    EXPECT_EQ(after.ElementGroup, 5);
    EXPECT_EQ(after.ElementType, 2);
    EXPECT_FALSE(after.CharacteristicRunning);
    EXPECT_TRUE(after.ResultTexts);
}

// Enough columns and points for the threads, and a few for one thread alone; a range that
// starts at 0 (only height differences calculated there); a gas; a range down into laminar flow,
// where an element stops the run.
INSTANTIATE_TEST_SUITE_P(Tables, SystemCurveThreads,
                         testing::Values(Case{"water", false, 20, 200, 200, 3},
                                         Case{"water few", false, 20, 200, 5, 1},
                                         Case{"from zero", false, 0, 150, 120, 2},
                                         Case{"air", true, 50, 400, 150, 2},
                                         Case{"laminar", false, 0.05, 100, 300, 2}),
                         [](const testing::TestParamInfo<Case> &info) {
                             // Test names may hold only letters, digits and underscores, so "water
                             // few" becomes "water_few".
                             std::string name = info.param.what;
                             for (char &ch : name)
                                 if (ch == ' ')
                                     ch = '_';
                             return name;
                         });

TEST(SystemCurveThreadsStop, ACancelledRunHasNoPoints)
{
    const Project project = everyElement(100, false, 2);
    CalcState s = medium(false);
    QuietEngineHost host;
    CurveProgress progress;
    // Set before the call, so the run starts already cancelled.
    progress.cancel = true;
    const CurveRun run = CalculateCurveAt(project.view(), flowsFrom(20, 200, 500), host, s, &progress);
    EXPECT_EQ(run.status, CurveRun::Status::Cancelled);
    EXPECT_TRUE(run.points.isEmpty());
    EXPECT_TRUE(run.message.isEmpty());
    EXPECT_EQ(s.ElementGroup, 5);
    EXPECT_FALSE(s.CharacteristicRunning);
}

TEST(SystemCurveThreadsStop, NoTextIsWritten)
{
    const Project project = everyElement(100, false, 1);
    CalcState s = medium(false);
    // Marker texts: a run that wrote its results into the state would replace them.
    s.DpBarText = QStringLiteral("vorher");
    s.ZetaText = QStringLiteral("vorher");
    QuietEngineHost host;
    const CurveRun run = CalculateCurveAt(project.view(), flowsFrom(20, 200, 200), host, s);
    // A run that stopped early would say nothing about the texts, so it has to be complete.
    ASSERT_EQ(run.status, CurveRun::Status::Done);
    EXPECT_EQ(s.DpBarText, QStringLiteral("vorher"));
    EXPECT_EQ(s.ZetaText, QStringLiteral("vorher"));
}

} // namespace
