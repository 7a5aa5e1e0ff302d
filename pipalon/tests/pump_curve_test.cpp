// The pump characteristic: its points and their faults, the fitted parabola, the operating point
// against a hand calculation, the file beside the project, the copied and exported values.
#include "curves/PumpCurve.h"

#include "engine/NumberText.h"
#include "engine/PressureLoss.h"
#include "support/ShortWrite.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Fits a parabola to the points of a pump, finds where it meets the pressure loss of a pipe
// system, and checks the pump's side file and the copied and exported values. Points come from
// text rows or a file, FitPumpCurve turns them into a PumpFit, and FindOperatingPoint compares
// that with curve points calculated by the engine. The small table class builds the element
// columns which the engine reads, so that results can be set against a hand calculation or a plain
// bisection. The file tests work in temporary folders. ProjectPump() is shared by the whole
// program, so the tests that fill it clear it at their end.
class Table
{
public:
    // The table opens with an empty column at index 0, so the first element added gets index 1.
    Table() { m_cols.push_back(QStringList(25)); }
    // Appends one element: its name with "/1" in row 7, up to four values in rows 8 to 11, the
    // loss coefficient in row 20. Missing values become a blank, so an element with two values has
    // blanks in rows 10 and 11; a fifth value would be dropped. Returns the table so that calls
    // can be chained.
    Table &add(const QString &element, const QStringList &values, const QString &zeta = QString())
    {
        QStringList col(25);
        col[7] = element + QStringLiteral("/1");
        for (int k = 0; k < 4; ++k)
            col[8 + k] = k < values.size() ? values[k] : QStringLiteral(" ");
        col[20] = zeta;
        m_cols.push_back(col);
        return *this;
    }
    // Closes the table with another empty column; one element thus gives three columns. The
    // function in the result holds its own copy of the cells, so the view stays valid when the
    // Table changes or ends. Cells are asked for by column first, then row.
    CurveTable view() const
    {
        std::vector<QStringList> cols = m_cols;
        cols.push_back(QStringList(25));
        return {[cols](int c, int r) { return cols.at(c).at(r); }, int(cols.size())};
    }

private:
    std::vector<QStringList> m_cols;
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A missing file gives a text that no test writes, so it cannot be mistaken for an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Returns void because ASSERT_TRUE needs that. A failed assertion leaves only this helper; the
// calling test is marked as failed but goes on.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

PumpPoints threePoints()
{
    // H = 40 - 0,001 * Q²
    return {{0, 40}, {100, 30}, {200, 0}};
}

} // namespace

TEST(PumpFit, ThroughThreePointsExactly)
{
    // Three points with different flows determine a parabola completely, so the fit must pass
    // through them and not merely near them.
    const PumpPoints points{{2, 31}, {7.5, 27.25}, {12, 18}};
    QString error;
    const std::optional<PumpFit> fit = FitPumpCurve(points, &error);
    ASSERT_TRUE(fit) << error.toStdString();
    for (const PumpPoint &p : points)
        EXPECT_NEAR(fit->head(p.flow), p.head, 1e-12);
    // H = 32 - 0,1 Q - 0,2 Q² ... checked through the coefficients as well.
    const double a = fit->a(), b = fit->b(), c = fit->c();
    // head() and the coefficients have to describe the same curve, with a the constant, b the
    // linear and c the quadratic part.
    for (const PumpPoint &p : points)
        EXPECT_NEAR(a + b * p.flow + c * p.flow * p.flow, p.head, 1e-9);
}

TEST(PumpFit, FivePointsByLeastSquares)
{
    // Heads of H = 50 - 0,01 Q² disturbed by +0,5, -0,5, 0, -0,5, +0,5 at Q = 0, 10, 20, 30, 40.
    // By hand, in t = (Q - 20) / 20 = -1, -0,5, 0, 0,5, 1: n = 5, St = St³ = 0, St² = 2,5,
    // St⁴ = 2,125; the disturbance d adds
    // Sd = 0, Sdt = 0, Sdt² = 0,5 - 0,125 + 0 - 0,125 + 0,5 = 0,75.
    // [5 2,5; 2,5 2,125] [da; dg] = [0; 0,75] -> dg = 0,75 / (2,125 - 1,25) = 6/7, da = -3/7.
    const PumpPoints points{{0, 50.5}, {10, 48.5}, {20, 46}, {30, 40.5}, {40, 34.5}};
    const std::optional<PumpFit> fit = FitPumpCurve(points);
    ASSERT_TRUE(fit);
    // The undisturbed curve plus the correction worked out above. At Q = 0, where t is -1, this is
    // 50 - 3/7 + 6/7 = 50,43 and not the given 50,5: with five points the fit runs between them.
    const auto exact = [](double q) {
        const double t = (q - 20) / 20;
        return 50 - 0.01 * q * q + (-3.0 / 7.0) + (6.0 / 7.0) * t * t;
    };
    // Flows between the points, 5 and 13, are checked along with flows of given points, since the
    // whole curve must agree.
    for (double q : {0.0, 5.0, 13.0, 20.0, 40.0})
        EXPECT_NEAR(fit->head(q), exact(q), 1e-10) << q;
    // The correction's t² is (Q - 20)² / 400. Multiplied out, it adds 6/7 / 400 = 0,00214 to the
    // factor of Q², giving -0,00786, and a linear part of -0,0857, although the undisturbed curve
    // has none.
    EXPECT_NEAR(fit->c(), -0.01 + (6.0 / 7.0) / 400, 1e-12);
    EXPECT_NEAR(fit->b(), -2 * (6.0 / 7.0) * 20 / 400, 1e-12);
}

