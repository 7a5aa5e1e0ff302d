// The pump characteristic and the operating point.
#include "curves/PumpCurve.h"
#include "model/Project.h"

#include "curves/AxisScale.h"
#include "engine/NumberText.h"
#include "engine/PressureLoss.h"
#include "model/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr const char *kCodePage = "windows-1252";
// Written as the first line by EncodePumpFile and compared with the first line by DecodePumpFile.
// Changing a character here makes files already saved unreadable.
const QString kFileHeader = QStringLiteral("Pumpenkennlinie;Volumenstrom in m³/h;Förderhöhe in m");
// A file of ten points is a few hundred bytes; anything far larger is no pump curve.
constexpr qint64 kMaxFileSize = 64 * 1024;

// Solves the 3x3 system by Gaussian elimination with partial pivoting; false when a pivot
// vanishes against the size of the matrix.
bool solve3(std::array<std::array<double, 4>, 3> m, std::array<double, 3> &x)
{
    // The largest coefficient, without the right-hand side, is the yardstick for the pivots below,
    // so the test does not depend on the scale of the matrix.
    double size = 0;
    for (const auto &row : m)
        for (int j = 0; j < 3; ++j)
            size = std::max(size, std::fabs(row[j]));
    // An all-zero matrix has no solution, and an infinite coefficient would make the pivot
    // threshold meaningless.
    if (!(size > 0) || !std::isfinite(size))
        return false;
    for (int col = 0; col < 3; ++col) {
        // Taking the largest remaining entry of the column as pivot keeps the factors f at a
        // magnitude of at most 1, which limits the growth of rounding errors.
        int pivot = col;
        for (int r = col + 1; r < 3; ++r)
            if (std::fabs(m[r][col]) > std::fabs(m[pivot][col]))
                pivot = r;
        // Flows such as 0, 0.0000001 and 100 end here: two of them become almost the same t, so
        // the matrix of three equations holds hardly more than two independent ones.
        if (std::fabs(m[pivot][col]) <= 1e-12 * size)
            return false;
        std::swap(m[col], m[pivot]);
        for (int r = col + 1; r < 3; ++r) {
            const double f = m[r][col] / m[col][col];
            for (int j = col; j < 4; ++j)
                m[r][j] -= f * m[col][j];
        }
    }
    // Back substitution from the last row up: x[r] needs the x[j] with j > r, which are already
    // known. The divisors are the pivots that passed the threshold above.
    for (int r = 2; r >= 0; --r) {
        double v = m[r][3];
        for (int j = r + 1; j < 3; ++j)
            v -= m[r][j] * x[j];
        x[r] = v / m[r][r];
    }
    return std::isfinite(x[0]) && std::isfinite(x[1]) && std::isfinite(x[2]);
}

} // namespace

// Evaluates the parabola in the scaled variable t, -1 at minFlow and +1 at maxFlow, by Horner's
// scheme. With centre 10, scale 10, alpha 28, beta -4 and gamma -2, a flow of 20 gives t = 1 and a
// head of 28 + (-4 - 2) = 22. The flow is not limited to the fitted range; callers check that.
double PumpFit::head(double flow) const
{
    const double t = (flow - centre) / scale;
    return alpha + (beta + gamma * t) * t;
}

// The constant term of H = a + b·Q + c·Q², obtained by putting t = (Q - centre) / scale into the
// fitted form; it is the head at Q = 0. The values centre 10, scale 10, alpha 28, beta -4, gamma
// -2 give 28 + 4 - 2 = 30.
double PumpFit::a() const
{
    const double m = centre / scale;
    return alpha - beta * m + gamma * m * m;
}

// The linear coefficient collects beta / scale and the mixed term of the square. For the same
// example it is -0.4 + 0.4 = 0, so that curve is level at Q = 0.
double PumpFit::b() const
{
    return beta / scale - 2 * gamma * centre / (scale * scale);
}

// The quadratic coefficient, -2 / 100 = -0.02 in the example, which makes the curve H = 30 -
// 0.02·Q².
double PumpFit::c() const
{
    return gamma / (scale * scale);
}

