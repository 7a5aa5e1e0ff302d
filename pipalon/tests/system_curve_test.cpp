// The system characteristic: columns read back from the results table, the engine run over the
// flow range, the restored state, the stops and the copied values.
#include "curves/SystemCurve.h"

#include "engine/FlowState.h"
#include "engine/NumberText.h"
#include "engine/PressureLoss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A results table of texts: the caption column, the element columns and the empty last one.
class Table
{
public:
    // The caption column takes index 0, so the first element added is column 1, the number that
    // messages and LoadCurveColumn use.
    Table() { m_cols.push_back(QStringList(25)); }

    // Adds an element column as the calculate command writes it.
    Table &add(const QString &element, const QString &count, const QStringList &values,
               const QString &zeta = QString(), const QString &roughness = QString())
    {
        // Rows used: 7 holds name and count ("kreisförmig/1"), 8 to 11 the captioned values, 18
        // the roughness, 20 the loss coefficient. The others stay empty.
        QStringList col(25);
        col[7] = element + QLatin1Char('/') + count;
        // At most four values fit; a fifth would land in row 12, which belongs to the option.
        for (int k = 0; k < values.size(); ++k)
            col[8 + k] = values[k];
        for (int k = values.size(); k < 4; ++k)
            col[8 + k] = QStringLiteral(" ");
        col[18] = roughness;
        col[20] = zeta;
        m_cols.push_back(col);
        return *this;
    }

    // The lambda owns a copy of the columns, so the view stays valid after a temporary table such
    // as PipeTable() is gone, and later calls of add() do not show in it. One pipe gives three
    // columns: captions, pipe, empty.
    CurveTable view() const
    {
        std::vector<QStringList> cols = m_cols;
        cols.push_back(QStringList(25));
        const int count = int(cols.size());
        return {[cols](int c, int r) { return cols.at(c).at(r); }, count};
    }

private:
    std::vector<QStringList> m_cols;
};

// One column with a straight circular pipe of roughness 0,1 mm; the texts carry the decimal comma
// of the table. Tests compare it with PipeLoss(flow, 100, 10, 0.1).
Table PipeTable(const QString &diameter = QStringLiteral("100"), const QString &length = QStringLiteral("10"))
{
    Table t;
    t.add(QStringLiteral("kreisförmig"), QStringLiteral("1"),
          {QStringLiteral("Rohrdurchmesser D in mm: ") + diameter,
           QStringLiteral("Rohrlänge L in Meter: ") + length},
          QStringLiteral("2,6"), QStringLiteral("0,1"));
    return t;
}

class SystemCurveTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // InputsValid is global, so it is set again for each test; `s` belongs to the fixture and
        // is passed to the run, which changes it.
        s = CalcState{};
        // Water; the element chosen in the main window is a T-piece.
        s.Dichte = 998.2;
        s.Viskositaet = 1002;
        // Deliberately different from the elements in the tables (a circular pipe is 1/1), so the
        // checks for 5/2 after a run show that the choice was restored.
        s.ElementGroup = 5;
        s.ElementType = 2;
        InputsValid = true;
    }

    // The loss of a circular pipe at one flow, calculated alone.
    double PipeLoss(double flow, double d, double l, double k)
    {
        // Works on a copy, so the reference value can be asked for after a run without disturbing
        // the state under test.
        CalcState one = s;
        one.ElementGroup = 1;
        one.ElementType = 1;
        one.Va1 = d;
        one.Va2 = l;
        // A count of one: tests with a larger count multiply the result themselves.
        one.Va5 = 1;
        one.Rauhigkeit = k;
        one.Volumenstrom = flow;
        one.CharacteristicRunning = true;
        // The flow state comes first, as the pressure loss is calculated from the same state
        // object afterwards.
        CalcFlowState(one);
        CalcPressureLoss(host, one);
        return one.Dp_bar;
    }

    CalcState s;
    QuietEngineHost host;
};