TEST(PumpFit, LargeFlowsCloseTogetherStayAccurate)
{
    // Around 1e6 m³/h the plain normal equations in Q lose every digit; centred they do not.
    const PumpPoints points{{1e6, 30}, {1e6 + 1, 29}, {1e6 + 2, 26}};
    const std::optional<PumpFit> fit = FitPumpCurve(points);
    ASSERT_TRUE(fit);
    // The heads are 30 - (Q - 1e6)². An accuracy of 1e-9 cannot be had from a + b Q + c Q² here:
    // the last term is about 1e12, where neighbouring doubles lie some 0,0001 apart. So head() has
    // to work with centred flows.
    for (const PumpPoint &p : points)
        EXPECT_NEAR(fit->head(p.flow), p.head, 1e-9);
}

TEST(PumpFit, FlowsTooCloseAreRefused)
{
    // Two flows a billionth apart at the end of a wide range: a parabola through them would be
    // steeper than anything a pump does, and its system is singular in the precision at hand.
    QString error;
    // The last two flows are still different numbers, since doubles near 1e6 lie about 1e-10
    // apart. A check that flows increase would let them pass; the refusal has to come from the fit
    // itself.
    EXPECT_FALSE(FitPumpCurve({{0, 30}, {1e6, 20}, {1e6 + 1e-9, 10}}, &error));
    EXPECT_EQ(error,
              QStringLiteral("Durch diese Punkte läßt sich keine Pumpenkennlinie legen: die Volumenströme "
                             "liegen zu dicht beieinander.\nBitte geben Sie deutlicher verschiedene "
                             "Volumenströme ein!"));
}

TEST(PumpPointsCheck, FaultsAreNamed)
{
    struct Case
    {
        const char *name;
        QList<std::pair<QString, QString>> rows;
        QString message;
        // The faulty field as indices from 0: the row, then column 0 for the flow or 1 for the
        // head. The messages count points from 1, so "Punkt 2" belongs to row 1. Both are -1 if
        // there is no fault or it concerns no single field.
        int row;
        int column;
    };
    // Expected for the case with a blank row between two points: the blank row is not counted, so
    // the message speaks of 2 points and not of 3.
    const QString few = QStringLiteral(
        "Die Pumpenkennlinie braucht mindestens 3 und höchstens 10 Punkte (eingegeben: 2)!");
    const std::vector<Case> cases = {
        {"no number",
         {{"0", "40"}, {"1O", "30"}, {"20", "10"}},
         QStringLiteral("Falsche Eingabe in Punkt 2, Feld \"Volumenstrom in m³/h\":\n\"1O\" ist keine Zahl!"),
         1,
         0},
        {"point instead of comma is read", {{"0", "40"}, {"10.5", "30"}, {"20", "10"}}, QString(), -1, -1},
        {"head missing",
         {{"0", "40"}, {"10", ""}, {"20", "10"}},
         QStringLiteral("In Punkt 2 fehlt der Wert \"Förderhöhe in m\"!"),
         1,
         1},
        {"two points", {{"0", "40"}, {"", ""}, {"20", "10"}}, few, -1, -1},
        {"flows not increasing",
         {{"0", "40"}, {"10", "30"}, {"10,0", "10"}},
         QStringLiteral(
             "Die Volumenströme müssen von Punkt zu Punkt zunehmen:\nPunkt 3 (10 m³/h) ist nicht größer "
             "als Punkt 2 (10 m³/h)!"),
         2,
         0},
        {"flows falling",
         {{"5", "40"}, {"1,5", "30"}, {"20", "10"}},
         QStringLiteral(
             "Die Volumenströme müssen von Punkt zu Punkt zunehmen:\nPunkt 2 (1,5 m³/h) ist nicht größer "
             "als Punkt 1 (5 m³/h)!"),
         1,
         0},
        {"negative head",
         {{"0", "40"}, {"10", "30"}, {"20", "-0,5"}},
         QStringLiteral("Die Förderhöhe in Punkt 3 darf nicht negativ sein!"),
         2,
         1},
        {"negative flow",
         {{"-1", "40"}, {"10", "30"}, {"20", "5"}},
         QStringLiteral("Der Volumenstrom in Punkt 1 darf nicht negativ sein!"),
         0,
         0},
        {"beyond the range of numbers",
         {{"0", "40"}, {"10", "1e999"}, {"20", "5"}},
         QStringLiteral("Falsche Eingabe in Punkt 2, Feld \"Förderhöhe in m\":\n\"1e999\" ist keine Zahl!"),
         1,
         1},
        {"blank rows between are skipped",
         {{"0", "40"}, {" ", ""}, {"10", "30"}, {"20", "5"}},
         QString(),
         -1,
         -1},
    };
    for (const Case &c : cases) {
        QString error;
        // Start values that are no valid answer, so a position that ReadPumpRows failed to set,
        // even the -1 for "no field", would be noticed.
        int row = -2, column = -2;
        const std::optional<PumpPoints> points = ReadPumpRows(c.rows, error, row, column);
        // An empty message in the table stands for rows that must be accepted: points are returned
        // exactly when no error text is expected.
        EXPECT_EQ(points.has_value(), c.message.isEmpty()) << c.name;
        EXPECT_EQ(error, c.message) << c.name;
        EXPECT_EQ(row, c.row) << c.name;
        EXPECT_EQ(column, c.column) << c.name;
    }
    // Eleven points with rising flows and a constant positive head, so that nothing but their
    // number can be refused.
    QList<std::pair<QString, QString>> eleven;
    for (int i = 0; i < 11; ++i)
        eleven << std::pair{QString::number(i), QStringLiteral("10")};
    QString error;
    int row, column;
    EXPECT_FALSE(ReadPumpRows(eleven, error, row, column));
    EXPECT_EQ(
        error,
        QStringLiteral("Die Pumpenkennlinie braucht mindestens 3 und höchstens 10 Punkte (eingegeben: 11)!"));
}