namespace {

// The first fault of the points, numbered as `number` says (the dialog's rows may skip empty
// ones); `badPoint` and `badField` (0 flow, 1 head) name the value to correct, -1 when none does.
QString checkPoints(const PumpPoints &points, const std::function<int(int)> &number, int &badPoint,
                    int &badField)
{
    badPoint = -1;
    badField = -1;
    // The count is checked before any point. It is no fault of a single value, so badPoint and
    // badField stay -1.
    if (points.size() < MinPumpPoints || points.size() > MaxPumpPoints) {
        return QStringLiteral("Die Pumpenkennlinie braucht mindestens %1 und höchstens %2 Punkte "
                              "(eingegeben: %3)!")
            .arg(MinPumpPoints)
            .arg(MaxPumpPoints)
            .arg(points.size());
    }
    // Records which value to mark and passes the message through, so that a check can report and
    // return in one statement.
    const auto at = [&](int point, int field, const QString &message) {
        badPoint = point;
        badField = field;
        return message;
    };
    for (int i = 0; i < points.size(); ++i) {
        const PumpPoint &p = points[i];
        const QString name = QStringLiteral("Punkt %1").arg(number(i));
        // Must come before the comparisons below: a NaN compares false with everything, so it
        // would pass the tests for negative values.
        if (!std::isfinite(p.flow) || !std::isfinite(p.head))
            return at(i, std::isfinite(p.flow) ? 1 : 0,
                      QStringLiteral("%1 der Pumpenkennlinie ist keine gültige Zahl!").arg(name));
        if (p.flow < 0)
            return at(i, 0, QStringLiteral("Der Volumenstrom in %1 darf nicht negativ sein!").arg(name));
        if (p.head < 0)
            return at(i, 1, QStringLiteral("Die Förderhöhe in %1 darf nicht negativ sein!").arg(name));
        // Equal flows are refused as well as falling ones, and the first point has no predecessor
        // to compare with. The later point of the pair is the one marked. Because of this rule the
        // first and last points hold the smallest and largest flow, which FitPumpCurve relies on.
        if (i > 0 && !(p.flow > points[i - 1].flow)) {
            return at(i, 0,
                      QStringLiteral("Die Volumenströme müssen von Punkt zu Punkt zunehmen:\n"
                                     "%1 (%2 m³/h) ist nicht größer als Punkt %3 (%4 m³/h)!")
                          .arg(name, PumpNumberText(p.flow))
                          .arg(number(i - 1))
                          .arg(PumpNumberText(points[i - 1].flow)));
        }
    }
    return QString();
}

} // namespace

// Numbers the points by their place in the list, for callers without dialog rows, and drops the
// position of the fault.
QString CheckPumpPoints(const PumpPoints &points)
{
    int badPoint = -1;
    int badField = -1;
    return checkPoints(
        points, [](int i) { return i + 1; }, badPoint, badField);
}

// Checks that density · g · head stays finite at the points and along the fitted parabola.
// badPoint may be null; it gets the index of a point whose own head is too large and stays -1 when
// the curve between the points is at fault. An empty result means that no fault was found.
QString CheckPumpPressure(const PumpFit &fit, const PumpPoints &points, double density, int *badPoint)
{
    if (badPoint)
        *badPoint = -1;
    for (int i = 0; i < points.size(); ++i) {
        if (!std::isfinite(density * PumpGravity * points[i].head)) {
            if (badPoint)
                *badPoint = i;
            return QStringLiteral("Die Förderhöhe in Punkt %1 ist zu groß: der Pumpendruck (Dichte · g · H) "
                                  "läßt sich damit nicht berechnen!")
                .arg(i + 1);
        }
    }
    // Between the points the parabola may rise above them: its vertex, when it lies in the range.
    QList<double> flows{fit.minFlow, fit.maxFlow};
    // A parabola has its maximum inside the range only if it opens downwards; with gamma >= 0 the
    // highest head lies at one of the two ends, which are in the list already. The test also keeps
    // the division from meeting a gamma of zero.
    if (fit.gamma < 0) {
        // The derivative beta + 2·gamma·t is zero at t = -beta / (2·gamma), turned back into a
        // flow here. With beta -4, gamma -2, centre 10 and scale 10 this is t = -1 and a flow of
        // 0; if minFlow is 0 the strict comparison skips it, as that end is checked anyway.
        const double vertex = fit.centre - fit.beta / (2 * fit.gamma) * fit.scale;
        if (vertex > fit.minFlow && vertex < fit.maxFlow)
            flows << vertex;
    }
    for (const double q : flows) {
        if (!std::isfinite(density * PumpGravity * fit.head(q)))
            return QStringLiteral("Die Pumpenkennlinie erreicht zwischen den Punkten Förderhöhen, deren "
                                  "Pumpendruck (Dichte · g · H) sich nicht berechnen läßt!");
    }
    return QString();
}