TEST_F(SystemCurveTest, OnePipeGivesRisingPointsOverTheRange)
{
    const CurveRun run = CalculateCurvePoints(PipeTable().view(), 1, 10, 20, host, s);
    ASSERT_EQ(run.status, CurveRun::Status::Done);
    ASSERT_EQ(run.points.size(), 20);
    // Twenty points leave 19 gaps: (10 - 1) / 19 ≈ 0.474, so point 0 lies at 1 and point 19 at 1 +
    // 19 · 9/19 = 10.
    const double step = 9.0 / 19.0;
    for (int k = 0; k < 20; ++k) {
        EXPECT_NEAR(run.points[k].Flow, 1 + k * step, 1e-12) << k;
        EXPECT_NEAR(run.points[k].PressureLoss, PipeLoss(1 + k * step, 100, 10, 0.1), 1e-15) << k;
        if (k > 0) {
            EXPECT_GT(run.points[k].PressureLoss, run.points[k - 1].PressureLoss) << k;
        }
    }
    EXPECT_NEAR(run.points.last().Flow, 10, 1e-12);
    // The losses rise from point to point, so the smallest is the first and the largest the last.
    EXPECT_DOUBLE_EQ(run.minLoss, run.points.first().PressureLoss);
    EXPECT_DOUBLE_EQ(run.maxLoss, run.points.last().PressureLoss);
    EXPECT_TRUE(run.message.isEmpty());
}

TEST_F(SystemCurveTest, StateAfterTheRun)
{
    CalculateCurvePoints(PipeTable().view(), 1, 10, 20, host, s);
    // The chosen element is back; the values are those of the last element and point.
    EXPECT_EQ(s.ElementGroup, 5);
    EXPECT_EQ(s.ElementType, 2);
    EXPECT_FALSE(s.CharacteristicRunning);
    EXPECT_DOUBLE_EQ(s.Va1, 100);
    EXPECT_DOUBLE_EQ(s.Va2, 10);
    EXPECT_DOUBLE_EQ(s.Rauhigkeit, 0.1);
    // The flow is left one step beyond the last point: 10 + 9/19 ≈ 10.474, not 10. Code that uses
    // the state after a run must not take it for the end of the range.
    EXPECT_NEAR(s.Volumenstrom, 10 + 9.0 / 19.0, 1e-12);
}

TEST_F(SystemCurveTest, LossesOfAllColumnsAndTheirCountsAreSummed)
{
    Table t = PipeTable();
    t.add(QStringLiteral("kreisförmig"), QStringLiteral("3"),
          {QStringLiteral("Rohrdurchmesser D in mm: 50"), QStringLiteral("Rohrlänge L in Meter: 2,5")},
          QStringLiteral("1,0"), QStringLiteral("0,05"));
    const CurveRun run = CalculateCurvePoints(t.view(), 2, 8, 4, host, s);
    ASSERT_EQ(run.points.size(), 4);
    for (int k = 0; k < 4; ++k) {
        // Four points from 2 to 8 give a step of 6 / 3 = 2, hence the flows 2, 4, 6 and 8.
        const double q = 2 + 2 * k;
        // The second column's count of 3 multiplies the loss of a single 50 mm pipe; its length
        // "2,5" also shows that the decimal comma is read.
        EXPECT_NEAR(run.points[k].PressureLoss, PipeLoss(q, 100, 10, 0.1) + 3 * PipeLoss(q, 50, 2.5, 0.05),
                    1e-14);
    }
}

TEST_F(SystemCurveTest, PointCounts)
{
    struct Case
    {
        double entered;
        int points;
    };
    // 1 and -4 give ten points, while 2 is the smallest count kept. Halves go to the even
    // neighbour: 20.5 becomes 20 and 21.5 becomes 22. A huge entry ends at MaxCurvePoints.
    for (const Case c :
         {Case{1, 10}, Case{-4, 10}, Case{2, 2}, Case{20.5, 20}, Case{21.5, 22}, Case{1e12, MaxCurvePoints}})
        EXPECT_EQ(CurvePointCount(c.entered), c.points) << c.entered;

    // The replaced count also sets the step: an entry of 1 yields ten points with a step of 9 / 9
    // = 1, and the range still ends at 10.
    const CurveRun run = CalculateCurvePoints(PipeTable().view(), 1, 10, 1, host, s);
    ASSERT_EQ(run.points.size(), 10);
    EXPECT_NEAR(run.points.last().Flow, 10, 1e-12);
}