// --- the operating point ---

class OperatingPointTest : public testing::Test
{
protected:
    // Each test starts from a fresh state with a density of 1000 kg/m³. InputsValid is no member
    // of the fixture, so its value would otherwise be whatever an earlier test left. The element
    // group is set to a known value that a test compares after the engine has run.
    void SetUp() override
    {
        s = CalcState{};
        s.Dichte = 1000;
        s.Viskositaet = 1000;
        s.ElementGroup = 5;
        s.ElementType = 2;
        InputsValid = true;
    }
    CalcState s;
    QuietEngineHost host;
};

TEST_F(OperatingPointTest, ZetaElementAgainstHandCalculation)
{
    // A loss coefficient of 2,5 in 100 mm: dp = K Q² with K = zeta * rho / 2 / (3600 A)² in Pa.
    // The pump H = 40 - 0,001 Q² gives rho g H; equal where Q² = rho g 40 / (K + rho g 0,001).
    // A height difference of 5 m adds rho g 5 to the system: Q² = rho g 35 / (K + rho g 0,001).
    struct Case
    {
        const char *name;
        double staticHead;
    };
    for (const Case c : {Case{"zeta only", 0}, Case{"zeta and height", 5}}) {
        Table t;
        t.add(QStringLiteral("Zeta-Wert"),
              {QStringLiteral("Elementdurchmesser D in mm: 100"), QStringLiteral("Zeta-Wert: 2,5")},
              QStringLiteral("2,50"));
        // The height difference is a second element in a column of its own; the engine must add
        // both losses along the table.
        if (c.staticHead > 0)
            t.add(QStringLiteral("Höhenunterschied"), {QStringLiteral("Höhendifferenz H in Meter: 5")});
        const CurveTable table = t.view();
        // Eleven flows from 20 to 220 are 20 apart. Both solutions lie within this range and below
        // 200, the pump's last flow.
        const CurveRun run = CalculateCurvePoints(table, 20, 220, 11, host, s);
        ASSERT_EQ(run.status, CurveRun::Status::Done) << c.name << run.message.toStdString();

        const double area = std::numbers::pi / 4 * 0.1 * 0.1;
        const double k = 2.5 * 1000 / 2 / std::pow(3600 * area, 2); // Pa per (m³/h)²
        const double rhoG = 1000 * 9.81;
        // With K = 1,564 and rho g 0,001 = 9,81 the first case gives Q² = 392400 / 11,374, so Q is
        // about 185,7 m³/h. The pump's head there is 5,5 m and the loss 0,54 bar. With 5 m of
        // height Q falls to about 173,7.
        const double q = std::sqrt(rhoG * (40 - c.staticHead) / (k + rhoG * 0.001));
        const double lossBar = (k * q * q + rhoG * c.staticHead) * 1e-5;

        const std::optional<PumpFit> fit = FitPumpCurve(threePoints());
        ASSERT_TRUE(fit);
        const OperatingPoint point = FindOperatingPoint(*fit, 1000, run.points,
                                                        EngineSystemLoss(table, host, s));
        ASSERT_EQ(point.status, OperatingPoint::Status::Found) << c.name;
        // The curve points are 20 m³/h apart, so this accuracy needs fresh runs of the engine
        // between them; a straight line between two points would not reach it.
        EXPECT_NEAR(point.flow, q, 1e-7 * q) << c.name;
        EXPECT_NEAR(point.head, 40 - 0.001 * q * q, 1e-7) << c.name;
        EXPECT_NEAR(point.lossBar, lossBar, 1e-9) << c.name;
        // The run must leave the caller's state usable: the flag for a running characteristic is
        // off again, and the element group is the one from SetUp.
        EXPECT_FALSE(s.CharacteristicRunning);
        EXPECT_EQ(s.ElementGroup, 5);
    }
}

// The search as it was: bisection from the first bracket on the curve's points until the bracket
// is narrower than 1e-10 relative; the midpoint, and the runs of the engine it took.
double bisected(const PumpFit &fit, double density, const CurvePoints &system,
                const SystemLossFunction &lossAt, int &runs)
{
    QString error;
    // Pump pressure minus system loss: positive where the pump is stronger. Each call is one run
    // of the engine and is counted. The loss is used without a check, so this helper is only for
    // systems which the engine can calculate.
    const auto diff = [&](double q) {
        ++runs;
        return HeadToBar(fit.head(q), density) - *lossAt(q, error);
    };
    // Looks for the bracket with the stored losses alone, which takes no engine run and so does
    // not count.
    for (int i = 1; i < system.size(); ++i) {
        const double d0 = HeadToBar(fit.head(system[i - 1].Flow), density) - system[i - 1].PressureLoss;
        const double d1 = HeadToBar(fit.head(system[i].Flow), density) - system[i].PressureLoss;
        // A difference of exactly zero counts as positive. Only a change between negative and not
        // negative marks a bracket, and the first one found is used.
        if ((d0 < 0) == (d1 < 0))
            continue;
        double a = system[i - 1].Flow, b = system[i].Flow, da = d0;
        // The width is measured against the flow, but against 1 for small flows, so the loop also
        // ends near zero. From 180 to 200 with the solution near 185,7 it must fall below 1,86e-8:
        // 20 / 2^30 is just above that, so 31 halvings are needed.
        while (b - a > 1e-10 * std::max(1.0, std::fabs(b))) {
            const double mid = a + (b - a) / 2;
            const double dm = diff(mid);
            // The half whose ends still differ in sign is kept. If the middle has the sign of the
            // left end, the crossing lies to the right and the left end moves up.
            if ((dm < 0) == (da < 0)) {
                a = mid;
                da = dm;
            } else {
                b = mid;
            }
        }
        return a + (b - a) / 2;
    }
    // No bracket. Flows here are not negative, so -1 cannot be a result, and the caller asserts a
    // value above 0.
    return -1;
}