// Lays the least-squares parabola through the points: check them, map the flows to [-1, 1], build
// the normal equations and solve them for alpha, beta and gamma. With exactly three points the
// parabola meets them all; with more it runs between them. On failure nothing is returned and
// error, if given, holds the message.
std::optional<PumpFit> FitPumpCurve(const PumpPoints &points, QString *error)
{
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return std::optional<PumpFit>();
    };
    if (const QString problem = CheckPumpPoints(points); !problem.isEmpty())
        return fail(problem);

    PumpFit fit;
    fit.minFlow = points.first().flow;
    fit.maxFlow = points.last().flow;
    // Centring and scaling keep the power sums of similar size. With raw flows of some hundred
    // m³/h the sum of Q^4 would exceed the number of points by many powers of ten, and the
    // solution would lose digits.
    fit.centre = (fit.minFlow + fit.maxFlow) / 2;
    fit.scale = (fit.maxFlow - fit.minFlow) / 2;
    const QString unsolvable = QStringLiteral("Durch diese Punkte läßt sich keine Pumpenkennlinie legen: die "
                                              "Volumenströme liegen zu dicht beieinander.\nBitte geben Sie "
                                              "deutlicher verschiedene Volumenströme ein!");
    // The points rise, yet the halved difference can still round to zero for the tiniest numbers,
    // and the sum or difference of huge flows can overflow to infinity. Either would spoil the
    // division by scale.
    if (!(fit.scale > 0) || !std::isfinite(fit.scale) || !std::isfinite(fit.centre))
        return fail(unsolvable);

    // Normal equations in t = (Q - centre) / scale, where every t lies within [-1, 1].
    std::array<double, 5> power{};  // sums of t^0 .. t^4
    std::array<double, 3> moment{}; // sums of H * t^0 .. t^2
    // For the points (0, 30), (10, 28) and (20, 22) t is -1, 0 and 1, so power becomes 3, 0, 2, 0,
    // 2 and moment becomes 80, -8, 52.
    for (const PumpPoint &p : points) {
        const double t = (p.flow - fit.centre) / fit.scale;
        double tk = 1;
        for (int k = 0; k < 5; ++k) {
            power[k] += tk;
            if (k < 3)
                moment[k] += p.head * tk;
            tk *= t;
        }
    }
    // Row r says that the error of the fit, weighted with t^r, sums to zero. The example gives
    // 3·alpha + 2·gamma = 80, 2·beta = -8 and 2·alpha + 2·gamma = 52, hence alpha 28, beta -4 and
    // gamma -2.
    std::array<std::array<double, 4>, 3> m{};
    for (int r = 0; r < 3; ++r) {
        for (int j = 0; j < 3; ++j)
            m[r][j] = power[r + j];
        m[r][3] = moment[r];
    }
    std::array<double, 3> x{};
    if (!solve3(m, x))
        return fail(unsolvable);
    fit.alpha = x[0];
    fit.beta = x[1];
    fit.gamma = x[2];
    // Heads so large that the curve cannot be evaluated over its range.
    for (const double q : {fit.minFlow, fit.centre, fit.maxFlow})
        if (!std::isfinite(fit.head(q)))
            return fail(
                QStringLiteral("Die Förderhöhen der Pumpenkennlinie sind zu groß, um damit zu rechnen!"));
    return fit;
}

// Density in kg/m³ times g times metres gives pascals, and 1e-5 turns them into bar. With g =
// 9.81, a head of 10 m of a medium with 1000 kg/m³ is 0.981 bar.
double HeadToBar(double head, double density)
{
    return density * PumpGravity * head * 1e-5;
}

// Reads a number as typed or as stored in the file: spaces are dropped and a comma counts as the
// decimal point, so "1 200,5" is 1200.5. Empty text, a reading error and a value that is not
// finite all give nullopt; the caller tells an empty field from a wrong one itself.
std::optional<double> PumpNumber(const QString &text)
{
    QString cleaned = text;
    cleaned.remove(QLatin1Char(' '));
    if (cleaned.isEmpty())
        return std::nullopt;
    const DecimalReading reading = ReadDecimal(ReplaceChar(cleaned, QLatin1Char(','), QLatin1Char('.')));
    if (reading.position != 0 || !std::isfinite(reading.value))
        return std::nullopt;
    return reading.value;
}

// The shortest form that reads back as the same double, so that saving and loading, or filling the
// dialog and confirming it, do not shift a value.
QString PumpNumberText(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    return ReplaceChar(text, QLatin1Char('.'), QLatin1Char(','));
}

// Turns the dialog's rows into checked points. Empty rows are skipped, and a row with one empty
// field is an error. On failure error is set, and badRow and badColumn (0 flow, 1 head) name the
// field to correct, or stay -1 if the number of points is wrong. A density of 0 leaves out the
// pressure check.
std::optional<PumpPoints> ReadPumpRows(const QList<std::pair<QString, QString>> &rows, QString &error,
                                       int &badRow, int &badColumn, double density)
{
    badRow = -1;
    badColumn = -1;
    PumpPoints points;
    // Entry i is the row that point i came from. With rows 1, 3 and 4 filled it holds 0, 2, 3, so
    // a fault in the second point is reported as "Punkt 3" and marks row index 2.
    QList<int> rowOfPoint;
    const QString captions[] = {QStringLiteral("Volumenstrom in m³/h"), QStringLiteral("Förderhöhe in m")};
    for (int r = 0; r < rows.size(); ++r) {
        const QString texts[] = {rows[r].first, rows[r].second};
        if (texts[0].trimmed().isEmpty() && texts[1].trimmed().isEmpty())
            continue;
        double values[2] = {0, 0};
        for (int c = 0; c < 2; ++c) {
            const std::optional<double> value = PumpNumber(texts[c]);
            if (!value) {
                badRow = r;
                badColumn = c;
                error = texts[c].trimmed().isEmpty()
                            ? QStringLiteral("In Punkt %1 fehlt der Wert \"%2\"!").arg(r + 1).arg(captions[c])
                            : QStringLiteral(
                                  "Falsche Eingabe in Punkt %1, Feld \"%2\":\n\"%3\" ist keine Zahl!")
                                  .arg(r + 1)
                                  .arg(captions[c], texts[c].trimmed());
                return std::nullopt;
            }
            values[c] = *value;
        }
        points << PumpPoint{values[0], values[1]};
        rowOfPoint << r;
    }
    // Named and marked as the dialog numbers its rows, also with empty rows in between.
    int badPoint = -1;
    int badField = -1;
    QString problem = checkPoints(
        points, [&](int i) { return rowOfPoint.at(i) + 1; }, badPoint, badField);
    // The same limit as in CheckPumpPressure, tested here because this is where the row numbers
    // are known; the message then names the row the user sees.
    if (problem.isEmpty() && density > 0) {
        for (int i = 0; i < points.size() && problem.isEmpty(); ++i) {
            if (!std::isfinite(density * PumpGravity * points[i].head)) {
                badPoint = i;
                badField = 1;
                problem = QStringLiteral(
                              "Die Förderhöhe in Punkt %1 ist zu groß: der Pumpendruck (Dichte · g · H) "
                              "läßt sich damit nicht berechnen!")
                              .arg(rowOfPoint.at(i) + 1);
            }
        }
    }
    if (!problem.isEmpty()) {
        error = problem;
        if (badPoint >= 0) {
            badRow = rowOfPoint.at(badPoint);
            badColumn = badField;
        }
        return std::nullopt;
    }
    return points;
}