TEST_F(SystemCurveTest, AtZeroFlowOnlyAHeightDifferenceCounts)
{
    Table t = PipeTable();
    t.add(QStringLiteral("Höhenunterschied"), QStringLiteral("1"),
          {QStringLiteral("Höhendifferenz H in Meter: 10")});
    // Eleven points from 0 to 10 have a step of 1, so points[1] is the loss at a flow of 1.
    const CurveRun run = CalculateCurvePoints(t.view(), 0, 10, 11, host, s);
    ASSERT_EQ(run.status, CurveRun::Status::Done);
    // Height times density times gravity, in bar: 10 · 998.2 · 9.81 = 97923.42 Pa, or about 0.979
    // bar. It does not depend on the flow, so it appears unchanged in the second point as well.
    const double head = 10 * 998.2 * 9.81 * 0.00001;
    EXPECT_DOUBLE_EQ(run.points[0].Flow, 0);
    EXPECT_NEAR(run.points[0].PressureLoss, head, 1e-15);
    EXPECT_NEAR(run.points[1].PressureLoss, head + PipeLoss(1, 100, 10, 0.1), 1e-14);
}

TEST_F(SystemCurveTest, LaminarElementStopsWithoutPoints)
{
    // The pipe comes first and is laminar too, but the stop names the bend: only the bend cannot
    // be calculated in this form of flow.
    Table t = PipeTable();
    t.add(QStringLiteral("Kreiskrümmer"), QStringLiteral("1"),
          {QStringLiteral("Rohrdurchmesser D in mm: 100"), QStringLiteral("Krümmungsradius R in mm: 100"),
           QStringLiteral("Umlenkwinkel in Grad: 90")},
          QStringLiteral("0,3"));
    // With 0.1 kg/ms the Reynolds number at the top flow of 10 m³/h in 100 mm is only about 353,
    // far below the usual limit near 2300.
    s.Viskositaet = 100000; // a thick oil: laminar in the whole range
    // Set beforehand so that the check below tells whether the run left an abort behind.
    s.CalculationAborted = false;
    const CurveRun run = CalculateCurvePoints(t.view(), 1, 10, 20, host, s);
    EXPECT_EQ(run.status, CurveRun::Status::Laminar);
    EXPECT_EQ(run.elementName, QStringLiteral("Kreiskrümmer"));
    EXPECT_TRUE(run.points.isEmpty());
    // A stopped run has to restore the choice and reset the flags just like a finished one, or the
    // next calculation would start from a wrong state.
    EXPECT_EQ(s.ElementGroup, 5);
    EXPECT_EQ(s.ElementType, 2);
    EXPECT_FALSE(s.CharacteristicRunning);
    EXPECT_FALSE(s.CalculationAborted);
    EXPECT_FALSE(s.CharacteristicGasError);
}

TEST_F(SystemCurveTest, GasLossTooLargeStopsWithoutPoints)
{
    s.GasFlag = true;
    s.Dichte = 1.2;
    s.Viskositaet = 18;
    // At 100 m³/h the gas passes the 20 mm pipe at about 88 m/s; its dynamic pressure alone, about
    // 0.047 bar, exceeds this inlet pressure many times, so the first flow of the range is already
    // impossible.
    s.Eingangsdruck_bar = 0.001;
    s.Eingangstemperatur_K = 293.15;
    s.Ausgangstemperatur_K = 293.15;
    const CurveRun run = CalculateCurvePoints(PipeTable(QStringLiteral("20"), QStringLiteral("100")).view(),
                                              100, 200, 5, host, s);
    EXPECT_EQ(run.status, CurveRun::Status::GasTooLarge);
    EXPECT_TRUE(run.points.isEmpty());
    EXPECT_FALSE(s.CharacteristicGasError);
    EXPECT_FALSE(s.CalculationAborted);
    EXPECT_FALSE(s.CharacteristicRunning);
    EXPECT_EQ(s.ElementGroup, 5);
}

// Left out, the column's loss would be missing from the total without a word.
TEST_F(SystemCurveTest, ColumnOfUnknownElementIsReported)
{
    Table t = PipeTable();
    // Placed after a valid pipe: the whole curve is refused, with no points for the part that
    // could be calculated, and the message counts this column as 2.
    t.add(QStringLiteral("Wasserrad"), QStringLiteral("1"), {QStringLiteral("Breite: 100")},
          QStringLiteral("9"));
    const CurveRun run = CalculateCurvePoints(t.view(), 1, 10, 10, host, s);
    EXPECT_EQ(run.status, CurveRun::Status::Refused);
    EXPECT_TRUE(run.points.isEmpty());
    EXPECT_EQ(
        run.message,
        QStringLiteral("Das Element \"Wasserrad\" in Spalte 2 der Wertetabelle ist im Elementkatalog nicht "
                       "enthalten.\nDie Kennlinie wird nicht berechnet, da ihr der Druckverlust dieses "
                       "Elements fehlen würde!"));
    EXPECT_EQ(s.ElementGroup, 5);
    EXPECT_EQ(s.ElementType, 2);
    EXPECT_FALSE(s.CharacteristicRunning);
}

