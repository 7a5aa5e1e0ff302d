// The system curve through the table's own point: elements with an option have their loss
// coefficient determined again from the column's values and option, not read back from its
// rounded text, so that at the project's flow the curve gives the table's sum.
#include "curves/PumpCurve.h"
#include "curves/SystemCurve.h"

#include "catalog/ElementCatalog.h"
#include "engine/FlowState.h"
#include "engine/NumberText.h"
#include "engine/PressureLoss.h"
#include "model/ResultColumn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Answers the roughness dialog with one roughness and shows nothing.
class RoughnessHost : public EngineHost
{
public:
    RoughnessHost(CalcState &state, double roughness)
        : m_state(state),
          m_roughness(roughness)
    {
    }
    std::optional<double> askRoughness() override { return m_roughness; }
    void showMessage(EngineMessageKind, const QString &text) override { messages << text; }
    QStringList messages;

private:
    CalcState &m_state;
    double m_roughness;
};

struct ElementInput
{
    int group, type;
    std::vector<double> values; // Va1 ..
    int option;                 // 0: the first item
};

constexpr double ProjectFlow = 20; // m³/h
const QString RoughnessText = QStringLiteral("0,1");

CalcState water(double flow)
{
    CalcState s;
    s.Volumenstrom = flow;
    s.Dichte = 998.2;
    s.Viskositaet = 1002;
    s.ElementGroup = 5;
    s.ElementType = 2;
    return s;
}

// Calculates one element as the calculate command does; `column` (if given) receives the rows the
// calculation writes.
double Calculated(const ElementInput &in, double flow, QStringList *column = nullptr)
{
    CalcState s = water(flow);
    s.ElementGroup = in.group;
    s.ElementType = in.type;
    double *fields[] = {&s.Va1, &s.Va2, &s.Va3, &s.Va4};
    for (std::size_t k = 0; k < in.values.size(); ++k)
        *fields[k] = in.values[k];
    s.Va5 = 1;
    s.OptionChoice = in.option;
    RoughnessHost host(s, 0.1);
    CalcFlowState(s);
    CalcPressureLoss(host, s);
    EXPECT_FALSE(s.CalculationAborted);
    EXPECT_TRUE(host.messages.isEmpty());
    if (column) {
        const ElementSpec *e = FindElement(in.group, in.type);
        ColumnInputs inputs;
        inputs.medium = QStringLiteral("Wasser");
        inputs.flow = FormatDecimal(flow, 1);
        inputs.density = QStringLiteral("998,2");
        inputs.viscosity = QStringLiteral("1002");
        inputs.group = in.group;
        inputs.type = in.type;
        inputs.count = QStringLiteral("1");
        for (int k = 0; k < 4; ++k) {
            inputs.captions[k] = elementText(e->fields[k].caption);
            inputs.values[k] = std::size_t(k) < in.values.size() ? FormatLarge(in.values[k], 0, true)
                                                                 : QString();
        }
        if (OptionInExtraWindow(in.group, in.type)) {
            inputs.optionCaption = elementText(ExtraWindowOptionCaption);
            inputs.optionItem = elementText(in.option == 0 ? ExtraWindowOption1 : ExtraWindowOption2);
        } else {
            inputs.optionCaption = elementText(e->optionCaption);
            inputs.optionItem = elementText(in.option == 0 ? e->option1 : e->option2);
        }
        inputs.roughness = RoughnessText;
        *column = ResultColumnRows(1, inputs, s);
    }
    return s.Dp_bar;
}

// A rectangular bend 50 × 20 mm, R 100 mm, 7 degrees, smooth: ζ = 0.4 · 0.0933 · 0.1175 ≈ 0.0044;
// a smooth circular bend 50 mm, R 200 mm, 10 degrees: ζ = 0.1333 · 0.11 ≈ 0.0147; 1 m of 50 mm pipe.
const std::vector<ElementInput> Project = {
    {4, 4, {50, 20, 100, 7}, 0},
    {4, 1, {50, 200, 10}, 0},
    {1, 1, {50, 1}, 0},
};

class ProjectTable
{
public:
    ProjectTable()
    {
        m_cols.push_back(QStringList(ResultRow::Count));
        for (const ElementInput &in : Project) {
            QStringList column;
            Calculated(in, ProjectFlow, &column);
            m_cols.push_back(column);
        }
    }
    const QStringList &column(int col) const { return m_cols.at(col); }
    // The total the results window shows: the sum of the mbar texts, in bar.
    double sum() const
    {
        double total = 0;
        for (std::size_t c = 1; c < m_cols.size(); ++c)
            total += TextToReal(m_cols[c].at(ResultRow::DpMbar));
        return total / 1000;
    }
    CurveTable view() const
    {
        std::vector<QStringList> cols = m_cols;
        cols.push_back(QStringList(ResultRow::Count));
        return {[cols](int c, int r) { return cols.at(c).at(r); }, int(cols.size())};
    }

private:
    std::vector<QStringList> m_cols;
};

class SystemCurveOptionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        s = water(1);
        InputsValid = true;
    }
    CalcState s;
    QuietEngineHost host;
};

TEST_F(SystemCurveOptionTest, TheFixtureShowsTheRoundedTexts)
{
    const ProjectTable table;
    EXPECT_EQ(table.column(1).at(ResultRow::Zeta), QStringLiteral("0,00"));
    EXPECT_EQ(table.column(1).at(ResultRow::Option), QStringLiteral("Die Rohroberfläche ist: glatt"));
    EXPECT_EQ(table.column(2).at(ResultRow::Zeta), QStringLiteral("0,01"));
    EXPECT_EQ(table.column(3).at(ResultRow::Zeta), QStringLiteral("0,5"));

    ASSERT_TRUE(LoadCurveColumn(table.view(), 1, s));
    EXPECT_NEAR(s.Zeta, 0.4 * (0.4 * 7 / 30) * (0.14 - 0.03 * 0.75), 1e-15);
    EXPECT_NEAR(s.Zeta, 0.0044, 0.0001);
    ASSERT_TRUE(LoadCurveColumn(table.view(), 2, s));
    EXPECT_NEAR(s.Zeta, (0.4 / 3) * 0.11, 1e-15);
    // A column without an option keeps the text of row 20.
    ASSERT_TRUE(LoadCurveColumn(table.view(), 3, s));
    EXPECT_DOUBLE_EQ(s.Zeta, 0.5);
}

TEST_F(SystemCurveOptionTest, CurveAtTheProjectFlowGivesTheTablesSum)
{
    const ProjectTable table;
    const CurveRun run = CalculateCurvePoints(table.view(), 10, 30, 3, host, s);
    ASSERT_EQ(run.status, CurveRun::Status::Done) << run.message.toStdString();
    ASSERT_EQ(run.points.size(), 3);
    EXPECT_DOUBLE_EQ(run.points[1].Flow, ProjectFlow);
    EXPECT_NEAR(run.points[1].PressureLoss, table.sum(), 0.001 * table.sum());
    // At every flow the curve is the sum of the elements calculated alone.
    for (const TALKL_Datensatz_Object &p : run.points) {
        double alone = 0;
        for (const ElementInput &in : Project)
            alone += Calculated(in, p.Flow);
        EXPECT_NEAR(p.PressureLoss, alone, 1e-12 * alone) << p.Flow;
    }
}

// The option named in row 12 decides, also when the main window shows the other one.
TEST_F(SystemCurveOptionTest, OptionOfTheColumnDecides)
{
    const ElementInput cases[] = {
        {2, 1, {50}, 1},      {2, 4, {50}, 0}, {4, 1, {50, 120, 45}, 1}, {4, 4, {40, 80, 120, 60}, 1},
        {4, 5, {50, 30}, 1},  {6, 2, {50}, 1}, {7, 1, {50}, 1},          {9, 3, {100, 65}, 0},
        {9, 3, {100, 65}, 1},
    };
    for (const ElementInput &in : cases) {
        QStringList rows;
        const double loss = Calculated(in, ProjectFlow, &rows);
        std::vector<QStringList> cols = {QStringList(ResultRow::Count), rows, QStringList(ResultRow::Count)};
        const CurveTable view{[cols](int c, int r) { return cols.at(c).at(r); }, 3};
        s.OptionChoice = 1 - in.option;
        const CurveRun run = CalculateCurveAt(view, {ProjectFlow}, host, s);
        ASSERT_EQ(run.status, CurveRun::Status::Done) << in.group << "/" << in.type;
        EXPECT_NEAR(run.points[0].PressureLoss, loss, 1e-12 * loss)
            << in.group << "/" << in.type << " option " << in.option;
    }
}

TEST_F(SystemCurveOptionTest, OperatingPointLiesOnTheTablesCurve)
{
    const ProjectTable table;
    const CurveTable view = table.view();
    const CurveRun run = CalculateCurvePoints(view, 5, 30, 11, host, s);
    ASSERT_EQ(run.status, CurveRun::Status::Done) << run.message.toStdString();
    // A small pump whose curve meets the system's near the project's flow.
    const std::optional<PumpFit> fit = FitPumpCurve({{0, 0.40}, {15, 0.32}, {30, 0.0}});
    ASSERT_TRUE(fit);
    const OperatingPoint point = FindOperatingPoint(*fit, 998.2, run.points, EngineSystemLoss(view, host, s));
    ASSERT_EQ(point.status, OperatingPoint::Status::Found);
    EXPECT_GT(point.flow, 15);
    EXPECT_LT(point.flow, 25);
    double alone = 0;
    for (const ElementInput &in : Project)
        alone += Calculated(in, point.flow);
    EXPECT_NEAR(point.lossBar, alone, 1e-9 * alone);
    EXPECT_NEAR(HeadToBar(fit->head(point.flow), 998.2), alone, 1e-7 * alone);
}

} // namespace