TEST_F(OperatingPointTest, FewRunsOfTheEngineForTheBisectionsPoint)
{
    struct Case
    {
        const char *name;
        QStringList element; // name, values
        double from, to;     // m³/h
        int points;
        PumpPoints pump;
    };
    // The pipe is calculated with 3 points and with 200, so the search starts once from a bracket
    // 14,5 m³/h wide and once from one of about 0,15. The steep pump begins at zero flow.
    const QList<Case> cases = {
        {"zeta",
         {QStringLiteral("Zeta-Wert"), QStringLiteral("Elementdurchmesser D in mm: 100"),
          QStringLiteral("Zeta-Wert: 2,5")},
         20,
         220,
         11,
         threePoints()},
        {"pipe, few points",
         {QStringLiteral("kreisförmig"), QStringLiteral("Rohrdurchmesser D in mm: 50"),
          QStringLiteral("Rohrlänge L in Meter: 400")},
         1,
         30,
         3,
         {{0, 60}, {10, 55}, {30, 20}}},
        {"pipe, many points",
         {QStringLiteral("kreisförmig"), QStringLiteral("Rohrdurchmesser D in mm: 50"),
          QStringLiteral("Rohrlänge L in Meter: 400")},
         1,
         30,
         200,
         {{0, 60}, {10, 55}, {30, 20}}},
        {"pipe, steep pump",
         {QStringLiteral("kreisförmig"), QStringLiteral("Rohrdurchmesser D in mm: 80"),
          QStringLiteral("Rohrlänge L in Meter: 50")},
         0,
         100,
         20,
         {{0, 200}, {50, 100}, {100, 1}}},
    };
    for (const Case &c : cases) {
        Table t;
        t.add(c.element[0], c.element.mid(1), QStringLiteral("2,50"));
        const CurveTable table = t.view();
        s.Rauhigkeit = 0.1;
        const CurveRun run = CalculateCurvePoints(table, c.from, c.to, c.points, host, s);
        ASSERT_EQ(run.status, CurveRun::Status::Done) << c.name << run.message.toStdString();
        const std::optional<PumpFit> fit = FitPumpCurve(c.pump);
        ASSERT_TRUE(fit);

        int bisectionRuns = 0;
        // The reference comes from the same table, state and curve points as the search under
        // test, so a difference can only lie in the way of searching.
        const double expected = bisected(*fit, 1000, run.points, EngineSystemLoss(table, host, s),
                                         bisectionRuns);
        ASSERT_GT(expected, 0) << c.name;
        int runs = 0;
        const SystemLossFunction engine = EngineSystemLoss(table, host, s);
        // The engine's function is wrapped to count its calls. The count covers all runs that
        // FindOperatingPoint makes, including one for the final loss.
        const OperatingPoint point = FindOperatingPoint(*fit, 1000, run.points,
                                                        [&](double q, QString &error) {
                                                            ++runs;
                                                            return engine(q, error);
                                                        });
        ASSERT_EQ(point.status, OperatingPoint::Status::Found) << c.name;
        EXPECT_NEAR(point.flow, expected, 1e-6 * expected) << c.name;
        // The search itself is as narrow as the bisection's, the loss the engine's at its flow.
        EXPECT_NEAR(point.flow, expected, 1e-9 * expected) << c.name;
        QString error;
        // The loss must be the engine's own value at exactly the flow that is returned, not one
        // interpolated or kept from a neighbouring step.
        EXPECT_DOUBLE_EQ(point.lossBar, *engine(point.flow, error)) << c.name;
        // Guards the comparison that follows: if the bisection became short, a third of its runs
        // would say little. The division is an integer one, so 31 runs allow at most 10.
        EXPECT_GE(bisectionRuns, 25) << c.name;
        EXPECT_LE(runs, bisectionRuns / 3) << c.name << ": " << runs << " runs, bisection " << bisectionRuns;
    }
}

TEST_F(OperatingPointTest, NoIntersectionInTheRange)
{
    // A pump far too weak (or far too strong) for the pipe in the flows they share.
    const CurvePoints system{{10, 1.0}, {20, 2.0}, {30, 3.0}};
    const auto loss = [](double flow, QString &) -> std::optional<double> { return flow / 10; };
    // In water 1 m of head is 0,098 bar. The weak pump stays near that while the system needs at
    // least 1 bar; the strong one gives about 9 bar against at most 3. The third pump begins at 40
    // m³/h, where the system's curve has already ended.
    const std::optional<PumpFit> weak = FitPumpCurve({{0, 1}, {10, 1}, {40, 0.5}});
    const std::optional<PumpFit> strong = FitPumpCurve({{0, 100}, {10, 100}, {40, 90}});
    const std::optional<PumpFit> elsewhere = FitPumpCurve({{40, 10}, {50, 8}, {60, 0}});
    for (const auto &fit : {weak, strong, elsewhere}) {
        ASSERT_TRUE(fit);
        EXPECT_EQ(FindOperatingPoint(*fit, 1000, system, loss).status,
                  OperatingPoint::Status::NoIntersection);
    }
    EXPECT_EQ(NoOperatingPointMessage(), QStringLiteral("Kein Betriebspunkt im Volumenstrombereich"));
}