// Columns edited in the table after they were calculated run through the same checks and engine
// guards as the calculate command; each stops the curve with a message naming the column.
TEST_F(SystemCurveTest, EditedColumnsAreCheckedLikeInputs)
{
    // The expected text contains the field's caption as it stands in the table; blanks and line
    // breaks count, since the messages are compared exactly.
    const QString zetaFieldZero = QStringLiteral(
        "Der Wert im Eingabefeld \n>> Elementdurchmesser D in mm: << \n"
        "muß größer als Null sein!");
    struct Case
    {
        const char *what;
        Table table;
        QString element;
        // Only the inner reason; the loop wraps it with CurveColumnMessage, which adds the element
        // and the column.
        QString reason;
    };
    Table zeta = PipeTable();
    zeta.add(QStringLiteral("Zeta-Wert"), QStringLiteral("1"),
             {QStringLiteral("Elementdurchmesser D in mm: 0"), QStringLiteral("Zeta-Wert: 2,5")},
             QStringLiteral("2,50"));
    Table annulus;
    annulus.add(QStringLiteral("Kreisring"), QStringLiteral("1"),
                {QStringLiteral("Rohrdurchmesser D in mm: 80"),
                 QStringLiteral("Rohrinnendurchmesser Di in mm: 80"),
                 QStringLiteral("Rohrlänge L in Meter: 10")},
                QStringLiteral("1,0"), QStringLiteral("0,1"));
    // A 25 mm pipe with the ordinary roughness of 0,1 mm: the counterpart to roughColumn, expected
    // to run through at the end of this test.
    Table rough = PipeTable(QStringLiteral("25"));
    // The roughness is four times the pipe's diameter, so the friction calculation finds no
    // solution and its message is the reason.
    Table roughColumn;
    roughColumn.add(
        QStringLiteral("kreisförmig"), QStringLiteral("1"),
        {QStringLiteral("Rohrdurchmesser D in mm: 25"), QStringLiteral("Rohrlänge L in Meter: 10")},
        QStringLiteral("2,6"), QStringLiteral("100"));
    Table count = PipeTable();
    count.add(QStringLiteral("Zeta-Wert"), QStringLiteral("zwei"),
              {QStringLiteral("Elementdurchmesser D in mm: 80"), QStringLiteral("Zeta-Wert: 2,5")},
              QStringLiteral("2,50"));
    // Each number fits a double, but count times coefficient is 1E310, beyond the limit of about
    // 1.8E308; the result has to be refused, not drawn as infinite.
    Table huge;
    huge.add(QStringLiteral("Zeta-Wert"), QStringLiteral("1E300"),
             {QStringLiteral("Elementdurchmesser D in mm: 80"), QStringLiteral("Zeta-Wert: 1E10")},
             QStringLiteral("1E10"));
    const Case cases[] = {
        {"Zeta-Wert with D = 0", zeta, QStringLiteral("Zeta-Wert"), zetaFieldZero},
        {"annulus with D = Di", annulus, QStringLiteral("Kreisring"),
         QStringLiteral("Falsche Eingabe im Eingabefeld!\nDer Rohrdurchmesser D muß größer sein als der "
                        "Rohrinnendurchmesser Di!")},
        {"roughness 100 mm in 25 mm", roughColumn, QStringLiteral("kreisförmig"),
         FrictionNotConvergedMessage(100, 25, true)},
        {"count that is no number", count, QStringLiteral("Zeta-Wert"),
         QStringLiteral("In Zeile 7 steht keine Zahl.")},
        {"loss beyond the range of numbers", huge, QStringLiteral("Zeta-Wert"), NotFiniteResultMessage()},
    };
    for (const Case &c : cases) {
        // The faulty column is the last one before the empty end column: pipe plus element gives 4
        // - 2 = 2, an element alone 3 - 2 = 1.
        const int col = c.table.view().colCount - 2;
        const CurveRun run = CalculateCurvePoints(c.table.view(), 1, 10, 10, host, s);
        EXPECT_EQ(run.status, CurveRun::Status::Refused) << c.what;
        EXPECT_TRUE(run.points.isEmpty()) << c.what;
        EXPECT_EQ(run.message, CurveColumnMessage(c.element, col, c.reason)) << c.what;
        // The cases share one state, so anything a refused run left set would also reach the next
        // case.
        EXPECT_FALSE(s.CharacteristicRunning) << c.what;
        EXPECT_FALSE(s.CalculationAborted) << c.what;
        EXPECT_EQ(s.ElementGroup, 5) << c.what;
    }
    // The loop builds its expectation with the same function, so the wording around the reason is
    // pinned here once as plain text.
    EXPECT_EQ(CurveColumnMessage(QStringLiteral("Zeta-Wert"), 2, QStringLiteral("Grund.")),
              QStringLiteral("Das Element \"Zeta-Wert\" in Spalte 2 der Wertetabelle kann nicht berechnet "
                             "werden:\nGrund.\nDie Kennlinie wird daher nicht berechnet."));

    // Unused fields hold a single blank: no number is missing there.
    const CurveRun fine = CalculateCurvePoints(rough.view(), 1, 10, 10, host, s);
    EXPECT_EQ(fine.status, CurveRun::Status::Done) << fine.message.toStdString();
}

