// Speed of the system curve and the pump's operating point on projects of 100, 1,000 and 10,000
// columns: water through a repeating run of a 50-mm pipe, a circular bend, another pipe and a
// rectangular bend, as the calculate command writes them, at 20 and 200 points from 1 to 10 m³/h.
//
// The counter "per_column_point" divides the time by columns × points; "evaluations" counts the
// engine runs over the whole table that the operating point needed beyond the curve's points.
#include "catalog/ElementCatalog.h"
#include "curves/PumpCurve.h"
#include "curves/SystemCurve.h"
#include "engine/CalcState.h"
#include "engine/FlowState.h"
#include "engine/NumberText.h"
#include "engine/PressureLoss.h"
#include "model/ResultColumn.h"

#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace {

// Stands in for the user, who would otherwise be asked for the roughness. The 0.1 must match the
// text "0,1" that calculatedColumn writes into the column.
class Roughness : public EngineHost
{
public:
    std::optional<double> askRoughness() override { return 0.1; }
    void showMessage(EngineMessageKind, const QString &) override { }
};

// The starting state for columns and curves alike. Density and viscosity appear again as text in
// calculatedColumn, and the density once more in BM_OperatingPoint; change them together.
CalcState water()
{
    CalcState s;
    s.Dichte = 998.2;
    s.Viskositaet = 1002;
    s.Volumenstrom = 5;
    return s;
}

// The four values go to Va1 to Va4 in this order; a 0 is written to the table as an empty field.
struct Element
{
    int group;
    int type;
    std::array<double, 4> values;
};

// Runs the engine once for the element, flow state first and then pressure loss on the same state,
// and hands the result to ResultColumnRows together with the inputs as text.
QStringList calculatedColumn(int number, const Element &in)
{
    CalcState s = water();
    s.ElementGroup = in.group;
    s.ElementType = in.type;
    s.Va1 = in.values[0];
    s.Va2 = in.values[1];
    s.Va3 = in.values[2];
    s.Va4 = in.values[3];
    s.Va5 = 1;
    Roughness host;
    CalcFlowState(s);
    CalcPressureLoss(host, s);
    // The entry is used below without a null check, so group and type must be a pair from the
    // catalog. project() passes 1/1, 4/1 and 4/4.
    const ElementSpec *e = FindElement(in.group, in.type);
    ColumnInputs inputs;
    inputs.medium = QStringLiteral("Wasser");
    inputs.flow = QStringLiteral("5");
    inputs.density = QStringLiteral("998,2");
    inputs.viscosity = QStringLiteral("1002");
    inputs.group = in.group;
    inputs.type = in.type;
    inputs.count = QStringLiteral("1");
    for (int k = 0; k < 4; ++k) {
        inputs.captions[k] = elementText(e->fields[k].caption);
        // The values {50, 200, 10, 0} fill three fields and leave the fourth empty.
        inputs.values[k] = in.values[k] != 0 ? FormatLarge(in.values[k], 1, true) : QString();
    }
    // An option from the extra window takes precedence over the element's own option, which is
    // written only if its caption is not an empty string.
    if (OptionInExtraWindow(in.group, in.type)) {
        inputs.optionCaption = elementText(ExtraWindowOptionCaption);
        inputs.optionItem = elementText(ExtraWindowOption1);
    } else if (*e->optionCaption) {
        inputs.optionCaption = elementText(e->optionCaption);
        inputs.optionItem = elementText(e->option1);
    }
    inputs.roughness = QStringLiteral("0,1");
    return ResultColumnRows(number, inputs, s);
}

// The caption column, `columns` element columns and the empty last one.
std::shared_ptr<const std::vector<QStringList>> project(int columns)
{
    // Kept for the whole run, so both benchmarks share one project per column count and a large
    // one is calculated once. A new slot holds a null pointer until its project is finished.
    static std::map<int, std::shared_ptr<const std::vector<QStringList>>> made;
    auto &slot = made[columns];
    if (slot)
        return slot;
    auto cols = std::make_shared<std::vector<QStringList>>();
    // With the captions at index 0, element c stands at index c. A project of 100 columns
    // therefore has 102 entries.
    cols->push_back(QStringList(ResultRow::Count));
    for (int c = 1; c <= columns; ++c) {
        Element e;
        switch (c % 4) {
        case 1:
            // The second value varies with the column: 6 for column 1, 42 for column 37, and 6
            // again for column 41.
            e = {1, 1, {50, double(5 + c % 40), 0, 0}};
            break;
        case 2:
            e = {4, 1, {50, 200, 10, 0}};
            break;
        case 3:
            e = {1, 1, {50, 2.5, 0, 0}};
            break;
        default:
            e = {4, 4, {50, 20, 100, 7}};
            break;
        }
        cols->push_back(calculatedColumn(c, e));
    }
    cols->push_back(QStringList(ResultRow::Count));
    slot = cols;
    return slot;
}