TEST_F(OperatingPointTest, PumpRangeLimitsTheSearch)
{
    // The curves meet at Q = 20 only if the pump parabola is extended below its first point 25.
    const CurvePoints system{{10, 0.1}, {20, 0.2}, {30, 0.3}, {40, 0.4}};
    const auto loss = [](double flow, QString &) -> std::optional<double> { return flow / 100; };
    // At its first point, 25 m³/h, the pump gives 1 m or 0,098 bar against a loss of 0,25 bar. It
    // is too weak already there, and flows below that point must not be searched.
    const std::optional<PumpFit> fit = FitPumpCurve({{25, 1.0}, {30, 0.5}, {40, 0.1}});
    ASSERT_TRUE(fit);
    EXPECT_EQ(FindOperatingPoint(*fit, 1000, system, loss).status, OperatingPoint::Status::NoIntersection);
}

TEST_F(OperatingPointTest, EngineRefusalIsNoNumber)
{
    // The stored losses must enclose a crossing, or the engine would never be asked. The pump
    // gives 0,46 bar at 10 m³/h against 0,1, and 0,29 bar at 20 against 0,5.
    const CurvePoints system{{10, 0.1}, {20, 0.5}};
    const auto loss = [](double, QString &error) -> std::optional<double> {
        error = QStringLiteral("kaputt");
        return std::nullopt;
    };
    const std::optional<PumpFit> fit = FitPumpCurve({{0, 5}, {15, 4}, {30, 0}});
    const OperatingPoint point = FindOperatingPoint(*fit, 1000, system, loss);
    // A refusal by the engine is kept apart from a missing intersection: it has its own status,
    // carries the engine's text, and gives no label for the diagram.
    EXPECT_EQ(point.status, OperatingPoint::Status::Failed);
    EXPECT_EQ(point.message, QStringLiteral("kaputt"));
    EXPECT_TRUE(OperatingPointLabel(point, true).isEmpty());
}

TEST(OperatingPointText, LabelInTheDiagramsUnit)
{
    OperatingPoint p;
    p.status = OperatingPoint::Status::Found;
    p.flow = 123.456;
    p.head = 24.76;
    p.lossBar = 0.2429;
    // The second argument chooses mbar, otherwise bar. The values appear with three significant
    // digits: 123,456 becomes 123, 24,76 becomes 24,8, and 0,2429 bar is shown as 243 mbar or
    // 0,243 bar.
    EXPECT_EQ(OperatingPointLabel(p, true),
              QStringLiteral("Betriebspunkt: Q = 123 m³/h, H = 24,8 m, Δp = 243 mbar"));
    EXPECT_EQ(OperatingPointLabel(p, false),
              QStringLiteral("Betriebspunkt: Q = 123 m³/h, H = 24,8 m, Δp = 0,243 bar"));
}

// --- the file beside the project ---

TEST(PumpFile, PathBesideTheProject)
{
    EXPECT_EQ(PumpSideFilePath(QStringLiteral("/a/b/Anlage.PIP")), QStringLiteral("/a/b/Anlage.PKL"));
    // Only the last extension is replaced, and the new one follows its letter case. A project
    // without an extension gets the one in capitals.
    EXPECT_EQ(PumpSideFilePath(QStringLiteral("/a/b/anlage.v2.pip")), QStringLiteral("/a/b/anlage.v2.pkl"));
    EXPECT_EQ(PumpSideFilePath(QStringLiteral("/a/ohne")), QStringLiteral("/a/ohne.PKL"));
}