QString NoOperatingPointMessage()
{
    return QStringLiteral("Kein Betriebspunkt im Volumenstrombereich");
}

QString OperatingPointCancelledMessage()
{
    return QStringLiteral("Die Berechnung des Betriebspunkts wurde abgebrochen.");
}

// Finds the flow at which the pump's pressure equals the system's pressure loss. It walks through
// the shared flow range from below, looks for the first change of sign of pump pressure minus
// loss, and narrows that bracket. Further crossings at higher flows are not looked for. Without a
// shared range, a usable density or a change of sign the result is returned as constructed; a loss
// that cannot be calculated gives Failed.
OperatingPoint FindOperatingPoint(const PumpFit &fit, double density, const CurvePoints &system,
                                  const SystemLossFunction &lossAt)
{
    OperatingPoint result;
    if (system.isEmpty() || !(density > 0))
        return result;
    // The curve must be sorted by rising flow, since its first and last points are taken as its
    // limits. Ranges that merely touch in one flow count as having no operating point.
    const double lo = std::max(system.first().Flow, fit.minFlow);
    const double hi = std::min(system.last().Flow, fit.maxFlow);
    if (!(lo < hi))
        return result;

    // Samples: the range's ends and the system curve's points between them, with the losses the
    // curve already holds where a sample is one of its points.
    struct Sample
    {
        double flow;
        std::optional<double> loss;
    };
    QList<Sample> samples;
    // Exact comparison is intended: lo and hi are unchanged copies of a flow of the curve or of a
    // limit of the pump, so a match means the same point. Without one the loss is left open and
    // calculated later.
    const auto storedLoss = [&](double flow) -> std::optional<double> {
        for (const TALKL_Datensatz_Object &p : system)
            if (p.Flow == flow)
                return p.PressureLoss;
        return std::nullopt;
    };
    // System flows 0, 10, 20, 30, 40, 50 and a pump from 5 to 35 give the samples 5, 10, 20, 30,
    // 35. The losses at 5 and 35 have to be calculated, the others are taken over. The strict
    // limits in the loop keep an end from being entered twice.
    samples << Sample{lo, storedLoss(lo)};
    for (const TALKL_Datensatz_Object &p : system)
        if (p.Flow > lo && p.Flow < hi)
            samples << Sample{p.Flow, p.PressureLoss};
    samples << Sample{hi, storedLoss(hi)};

    QString error;
    // Gives the loss at a flow, from the known value or by a run of lossAt. On false, error holds
    // what lossAt reported, if anything, and failed() turns it into the result's message.
    const auto difference = [&](double flow, std::optional<double> known, double &loss) -> bool {
        const std::optional<double> value = known ? known : lossAt(flow, error);
        if (!value || !std::isfinite(*value))
            return false;
        loss = *value;
        return true;
    };
    const auto failed = [&]() {
        result.status = OperatingPoint::Status::Failed;
        result.message = error.isEmpty() ? QStringLiteral("Der Betriebspunkt kann nicht berechnet werden.")
                                         : error;
        return result;
    };
    const auto found = [&](double flow, double loss) {
        result.status = OperatingPoint::Status::Found;
        result.flow = flow;
        result.head = fit.head(flow);
        result.lossBar = loss;
        return result;
    };

    double prevFlow = 0;
    double prevDiff = 0;
    double prevLoss = 0;
    for (int i = 0; i < samples.size(); ++i) {
        double loss = 0;
        if (!difference(samples[i].flow, samples[i].loss, loss))
            return failed();
        // Positive where the pump delivers more pressure than the system takes, negative beyond
        // the operating point.
        const double diff = HeadToBar(fit.head(samples[i].flow), density) - loss;
        if (!std::isfinite(diff))
            return failed();
        // An exact hit ends the search here, so prevDiff is never zero and the comparison of signs
        // below is unambiguous.
        if (diff == 0)
            return found(samples[i].flow, loss);
        if (i > 0 && (diff < 0) != (prevDiff < 0)) {
            // Brent's method on the bracket: secant and inverse quadratic steps where they stay
            // inside it and shrink it fast enough, a halving otherwise; each step one run of the
            // engine over the table. Stops when the bracket is narrower than the bisection's
            // 1e-10 relative, which took about 30 runs.
            double a = prevFlow, fa = prevDiff, lossA = prevLoss;
            double b = samples[i].flow, fb = diff, lossB = loss;
            double c = b, fc = fb, lossC = lossB;
            double d = b - a;
            double e = d;
            constexpr double eps = std::numeric_limits<double>::epsilon();
            for (int k = 0; k < 200; ++k) {
                // If b and c lie on the same side of the root, the previous estimate a is the
                // other end. This is also how c gets its first proper value, since it starts as a
                // copy of b.
                if ((fb > 0) == (fc > 0)) {
                    c = a;
                    fc = fa;
                    lossC = lossA;
                    d = e = b - a;
                }
                // Swaps the ends so that b has the smaller difference. The loss values must be
                // swapped with them, or lossB would belong to another flow.
                if (std::fabs(fc) < std::fabs(fb)) {
                    a = b;
                    b = c;
                    c = a;
                    fa = fb;
                    fb = fc;
                    fc = fa;
                    lossA = lossB;
                    lossB = lossC;
                    lossC = lossA;
                }
                // The tolerance is relative above 1 m³/h and absolute below. At a flow of 40 it is
                // about 8e-10, and the loop ends once half the bracket, |m|, is no larger.
                const double tol = 2 * eps * std::fabs(b) + 0.2e-10 * std::max(1.0, std::fabs(b));
                const double m = 0.5 * (c - b);
                if (std::fabs(m) <= tol || fb == 0)
                    return found(b, lossB);
                // Interpolation is tried only if the step before last was large enough and the
                // last one reduced the difference; otherwise the bracket is halved.
                if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
                    const double s = fb / fa;
                    double p = 0;
                    double q = 0;
                    // With two distinct points a straight line is laid through them (secant); with
                    // three, the flow is interpolated as a quadratic function of the difference.
                    // The step is p / q in both cases.
                    if (a == c) {
                        p = 2 * m * s;
                        q = 1 - s;
                    } else {
                        const double qa = fa / fc;
                        const double r = fb / fc;
                        p = s * (2 * m * qa * (qa - r) - (b - a) * (r - 1));
                        q = (qa - 1) * (r - 1) * (s - 1);
                    }
                    if (p > 0)
                        q = -q;
                    p = std::fabs(p);
                    // The step is accepted if it stays within about three quarters of the way from
                    // b to c and is less than half the step before last. The second condition
                    // keeps a run of tiny steps from stalling the search. Since p and q are
                    // compared without dividing, a q of zero is simply rejected.
                    if (2 * p < std::min(3 * m * q - std::fabs(tol * q), std::fabs(e * q))) {
                        e = d;
                        d = p / q;
                    } else {
                        d = m;
                        e = m;
                    }
                } else {
                    d = m;
                    e = m;
                }
                a = b;
                fa = fb;
                lossA = lossB;
                // A step below the tolerance is lengthened to it, towards c. It would otherwise
                // hardly change the difference, and b could creep up to the root from one side
                // without the bracket closing.
                b += std::fabs(d) > tol ? d : std::copysign(tol, m);
                if (!difference(b, std::nullopt, lossB))
                    return failed();
                fb = HeadToBar(fit.head(b), density) - lossB;
                if (!std::isfinite(fb))
                    return failed();
            }
            // Reached when 200 steps did not close the bracket. error is then still empty, so the
            // general message is used.
            return failed();
        }
        prevFlow = samples[i].flow;
        prevDiff = diff;
        prevLoss = loss;
    }
    return result;
}