// The lambda holds its own shared pointer, so the columns live as long as a copy of the table
// does. The size passed on includes the caption column and the empty last one.
CurveTable view(const std::shared_ptr<const std::vector<QStringList>> &cols)
{
    return {[cols](int c, int r) { return cols->at(c).at(r); }, int(cols->size())};
}

void BM_SystemCurve(benchmark::State &state)
{
    const int columns = int(state.range(0));
    const int points = int(state.range(1));
    const CurveTable table = view(project(columns));
    QuietEngineHost host;
    for (auto _ : state) {
        // A fresh state for each run, so that no run starts from values the previous one left.
        CalcState s = water();
        const CurveRun run = CalculateCurvePoints(table, 1, 10, points, host, s);
        if (run.status != CurveRun::Status::Done)
            state.SkipWithError("the curve stopped");
        benchmark::DoNotOptimize(run.maxLoss);
    }
    // As an inverted rate this gives seconds per column and point: 1,000 columns at 20 points
    // count as 20,000 units per pass.
    state.counters["per_column_point"] = benchmark::Counter(double(state.iterations()) * columns * points,
                                                            benchmark::Counter::kIsRate
                                                                | benchmark::Counter::kInvert);
}

// Makes six runs; the first argument is read back as the columns, the second as the points.
void curveSizes(benchmark::internal::Benchmark *b)
{
    for (const int columns : {100, 1000, 10000})
        for (const int points : {20, 200})
            b->Args({columns, points});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

// The pump meets the system at 5.5 m³/h: heads H0 · (1 − (Q / 11)²) at 0, 5 and 10 m³/h with H0
// chosen so that the pump's pressure there equals the system's loss.
void BM_OperatingPoint(benchmark::State &state)
{
    const int columns = int(state.range(0));
    const CurveTable table = view(project(columns));
    QuietEngineHost host;
    CalcState s = water();
    const CurveRun curve = CalculateCurvePoints(table, 1, 10, 20, host, s);
    CalcState probe = water();
    const CurveRun at = CalculateCurveAt(table, {5.5}, host, probe);
    // The factor 1e5 / (density · gravity) turns the loss in bar into a head in metres. At 5.5
    // m³/h the pump curve has fallen to 1 − (5.5 / 11)² = 0.75 of H0, hence the division by 0.75.
    const double h0 = at.points.first().PressureLoss * 1e5 / (998.2 * PumpGravity) / 0.75;
    PumpPoints pumpPoints;
    // The heads come to 1, about 0.79 and about 0.17 times H0.
    for (const double q : {0.0, 5.0, 10.0})
        pumpPoints << PumpPoint{q, h0 * (1 - (q / 11) * (q / 11))};
    const std::optional<PumpFit> fit = FitPumpCurve(pumpPoints);
    if (!fit || curve.status != CurveRun::Status::Done) {
        state.SkipWithError("no pump curve");
        return;
    }
    double evaluations = 0;
    for (auto _ : state) {
        CalcState run = water();
        int count = 0;
        const SystemLossFunction engine = EngineSystemLoss(table, host, run);
        // Wraps the engine to count its runs. It refers to count and engine of this pass, so it
        // must not be kept beyond it.
        const SystemLossFunction counted = [&](double flow, QString &error) {
            ++count;
            return engine(flow, error);
        };
        // The curve's points were calculated before the loop, so the time covers just the search
        // and the engine runs it asks for.
        const OperatingPoint point = FindOperatingPoint(*fit, 998.2, curve.points, counted);
        if (point.status != OperatingPoint::Status::Found)
            state.SkipWithError("no operating point");
        benchmark::DoNotOptimize(point.flow);
        // The count of the last pass, not a sum; every pass starts from the same inputs.
        evaluations = count;
    }
    state.counters["evaluations"] = evaluations;
}

} // namespace

BENCHMARK(BM_SystemCurve)->Apply(curveSizes);
// The argument is the number of columns; the curve handed to the search has 20 points in all three
// runs.
BENCHMARK(BM_OperatingPoint)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