TEST(PumpFile, BytesAndRoundTrip)
{
    // The last flow is smaller than the one before: encoding writes points as they are and leaves
    // the check of their order to reading. 0,1 and 0,3 must appear in this short form, not with
    // the digits of their binary values.
    const PumpPoints points{{0, 40}, {12.5, 38.25}, {0.1, 0.3}};
    EXPECT_EQ(EncodePumpFile(points),
              QByteArray("Pumpenkennlinie;Volumenstrom in m\xB3/h;F\xF6rderh\xF6he in m\r\n"
                         "0;40\r\n12,5;38,25\r\n0,1;0,3\r\n"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Anlage.PKL"));
    const PumpPoints good{{0, 40}, {12.5, 38.25}, {20.1, 0.3}, {1e5, 0}};
    QString error;
    ASSERT_TRUE(WritePumpFile(path, good, error));
    EXPECT_EQ(readAll(path), EncodePumpFile(good));
    const std::optional<PumpPoints> back = ReadPumpFile(path, error);
    ASSERT_TRUE(back) << error.toStdString();
    // Compared exactly, without a tolerance: the decimals in the file have to be enough to give
    // back the same doubles.
    EXPECT_EQ(*back, good);
    // No file: no pump curve, and no message.
    error.clear();
    // A project without a pump is normal. A missing file therefore gives an empty list, while no
    // value at all is kept for a file that exists and cannot be used.
    const std::optional<PumpPoints> none = ReadPumpFile(dir.filePath(QStringLiteral("fehlt.PKL")), error);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isEmpty());
    EXPECT_TRUE(error.isEmpty());
}

TEST(PumpFile, FaultyFilesAreNamed)
{
    const QByteArray header("Pumpenkennlinie;Volumenstrom in m\xB3/h;F\xF6rderh\xF6he in m\r\n");
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QString reason;
    };
    const std::vector<Case> cases = {
        {"empty", QByteArray(),
         QStringLiteral(
             "Die erste Zeile ist nicht \"Pumpenkennlinie;Volumenstrom in m³/h;Förderhöhe in m\".")},
        {"a project file", QByteArray("1\r\n2\r\n"),
         QStringLiteral(
             "Die erste Zeile ist nicht \"Pumpenkennlinie;Volumenstrom in m³/h;Förderhöhe in m\".")},
        {"no number", header + "0;40\r\n10;x\r\n20;5\r\n",
         QStringLiteral("Zeile 3 enthält nicht zwei Zahlen, durch ein Semikolon getrennt.")},
        {"three fields", header + "0;40;1\r\n10;30\r\n20;5\r\n",
         QStringLiteral("Zeile 2 enthält nicht zwei Zahlen, durch ein Semikolon getrennt.")},
        {"two points", header + "0;40\r\n10;30\r\n",
         QStringLiteral("Die Pumpenkennlinie braucht mindestens 3 und höchstens 10 Punkte (eingegeben: 2)!")},
        {"binary", header + QByteArray("0;40\r\n\x81\x00\x00;1\r\n", 14),
         QStringLiteral("Die Datei ist keine Textdatei.")},
        {"falling flows", header + "0;40\r\n10;30\r\n5;5\r\n",
         QStringLiteral(
             "Die Volumenströme müssen von Punkt zu Punkt zunehmen:\nPunkt 3 (5 m³/h) ist nicht größer als "
             "Punkt 2 (10 m³/h)!")},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Anlage.PKL"));
    for (const Case &c : cases) {
        writeAll(path, c.bytes);
        QString error;
        EXPECT_FALSE(ReadPumpFile(path, error)) << c.name;
        EXPECT_EQ(
            error,
            QStringLiteral("Die Pumpenkennlinie in der Datei\n%1\nist fehlerhaft und wird nicht geladen:\n%2")
                .arg(QDir::toNativeSeparators(path), c.reason))
            << c.name << " got: " << error.toStdString();
    }
    // Lines ended by LF alone are read as well.
    writeAll(path, header + "0;40\n10;30\n20;5\n");
    QString error;
    EXPECT_TRUE(ReadPumpFile(path, error)) << error.toStdString();
    // A folder under the name is no file to read.
    QDir(dir.path()).mkdir(QStringLiteral("Ordner.PKL"));
    EXPECT_FALSE(ReadPumpFile(dir.filePath(QStringLiteral("Ordner.PKL")), error));
}

TEST(PumpFile, ShortWriteLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Anlage.PKL"));
    QString error;
    ASSERT_TRUE(WritePumpFile(path, threePoints(), error));
    const QByteArray before = readAll(path);
    PumpPoints many;
    for (int i = 0; i < 10; ++i)
        many << PumpPoint{i * 1234.5678, 100 - i * 1.125};
    // The old file is longer than the limit. If it were replaced by a new one cut off at 20 bytes,
    // the comparison below would show it.
    ASSERT_GT(before.size(), 20);
    const int result = runUnderFileSizeLimit(20, [&] {
        QString childError;
        const bool written = WritePumpFile(path, many, childError);
        const bool reported = childError
                              == QStringLiteral("Die Pumpenkennlinie kann nicht in der Datei \"%1\" "
                                                "gespeichert werden.\nDie Datei würde größer, als der "
                                                "Datenträger oder das System erlaubt.\nEine bereits "
                                                "vorhandene Datei bleibt unverändert.")
                                     .arg(QDir::toNativeSeparators(path));
        // 0 means refused with the right message; 1 and 2 are added for a write reported as done
        // and for another message, so both can be read from one number.
        return (written ? 1 : 0) | (reported ? 0 : 2);
    });
    EXPECT_EQ(result, 0) << "1: reported as written, 2: other message";
    EXPECT_EQ(readAll(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Anlage.PKL")});
    // Without the limit the same save goes through.
    ASSERT_TRUE(WritePumpFile(path, many, error));
    EXPECT_EQ(readAll(path), EncodePumpFile(many));
}

// Goes through the life of one project's side file, and each step relies on what the one before
// left on disk and in ProjectPump(). A different order would test other cases: saving without a
// curve removes a good file but keeps one that has just been found faulty.
TEST(PumpFile, ProjectHooks)
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("Anlage.PIP"));
    const QString side = dir.filePath(QStringLiteral("Anlage.PKL"));
    QString error;
    ProjectPump().points = threePoints();
    ASSERT_TRUE(SaveProjectPump(project, error));
    EXPECT_EQ(readAll(side), EncodePumpFile(threePoints()));

    // Emptied first, so the points found after loading can only come from the file.
    ClearProjectPump();
    EXPECT_TRUE(ProjectPump().points.isEmpty());
    LoadProjectPump(project, error);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(ProjectPump().points, threePoints());

    // Removed and saved: the side file goes, so that the curve does not come back.
    ProjectPump().points.clear();
    ASSERT_TRUE(SaveProjectPump(project, error));
    EXPECT_FALSE(QFile::exists(side));

    // A faulty side file: reported on opening, kept when saved without a curve, replaced by a new one.
    writeAll(side, "kaputt\r\n");
    LoadProjectPump(project, error);
    EXPECT_TRUE(error.startsWith(QStringLiteral("Die Pumpenkennlinie in der Datei")));
    EXPECT_TRUE(ProjectPump().points.isEmpty());
    error.clear();
    // With no points in memory the file would normally be deleted. Since its content could not be
    // read, that would destroy something the user was never shown.
    ASSERT_TRUE(SaveProjectPump(project, error));
    EXPECT_EQ(readAll(side), QByteArray("kaputt\r\n"));
    // Saved under another name, that name's stale curve is removed all the same.
    const QString other = dir.filePath(QStringLiteral("Andere.PIP"));
    writeAll(dir.filePath(QStringLiteral("Andere.PKL")), EncodePumpFile(threePoints()));
    // The protection holds for the faulty file alone. Under the other name a curve left behind
    // would be loaded with a project that has none.
    ASSERT_TRUE(SaveProjectPump(other, error));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Andere.PKL"))));
    ProjectPump().points = threePoints();
    ASSERT_TRUE(SaveProjectPump(project, error));
    EXPECT_EQ(readAll(side), EncodePumpFile(threePoints()));
    ClearProjectPump();
}

// --- copied and exported values ---

TEST(PumpExport, CopyTextAndCsvBytes)
{
    // The system has a third flow, 30, beyond the pump's last point at 25. The copied text leaves
    // that row out, the CSV keeps it with two empty fields.
    const CurvePoints system{{10, 0.05}, {20, 0.2}, {30, 0.45}};
    PumpDiagram pump;
    pump.fit = *FitPumpCurve({{0, 5}, {15, 4}, {25, 0}});
    pump.density = 1000;
    // The operating point is set by hand and need not lie on the curves: only its output is tested
    // here.
    pump.point.status = OperatingPoint::Status::Found;
    pump.point.flow = 17.5;
    pump.point.head = 3.25;
    pump.point.lossBar = 0.153125;

    // The pump's values are taken from the fit itself, so this test fixes the layout and the
    // rounding to three decimals, not the arithmetic of the fit.
    const QString h10 = FormatDecimal(pump.fit.head(10), 3);
    const QString p10 = FormatDecimal(pump.pressureBar(10), 3);
    const QString h20 = FormatDecimal(pump.fit.head(20), 3);
    const QString p20 = FormatDecimal(pump.pressureBar(20), 3);
    EXPECT_EQ(PumpValuesText(system, pump),
              QStringLiteral("\r\nPumpenkennlinie (Dichte 1000 kg/m³, g = 9,81 m/s²)\r\n"
                             "Volumenstrom in m³/h\tFörderhöhe in m\tPumpendruck in bar\r\n"
                             "10,000\t%1\t%2\r\n20,000\t%3\t%4\r\n\r\n"
                             "Betriebspunkt\r\nVolumenstrom in m³/h\t17,500\r\nFörderhöhe in m\t3,250\r\n"
                             "Druckverlust in bar\t0,153\r\n")
                  .arg(h10, p10, h20, p20));

    // The CSV keeps up to 12 significant digits, where the copied text has three decimals: the
    // loss 0,153125 appears in full here and as 0,153 there.
    const auto csv = [](double v) {
        return QString::number(v, 'g', 12).replace(QLatin1Char('.'), QLatin1Char(','));
    };
    const QByteArray expected
        = QByteArray("\xEF\xBB\xBF")
          + QStringLiteral(
                "Volumenstrom in m³/h;Druckverlust in bar;Förderhöhe der Pumpe in m;Pumpendruck in bar\r\n"
                "10;0,05;%1;%2\r\n20;0,2;%3;%4\r\n30;0,45;;\r\n\r\n"
                "Betriebspunkt;Volumenstrom in m³/h;Förderhöhe in m;Druckverlust in bar\r\n"
                ";17,5;3,25;0,153125\r\n")
                .arg(csv(pump.fit.head(10)), csv(pump.pressureBar(10)), csv(pump.fit.head(20)),
                     csv(pump.pressureBar(20)))
                .toUtf8();
    EXPECT_EQ(CurveCsvBytes(system, pump), expected);
    // Without a pump the CSV has neither its two columns nor the lines about an operating point.
    EXPECT_EQ(CurveCsvBytes(system, std::nullopt),
              QByteArray("\xEF\xBB\xBF")
                  + QStringLiteral("Volumenstrom in m³/h;Druckverlust in bar\r\n10;0,05\r\n"
                                   "20;0,2\r\n30;0,45\r\n")
                        .toUtf8());

    // A default OperatingPoint has not been found, so both outputs end with the sentence that
    // there is none.
    pump.point = OperatingPoint{};
    EXPECT_TRUE(PumpValuesText(system, pump)
                    .endsWith(QStringLiteral("\r\n\r\nKein Betriebspunkt im Volumenstrombereich\r\n")));
    EXPECT_TRUE(
        CurveCsvBytes(system, pump).endsWith("\r\n\r\nKein Betriebspunkt im Volumenstrombereich\r\n"));
}

// The curve's flows are sums of its step: the last of 1 to 40 m³/h in 20 points is
// 40,000000000000014, a rounding above the pump's last point, and still gets its pump values.
TEST(PumpExport, LastCurvePointKeepsItsPumpValues)
{
    CurvePoints system;
    double flow = 1;
    // 20 points have 19 steps between them, each 39 / 19. That is no exact binary fraction, and
    // adding it 19 times collects the rounding.
    const double step = (40.0 - 1) / (20 - 1);
    for (int k = 0; k < 20; ++k, flow += step)
        system << TALKL_Datensatz_Object{flow, 0.001 * flow * flow};
    // Makes sure that the sum really ends above 40. Otherwise the test would pass without touching
    // the case it is for.
    ASSERT_GT(system.last().Flow, 40.0);
    PumpDiagram pump;
    pump.fit = *FitPumpCurve({{0, 25}, {10, 24}, {20, 22}, {30, 18}, {40, 12}});
    pump.density = 998.2;
    EXPECT_TRUE(pump.covers(system.last().Flow));
    // The allowance is for rounding only: a thousandth of a cubic metre per hour beyond either end
    // is already outside the pump's range.
    EXPECT_FALSE(pump.covers(40.001));
    EXPECT_FALSE(pump.covers(-0.001));

    const QString text = PumpValuesText(system, pump);
    const qsizetype header = text.indexOf(QStringLiteral("Pumpendruck in bar\r\n"));
    const QStringList rows = text.mid(header).split(QStringLiteral("\r\n")).mid(1);
    // The part before the first line break is the end of the heading and is dropped. The first
    // empty entry then has index 20 if all 20 flows have a row, the last one included.
    EXPECT_EQ(rows.indexOf(QString()), 20) << text.toStdString();
    const QList<QByteArray> lines = CurveCsvBytes(system, pump).split('\n');
    // Entry 0 is the heading, so entry 20 is the last flow. Splitting at LF leaves the CR on each
    // line, hence the ";;\r" of a row without pump values.
    EXPECT_FALSE(lines.at(20).endsWith(";;\r")) << lines.at(20).constData();
    EXPECT_TRUE(lines.at(20).startsWith("40;")) << lines.at(20).constData();
}

// The copied heading writes the density as the medium's field holds it, not rounded to 998.
TEST(PumpExport, DensityAsTheFieldHoldsIt)
{
    PumpDiagram pump;
    pump.fit = *FitPumpCurve({{0, 5}, {15, 4}, {25, 0}});
    pump.density = 998.2;
    EXPECT_TRUE(
        PumpValuesText({{10, 0.05}}, pump)
            .startsWith(QStringLiteral("\r\nPumpenkennlinie (Dichte 998,2 kg/m³, g = 9,81 m/s²)\r\n")));
    // If the text of the field is given, it is written as it stands, with its final zero; the
    // number alone would give 998,2.
    pump.densityText = QStringLiteral("998,20");
    EXPECT_TRUE(
        PumpValuesText({{10, 0.05}}, pump)
            .startsWith(QStringLiteral("\r\nPumpenkennlinie (Dichte 998,20 kg/m³, g = 9,81 m/s²)\r\n")));
}

// Heads whose pressure rho g H overflows are refused with the density, in the point's field;
// nothing that is no number reaches the copy or the CSV.
TEST(PumpPointsCheck, HeadsWhosePressureOverflowsAreRefused)
{
    const QList<std::pair<QString, QString>> rows{{"0", "1e306"}, {"", ""}, {"10", "1e305"}, {"20", "0"}};
    QString error;
    int row = -2;
    int column = -2;
    EXPECT_TRUE(ReadPumpRows(rows, error, row, column)); // without a density nothing to check
    // In Pa the first head gives 998,2 * 9,81 * 1e306, about 9,8e309, beyond the largest double of
    // about 1,8e308. The 1e305 further down overflows too, but the first faulty point is the one
    // named.
    EXPECT_FALSE(ReadPumpRows(rows, error, row, column, 998.2));
    EXPECT_EQ(error,
              QStringLiteral("Die Förderhöhe in Punkt 1 ist zu groß: der Pumpendruck (Dichte · g · H) läßt "
                             "sich damit nicht berechnen!"));
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 1);

    // The counterpart: 1e300 m is absurd for a pump but gives about 9,8e303 Pa, still a finite
    // number. Only what cannot be calculated is refused.
    const PumpPoints fine{{0, 1e300}, {10, 1e300}, {20, 0}};
    const std::optional<PumpFit> fit = FitPumpCurve(fine);
    ASSERT_TRUE(fit);
    EXPECT_EQ(CheckPumpPressure(*fit, fine, 998.2), QString());
    // The parabola through them rises above its highest point (1,8e304 m, a finite pressure) to
    // 1,85e304 m, whose pressure in water is no finite number.
    const PumpPoints high{{0, 1e304}, {10, 1.8e304}, {20, 0}};
    EXPECT_EQ(
        CheckPumpPressure(*FitPumpCurve(high), high, 998.2),
        QStringLiteral("Die Pumpenkennlinie erreicht zwischen den Punkten Förderhöhen, deren Pumpendruck "
                       "(Dichte · g · H) sich nicht berechnen läßt!"));

    PumpDiagram pump;
    // Set up without the checks above, so the output functions meet an overflow themselves: at Q =
    // 5 this parabola stands at 1,125e306 m, whose pressure is infinite.
    pump.fit = *FitPumpCurve({{0, 1e306}, {10, 1e306}, {20, 0}});
    pump.density = 998.2;
    EXPECT_FALSE(PumpValuesText({{5, 0.1}}, pump).contains(QStringLiteral("inf")));
    EXPECT_FALSE(CurveCsvBytes({{5, 0.1}}, pump).contains("inf"));
}