// Wraps the engine as a function from flow to pressure loss, as FindOperatingPoint expects it.
// table and state are captured by reference and must outlive the returned function. Where no loss
// comes back, error holds the text for the user.
SystemLossFunction EngineSystemLoss(const CurveTable &table, EngineHost &host, CalcState &state)
{
    // The table is read and checked at the first flow asked for, then only calculated.
    auto prepared = std::make_shared<std::optional<PreparedCurve>>();
    Q_UNUSED(host);
    // prepared is a shared pointer because a std::function copies its target: all copies then use
    // the one prepared curve instead of preparing it again.
    return [&table, &state, prepared](double flow, QString &error) -> std::optional<double> {
        if (!*prepared) {
            // The element group and type in state are saved and put back, so that the preparation
            // leaves no change of them behind for the caller.
            const int group = state.ElementGroup;
            const int type = state.ElementType;
            *prepared = PrepareCurve(table, state);
            state.ElementGroup = group;
            state.ElementType = type;
        }
        const CurveRun run = CalculatePreparedAt(**prepared, {flow}, state);
        switch (run.status) {
        case CurveRun::Status::Done:
            // One flow was asked for, so the first point of a finished run is the answer.
            return run.points.first().PressureLoss;
        case CurveRun::Status::GasTooLarge:
            error = GasTooLargeMessage();
            break;
        case CurveRun::Status::Laminar:
            error = CurveLaminarMessage(run.elementName);
            break;
        case CurveRun::Status::Refused:
            error = run.message;
            break;
        case CurveRun::Status::Cancelled:
            error = CurveCancelledMessage();
            break;
        }
        return std::nullopt;
    };
}