TEST_F(SystemCurveTest, ColumnValuesAreReadBack)
{
    Table t;
    t.add(QStringLiteral("Zeta-Wert"), QStringLiteral("2"),
          {QStringLiteral("Elementdurchmesser D in mm: 80"), QStringLiteral("Zeta-Wert: 2,5")},
          QStringLiteral("2,50"), QStringLiteral("0,3"));
    // Differs from the column's "0,3", so the check at the end shows which of the two survived
    // loading.
    s.Rauhigkeit = 0.07;
    ASSERT_TRUE(LoadCurveColumn(t.view(), 1, s));
    EXPECT_EQ(s.ElementGroup, 10);
    EXPECT_EQ(s.ElementType, 2);
    EXPECT_DOUBLE_EQ(s.Va1, 80);
    EXPECT_DOUBLE_EQ(s.Va2, 2.5);
    // The third field holds the single blank of an unused row and is read as 0.
    EXPECT_DOUBLE_EQ(s.Va3, 0);
    // The count after the slash in row 7 ends up in Va5.
    EXPECT_DOUBLE_EQ(s.Va5, 2);
    EXPECT_DOUBLE_EQ(s.Zeta, 2.5);
    EXPECT_DOUBLE_EQ(s.Rauhigkeit, 0.07); // only straight pipes read their roughness
}

TEST(CurveValuesText, HeaderAndOneLinePerPoint)
{
    const CurvePoints points = {{1, 0.5}, {2.5, 12345.6}, {10, 0.001234}, {20000, 0}};
    // Tabs between the columns, CRLF after each line and a decimal comma. 0.5 to 10 appear here
    // with three decimals; 12345.6, 0.001234, 20000 and also 0 in exponent form with a leading
    // blank and four exponent digits.
    const QString expected = QStringLiteral("Volumenstrom in m³/h\tDruckverlust in bar\r\n"
                                            "1,000\t0,500\r\n"
                                            "2,500\t 1,23E+0004\r\n"
                                            "10,000\t 1,23E-0003\r\n"
                                            " 2,00E+0004\t 0,00E+0000\r\n");
    EXPECT_EQ(CurveValuesText(points), expected);
}

TEST(CurveMessages, Texts)
{
    EXPECT_EQ(CurveRangeMessage(),
              QStringLiteral("Der Endwert des Volumenstrombereiches muß größer als der Anfangswert sein!"));
    EXPECT_EQ(CurveLaminarMessage(QStringLiteral("Kreiskrümmer")),
              QStringLiteral("Das Element \"Kreiskrümmer\" kann im angegebenen Volumenstrombereich nicht "
                             "berechnet werden, da laminare Strömungsform.\nBitte vergrößern Sie den "
                             "Volumenstrom oder verkleinern Sie den Durchmesser!"));
    // Only the beginning and the end of this message are fixed; the text between them can change
    // without failing the test.
    EXPECT_TRUE(
        CurveTooSmallMessage().startsWith(QStringLiteral("Im angegebenen Volumenstrombereich ist der")));
    EXPECT_TRUE(CurveTooSmallMessage().endsWith(QStringLiteral("Das Diagramm wird daher nicht berechnet.")));
    EXPECT_EQ(CurveNegativeStartMessage(),
              QStringLiteral("Der Anfangswert des Volumenstrombereiches darf nicht negativ sein!"));
}

} // namespace