// A side file named in another letter case is found; of several, the usual name is used and the
// choice is said.
TEST(PumpFile, SideFileInAnyLetterCase)
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("neu.pip"));
    // The usual name for this project would be neu.pkl. Both spellings must be able to exist side
    // by side, so the test needs a file system that tells letter cases apart.
    writeAll(dir.filePath(QStringLiteral("neu.PKL")), EncodePumpFile(threePoints()));
    QString error;
    QString note;
    LoadProjectPump(project, error, &note);
    EXPECT_EQ(error, QString());
    EXPECT_EQ(note, QString());
    EXPECT_EQ(ProjectPump().points, threePoints());
    // Saved again into that file, not beside it under a second name.
    ProjectPump().points = PumpPoints{{0, 9}, {1, 8}, {2, 0}};
    ASSERT_TRUE(SaveProjectPump(project, error));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("neu.PKL")});
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("neu.PKL"))), EncodePumpFile(ProjectPump().points));

    writeAll(dir.filePath(QStringLiteral("neu.pkl")), EncodePumpFile(threePoints()));
    // Its content is faulty on purpose: reading this file instead of neu.pkl would not give the
    // expected points.
    writeAll(dir.filePath(QStringLiteral("NEU.Pkl")), "kaputt");
    LoadProjectPump(project, error, &note);
    EXPECT_EQ(ProjectPump().points, threePoints());
    EXPECT_EQ(note, QStringLiteral(
                        "Neben der Projektdatei liegen mehrere Dateien einer Pumpenkennlinie, die sich nur "
                        "in der Groß- und Kleinschreibung unterscheiden:\nNEU.Pkl, neu.PKL, neu.pkl\n"
                        "Verwendet wird neu.pkl."));
    ClearProjectPump();
}