// --- the file beside the project ---

QString PumpSideFilePath(const QString &projectPath)
{
    const QFileInfo info(projectPath);
    const QString suffix = info.suffix();
    const bool lower = !suffix.isEmpty() && suffix == suffix.toLower() && suffix != suffix.toUpper();
    const QString base = suffix.isEmpty() ? info.fileName() : info.completeBaseName();
    return info.dir().filePath(base + (lower ? QStringLiteral(".pkl") : QStringLiteral(".PKL")));
}

QByteArray EncodePumpFile(const PumpPoints &points)
{
    QString text = kFileHeader + QStringLiteral("\r\n");
    for (const PumpPoint &p : points)
        text += PumpNumberText(p.flow) + QLatin1Char(';') + PumpNumberText(p.head) + QStringLiteral("\r\n");
    QStringEncoder encode(kCodePage);
    return encode(text);
}

// Reverses EncodePumpFile and applies the same point checks as the dialog, because the file may
// have been edited by hand. A null byte marks the content as binary. On failure error gets the
// reason alone; ReadPumpFile adds the file name.
std::optional<PumpPoints> DecodePumpFile(const QByteArray &bytes, QString &error)
{
    QStringDecoder decode(kCodePage);
    const QString text = decode(bytes);
    if (decode.hasError() || bytes.contains('\0')) {
        error = QStringLiteral("Die Datei ist keine Textdatei.");
        return std::nullopt;
    }
    QStringList lines = text.split(QStringLiteral("\n"));
    // Every line ends with CR LF, the last one included: nothing after the last line break.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // Cutting off the carriage return here lets files with plain LF line ends be read too.
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    if (lines.isEmpty() || lines.first().trimmed() != kFileHeader) {
        error = QStringLiteral("Die erste Zeile ist nicht \"%1\".").arg(kFileHeader);
        return std::nullopt;
    }
    PumpPoints points;
    for (int i = 1; i < lines.size(); ++i) {
        // A line must have exactly two fields, so an empty line between the points is an error as
        // well. Index i counts from the header as 0, hence i + 1 in the message.
        const QStringList fields = lines[i].split(QLatin1Char(';'));
        const std::optional<double> flow = fields.size() == 2 ? PumpNumber(fields[0]) : std::nullopt;
        const std::optional<double> head = fields.size() == 2 ? PumpNumber(fields[1]) : std::nullopt;
        if (!flow || !head) {
            error = QStringLiteral("Zeile %1 enthält nicht zwei Zahlen, durch ein Semikolon getrennt.")
                        .arg(i + 1);
            return std::nullopt;
        }
        points << PumpPoint{*flow, *head};
        // One point too many is kept on purpose: CheckPumpPoints then refuses the list for its
        // length, and the remaining lines need not be read.
        if (points.size() > MaxPumpPoints)
            break;
    }
    if (const QString problem = CheckPumpPoints(points); !problem.isEmpty()) {
        error = problem;
        return std::nullopt;
    }
    return points;
}

bool WritePumpFile(const QString &path, const PumpPoints &points, QString &error)
{
    QString reason;
    if (!WriteFileSafely(path, EncodePumpFile(points), &reason)) {
        error = QStringLiteral("Die Pumpenkennlinie kann nicht in der Datei \"%1\" gespeichert werden.\n%2\n"
                               "Eine bereits vorhandene Datei bleibt unverändert.")
                    .arg(QDir::toNativeSeparators(path), reason);
        return false;
    }
    return true;
}

// A missing file is no error: it gives an empty list, meaning a project without a pump curve.
// nullopt is kept for a file that exists but cannot be used, and error is set in that case only.
std::optional<PumpPoints> ReadPumpFile(const QString &path, QString &error)
{
    const QFileInfo info(path);
    if (!info.exists())
        return PumpPoints();
    const auto faulty = [&](const QString &reason) {
        error = QStringLiteral(
                    "Die Pumpenkennlinie in der Datei\n%1\nist fehlerhaft und wird nicht geladen:\n%2")
                    .arg(QDir::toNativeSeparators(path), reason);
        return std::optional<PumpPoints>();
    };
    if (IsNonRegularFile(path))
        return faulty(QStringLiteral("Das ist keine gewöhnliche Datei."));
    QString reason;
    const std::optional<QByteArray> bytes = ReadRegularFile(path, kMaxFileSize, &reason);
    if (!bytes)
        return faulty(reason);
    std::optional<PumpPoints> points = DecodePumpFile(*bytes, reason);
    if (!points)
        return faulty(reason);
    return points;
}

PumpProject &ProjectPump()
{
    return Project::current().pump();
}

void ClearProjectPump()
{
    ProjectPump() = PumpProject();
}

// Looks for the pump file beside the project without regard to letter case. The name
// PumpSideFilePath gives is preferred if it exists; otherwise the first match in name order is
// taken, so the choice is the same each time. Without a match path is the usual name, where a new
// file would go.
PumpSideFile FindPumpSideFile(const QString &projectPath)
{
    PumpSideFile found;
    const QString usual = QFileInfo(PumpSideFilePath(projectPath)).absoluteFilePath();
    const QFileInfo usualInfo(usual);
    // Projects copied from a system that ignores letter case keep names such as "neu.PKL" beside
    // "neu.pip".
    const QStringList names = usualInfo.dir().entryList(QDir::AllEntries | QDir::System | QDir::Hidden,
                                                        QDir::Name);
    for (const QString &name : names) {
        if (name.compare(usualInfo.fileName(), Qt::CaseInsensitive) == 0)
            found.candidates << usualInfo.dir().filePath(name);
    }
    if (found.candidates.contains(usual))
        found.path = usual;
    else
        found.path = found.candidates.value(0, usual);
    return found;
}

QString PumpSideFileChoiceNote(const PumpSideFile &side)
{
    if (side.candidates.size() < 2)
        return QString();
    QStringList names;
    for (const QString &candidate : side.candidates)
        names << QFileInfo(candidate).fileName();
    return QStringLiteral(
               "Neben der Projektdatei liegen mehrere Dateien einer Pumpenkennlinie, die sich nur in "
               "der Groß- und Kleinschreibung unterscheiden:\n%1\nVerwendet wird %2.")
        .arg(names.join(QStringLiteral(", ")), QFileInfo(side.path).fileName());
}

// Replaces the current project's pump data with what the side file holds. The old data are cleared
// first, so a failed load cannot leave the previous project's curve in place. error stays
// untouched if the file is missing or good; note, if given, is set in either case.
void LoadProjectPump(const QString &projectPath, QString &error, QString *note)
{
    ClearProjectPump();
    const PumpSideFile side = FindPumpSideFile(projectPath);
    if (note)
        *note = PumpSideFileChoiceNote(side);
    std::optional<PumpPoints> points = ReadPumpFile(side.path, error);
    if (points)
        ProjectPump().points = *points;
    else
        ProjectPump().faultySideFile = QFileInfo(side.path).absoluteFilePath();
}

// Brings the side file in line with the project: points are written, and without points an
// existing file is removed. False means that error holds a message for the user.
bool SaveProjectPump(const QString &projectPath, QString &error)
{
    PumpProject &project = ProjectPump();
    // The side file as it is already named, whatever its letter case.
    const QString side = QFileInfo(FindPumpSideFile(projectPath).path).absoluteFilePath();
    if (!project.points.isEmpty()) {
        if (!WritePumpFile(side, project.points, error))
            return false;
        // The unreadable file has just been replaced by a good one, so its protection against
        // deletion ends.
        if (project.faultySideFile == side)
            project.faultySideFile.clear();
        return true;
    }
    // Nothing to remove, or a file that could not be read on loading; the latter stays so that the
    // user can still repair it.
    if (side == project.faultySideFile || !QFileInfo::exists(side))
        return true;
    // A curve of another project of that name, or one the user removed: it would come back when
    // the project is opened again.
    if (IsNonRegularFile(side) || !QFile::remove(side)) {
        error = QStringLiteral("Die alte Pumpenkennlinie\n%1\nkonnte nicht gelöscht werden!")
                    .arg(QDir::toNativeSeparators(side));
        return false;
    }
    return true;
}

// --- what the curve window shows, copies and exports of the pump ---

bool PumpDiagram::covers(double flow) const
{
    // The curve's flows are sums of steps: its last one may lie a rounding error beyond the pump's
    // last point (40,000000000000014 for 40) and still be that point.
    const double slack = 1e-9
                         * std::max(
                             {std::fabs(fit.minFlow), std::fabs(fit.maxFlow), fit.maxFlow - fit.minFlow});
    // For a pump from 0 to 40 m³/h the slack is 1e-9 · 40 = 4e-8, far above rounding errors and
    // far below any flow step that matters.
    return flow >= fit.minFlow - slack && flow <= fit.maxFlow + slack;
}

// True if the two ranges share more than a single flow: 0 to 20 against a pump starting at 20 is
// no overlap. FindOperatingPoint applies the same rule to its range.
bool PumpDiagram::overlaps(double flowFrom, double flowTo) const
{
    return std::max(flowFrom, fit.minFlow) < std::min(flowTo, fit.maxFlow);
}

QString ShortNumber(double value)
{
    if (!std::isfinite(value))
        return QString();
    const double a = std::fabs(value);
    int decimals = 0;
    // Below 1 the decimals grow with the leading zeros to keep three significant digits: 0.05 has
    // a logarithm of about -1.3, rounded down to -2, which gives 4 decimals. Six is the limit.
    // Zero takes the other branch, as it has no logarithm.
    if (a > 0 && a < 1)
        decimals = std::min(6, 2 - int(std::floor(std::log10(a))));
    else
        decimals = std::max(0, 3 - IntegerDigits(value));
    return FormatDecimal(value, decimals);
}

// The one-line label of a found operating point, empty for any other status. The loss is stored in
// bar and multiplied by 1000 for display in mbar.
QString OperatingPointLabel(const OperatingPoint &point, bool mbar)
{
    if (point.status != OperatingPoint::Status::Found)
        return QString();
    return QStringLiteral("Betriebspunkt: Q = %1 m³/h, H = %2 m, Δp = %3 %4")
        .arg(ShortNumber(point.flow), ShortNumber(point.head),
             ShortNumber(mbar ? point.lossBar * 1000 : point.lossBar),
             mbar ? QStringLiteral("mbar") : QStringLiteral("bar"));
}

namespace {

// The copy text's number form: FormatDecimal with three decimals, exponent form outside 0,01 .. 9999.
QString copyNumber(double value)
{
    // Nothing that reads "inf" or "nan" reaches the clipboard.
    if (!std::isfinite(value))
        return QString();
    const double a = std::fabs(value);
    return (a > 9999 || (a < 0.01 && a != 0)) ? ExponentText(value, 3) : FormatDecimal(value, 3);
}

// Twelve significant digits: more than any of the results is worth, fewer than a spreadsheet keeps.
QString csvNumber(double value)
{
    if (!std::isfinite(value))
        return QString();
    return ReplaceChar(QString::number(value, 'g', 12), QLatin1Char('.'), QLatin1Char(','));
}

bool withinPump(const PumpDiagram &pump, double flow)
{
    return pump.covers(flow);
}

} // namespace

// Builds the tab-separated pump section of the copied text: a heading with the density, one row
// per system point within the pump's range, then the operating point or the reason why there is
// none. It starts with an empty line to stand apart from text before it.
QString PumpValuesText(const CurvePoints &system, const PumpDiagram &pump)
{
    const QString eol = QStringLiteral("\r\n");
    QString text = eol
                   + QStringLiteral("Pumpenkennlinie (Dichte %1 kg/m³, g = 9,81 m/s²)")
                         .arg(pump.densityText.isEmpty() ? PumpNumberText(pump.density) : pump.densityText)
                   + eol;
    text += QStringLiteral("Volumenstrom in m³/h\tFörderhöhe in m\tPumpendruck in bar") + eol;
    for (const TALKL_Datensatz_Object &p : system) {
        if (!withinPump(pump, p.Flow))
            continue;
        text += FormatLarge(p.Flow, 3, false) + QLatin1Char('\t') + copyNumber(pump.fit.head(p.Flow))
                + QLatin1Char('\t') + copyNumber(pump.pressureBar(p.Flow)) + eol;
    }
    text += eol;
    if (pump.point.status == OperatingPoint::Status::Found) {
        text += QStringLiteral("Betriebspunkt") + eol;
        text += QStringLiteral("Volumenstrom in m³/h\t") + FormatLarge(pump.point.flow, 3, false) + eol;
        text += QStringLiteral("Förderhöhe in m\t") + copyNumber(pump.point.head) + eol;
        text += QStringLiteral("Druckverlust in bar\t") + copyNumber(pump.point.lossBar) + eol;
    } else if (pump.point.status == OperatingPoint::Status::Failed) {
        // The message may span several lines; as a single line it keeps the row structure of the
        // pasted text.
        text += QStringLiteral("Betriebspunkt nicht berechenbar: ")
                + QString(pump.point.message).replace(QLatin1Char('\n'), QLatin1Char(' ')) + eol;
    } else {
        text += NoOperatingPointMessage() + eol;
    }
    return text;
}

// Writes the system's points as a semicolon-separated table with decimal commas and, if there is a
// pump, its head and pressure beside them and the operating point below. Unlike PumpValuesText it
// keeps the rows outside the pump's range, as the system's values are valid there.
QByteArray CurveCsvBytes(const CurvePoints &system, const std::optional<PumpDiagram> &pump)
{
    const QString eol = QStringLiteral("\r\n");
    QString text = QStringLiteral("Volumenstrom in m³/h;Druckverlust in bar");
    if (pump)
        text += QStringLiteral(";Förderhöhe der Pumpe in m;Pumpendruck in bar");
    text += eol;
    for (const TALKL_Datensatz_Object &p : system) {
        text += csvNumber(p.Flow) + QLatin1Char(';') + csvNumber(p.PressureLoss);
        if (pump) {
            if (withinPump(*pump, p.Flow))
                text += QLatin1Char(';') + csvNumber(pump->fit.head(p.Flow)) + QLatin1Char(';')
                        + csvNumber(pump->pressureBar(p.Flow));
            else
                text += QStringLiteral(";;");
        }
        text += eol;
    }
    if (pump) {
        text += eol;
        if (pump->point.status == OperatingPoint::Status::Found) {
            text += QStringLiteral("Betriebspunkt;Volumenstrom in m³/h;Förderhöhe in m;Druckverlust in bar")
                    + eol;
            // The leading empty field stands below the "Betriebspunkt" caption, so the three
            // values line up with their headings.
            text += QStringLiteral(";") + csvNumber(pump->point.flow) + QLatin1Char(';')
                    + csvNumber(pump->point.head) + QLatin1Char(';') + csvNumber(pump->point.lossBar) + eol;
        } else {
            text += NoOperatingPointMessage() + eol;
        }
    }
    // The byte order mark lets spreadsheet programs recognise UTF-8; without it the "³" and "ö" of
    // the headings may be read in another code page.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}
