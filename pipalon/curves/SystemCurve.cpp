// The system characteristic curve calculation.
#include "curves/SystemCurve.h"

#include "catalog/ElementCatalog.h"
#include "curves/AxisScale.h"
#include "engine/FlowState.h"
#include "engine/NumberText.h"
#include "engine/PressureLoss.h"
#include "model/InputChecks.h"
#include "model/ResultColumn.h"

#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Cuts at the first colon and drops one blank after it, so "Länge: 12,5" gives "12,5". A text
// without a colon comes back whole, so a bare number still reads as a value.
QString AfterCaption(const QString &text)
{
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return text;
    QString rest = text.mid(colon + 1);
    if (rest.startsWith(QLatin1Char(' ')))
        rest.remove(0, 1);
    return rest;
}

} // namespace

bool LoadCurveColumn(const CurveTable &table, int col, CalcState &s, int *badRow)
{
    if (badRow)
        *badRow = -1;
    // Unused value fields hold a single blank.
    const auto number = [&](const QString &text, int row) {
        if (text.trimmed().isEmpty())
            return 0.0;
        const std::optional<double> value = NumberFromText(text);
        if (!value && badRow && *badRow < 0)
            *badRow = row;
        return value.value_or(0.0);
    };
    const QString elementCell = table.cell(col, ResultRow::Element);
    const int slash = elementCell.indexOf(QLatin1Char('/'));
    const QString name = slash < 0 ? elementCell : elementCell.left(slash);
    bool found = false;
    for (int g = 1; g <= ElementGroupCount && !found; ++g) {
        for (int t = 1; t <= ElementTypesPerGroup && !found; ++t) {
            const QString known = elementText(ElementNames[g][t]);
            if (!known.isEmpty() && (known == name || known.left(ResultElementNameLength) == name)) {
                s.ElementGroup = g;
                s.ElementType = t;
                found = true;
            }
        }
    }

    s.Va5 = number(slash < 0 ? QString() : elementCell.mid(slash + 1), ResultRow::Element);
    double *values[] = {&s.Va1, &s.Va2, &s.Va3, &s.Va4};
    for (int k = 0; k < 4; ++k)
        *values[k] = number(AfterCaption(table.cell(col, ResultRow::FirstValue + k)),
                            ResultRow::FirstValue + k);
    // The table keeps the coefficient only as its rounded text ("0,00" for a rectangular bend of
    // 0,0044): an element with an option has it determined again, from the column's values and
    // the option of row 12 read as the copy into the inputs reads it.
    std::optional<double> optionZeta;
    if (found) {
        QStringList rows;
        for (int row = 0; row < ResultRow::Count; ++row)
            rows << table.cell(col, row);
        const ColumnReading reading = ReadResultColumn(rows, s.ElementGroup, s.ElementType);
        if (reading.optionIndex >= 0)
            optionZeta = OptionZeta(s, reading.optionIndex);
    }
    s.Zeta = optionZeta ? *optionZeta : number(table.cell(col, ResultRow::Zeta), ResultRow::Zeta);
    if (IsStraightPipe(s.ElementGroup))
        s.Rauhigkeit = number(table.cell(col, ResultRow::Roughness), ResultRow::Roughness);
    return found;
}

namespace {

// The element name as the column holds it (text of row 7 before the first "/").
QString columnElementName(const CurveTable &table, int col)
{
    const QString cell = table.cell(col, ResultRow::Element);
    const int slash = cell.indexOf(QLatin1Char('/'));
    return slash < 0 ? cell : cell.left(slash);
}

// The range checks of the element panel on the column's values, with the captions the column
// holds: the first finding's message, or empty.
QString columnCheckProblem(const CurveTable &table, int col, const CalcState &s)
{
    ElementCaptions captions;
    for (int k = 0; k < 4; ++k) {
        const QString cell = table.cell(col, ResultRow::FirstValue + k);
        const int colon = cell.indexOf(QLatin1Char(':'));
        captions[k] = colon < 0 ? QString() : cell.left(colon + 1);
    }
    const CheckFindings findings = CheckElementInputs(s.ElementGroup, s.ElementType,
                                                      {s.Va1, s.Va2, s.Va3, s.Va4}, captions);
    return findings.isEmpty() ? QString() : findings.first().message;
}

} // namespace

// Limits the count without rounding it: 1 becomes 10, 20000 becomes 10000, 10.5 stays 10.5. A
// result of at least 2 keeps the step's divisor, count minus 1, from reaching 0.
double CurveCount(double pointCount)
{
    if (pointCount < 2)
        return 10;
    // Far more points than a diagram can show would only keep the program busy for minutes.
    return std::min(pointCount, double(MaxCurvePoints));
}

int CurvePointCount(double pointCount)
{
    return RoundHalfEven(CurveCount(pointCount));
}

CurveRun CalculateCurvePoints(const CurveTable &table, double flowFrom, double flowTo, double pointCount,
                              EngineHost &host, CalcState &s, CurveProgress *progress)
{
    pointCount = CurveCount(pointCount);
    const int n = CurvePointCount(pointCount);
    // The flows advance by adding the step, as every column starts again from the first one.
    const double step = (flowTo - flowFrom) / (pointCount - 1);
    QList<double> flows;
    flows.reserve(n);
    double flow = flowFrom;
    for (int k = 0; k < n; ++k) {
        flows << flow;
        flow += step;
    }
    CurveRun run = CalculateCurveAt(table, flows, host, s, progress);
    if (run.status == CurveRun::Status::Done)
        s.Volumenstrom = flow;
    return run;
}

PreparedCurve PrepareCurve(const CurveTable &table, CalcState &s)
{
    PreparedCurve prepared;
    const auto stop = [&](int col, CurveRun::Status status, const QString &name, const QString &message) {
        prepared.stopColumn = col;
        prepared.stopStatus = status;
        prepared.stopName = name;
        prepared.stopMessage = message;
        return prepared;
    };
    prepared.columns.reserve(std::max(0, table.colCount - 2));
    for (int c = 1; c <= table.colCount - 2; ++c) {
        // A column left out, or calculated as whatever element came before, would make a curve
        // that lacks its loss without a word.
        int badRow = -1;
        if (!LoadCurveColumn(table, c, s, &badRow)) {
            const QString name = columnElementName(table, c);
            return stop(c, CurveRun::Status::Refused, name, CurveUnknownElementMessage(name, c));
        }
        const QString name = elementText(ElementNames[s.ElementGroup][s.ElementType]);
        if (badRow >= 0) {
            return stop(
                c, CurveRun::Status::Refused, name,
                CurveColumnMessage(name, c, QStringLiteral("In Zeile %1 steht keine Zahl.").arg(badRow)));
        }
        // The table's texts may have been edited since they were calculated.
        if (const QString problem = columnCheckProblem(table, c, s); !problem.isEmpty())
            return stop(c, CurveRun::Status::Refused, name, CurveColumnMessage(name, c, problem));
        prepared.columns << CurveColumn{s.ElementGroup, s.ElementType, s.Va1,  s.Va2,        s.Va3,
                                        s.Va4,          s.Va5,         s.Zeta, s.Rauhigkeit, name};
    }
    return prepared;
}

namespace {

void applyColumn(CalcState &s, const CurveColumn &column)
{
    s.ElementGroup = column.group;
    s.ElementType = column.type;
    s.Va1 = column.Va1;
    s.Va2 = column.Va2;
    s.Va3 = column.Va3;
    s.Va4 = column.Va4;
    s.Va5 = column.Va5;
    s.Zeta = column.Zeta;
    s.Rauhigkeit = column.Rauhigkeit;
}

// One element at one flow, as the run of the curve calculates it. The element's loss is in Dp_bar;
// false when the element stops the run (the state's flags say why).
bool elementAt(CalcState &s, double flow, EngineHost &host)
{
    s.Volumenstrom = flow;
    if (s.Volumenstrom == 0 && !IsHeightDifference(s.ElementGroup, s.ElementType)) {
        s.Dp_bar = 0;
        return true;
    }
    s.CalculationAborted = false;
    CalcFlowState(s);
    CalcPressureLoss(host, s);
    return !s.CharacteristicGasError && !s.CalculationAborted;
}

// The calculation state of one thread's points: the caller's (the medium, the flags the engine
// reads), without texts, which would only be shared between the threads for nothing.
CalcState numbersOnly(const CalcState &s)
{
    CalcState work = s;
    work.ResultTexts = false;
    for (QString *text : {&work.GeschwText, &work.Geschw2Text, &work.ReynoldsText, &work.Reynolds2Text,
                          &work.LambdaText, &work.ZetaText, &work.ZetaAbzwText, &work.DpBarText,
                          &work.DpMbarText, &work.DpAbzwText, &work.RefusalMessage})
        *text = QString();
    return work;
}

// Below this many element calculations (about a millisecond) the threads would cost more than
// they save.
constexpr qint64 ParallelWork = 4000;

// Runs work(i) for i = 0 … count − 1, on this thread and, when there is enough, on idle threads
// of the global pool too (never more than it has: the machine's cores). Every index runs once;
// which thread runs it does not matter to the result.
template <typename Work> void forEachIndex(int count, qint64 cost, const Work &work)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    const int wanted = cost < ParallelWork ? 1 : std::min(count, pool->maxThreadCount());
    std::atomic<int> next{0};
    const auto drain = [&] {
        for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1))
            work(i);
    };
    QSemaphore finished;
    int helpers = 0;
    for (int t = 1; t < wanted; ++t) {
        // Only threads free now: a helper waiting in the queue could outlive a run that this
        // thread finished alone.
        if (!pool->tryStart([&] {
                drain();
                finished.release();
            }))
            break;
        ++helpers;
    }
    drain();
    finished.acquire(helpers);
}

} // namespace

std::optional<double> CurveLossAt(const QList<CurveColumn> &columns, double flow, CalcState &work,
                                  int *failedColumn)
{
    QuietEngineHost host; // the characteristic run asks and shows nothing
    double loss = 0;
    for (int i = 0; i < columns.size(); ++i) {
        applyColumn(work, columns[i]);
        const bool calculated = elementAt(work, flow, host);
        if (calculated)
            loss += work.Dp_bar;
        if (!calculated || !std::isfinite(loss)) {
            if (failedColumn)
                *failedColumn = i;
            return std::nullopt;
        }
    }
    return loss;
}

CurveRun CalculateCurveAt(const CurveTable &table, const QList<double> &flows, EngineHost &, CalcState &s,
                          CurveProgress *progress)
{
    const int savedGroup = s.ElementGroup;
    const int savedType = s.ElementType;
    const PreparedCurve prepared = PrepareCurve(table, s);
    s.ElementGroup = savedGroup;
    s.ElementType = savedType;
    return CalculatePreparedAt(prepared, flows, s, progress);
}

CurveRun CalculatePreparedAt(const PreparedCurve &prepared, const QList<double> &flows, CalcState &s,
                             CurveProgress *progress)
{
    CurveRun run;
    const int n = int(flows.size());
    const int savedGroup = s.ElementGroup;
    const int savedType = s.ElementType;
    s.CharacteristicRunning = true;
    s.CharacteristicGasError = false;

    const auto stop = [&](CurveRun::Status status, const QString &name, const QString &message) {
        run.status = status;
        run.elementName = name;
        run.message = message;
        run.points.clear();
        s.ElementGroup = savedGroup;
        s.ElementType = savedType;
        s.CharacteristicRunning = false;
        s.CalculationAborted = false;
        s.CharacteristicGasError = false;
        return run;
    };

    const QList<CurveColumn> &columns = prepared.columns;

    // Each point on its own: the columns in their order, as one run through the table would add
    // them, so that the sums are the same to the bit. The first stop in that run's order (column
    // by column, each over all flows) is the one reported.
    struct Outcome
    {
        double loss = 0;
        int failedColumn = -1;
        CurveRun::Status status = CurveRun::Status::Done;
        QString reason; // Refused: the engine's or the range's text
    };
    std::vector<Outcome> outcomes(std::size_t(std::max(n, 0)));
    const CalcState base = numbersOnly(s);
    const auto point = [&](int k) {
        if (progress && progress->cancel.load(std::memory_order_relaxed))
            return;
        CalcState work = base;
        Outcome &outcome = outcomes[std::size_t(k)];
        int failed = -1;
        if (const std::optional<double> loss = CurveLossAt(columns, flows[k], work, &failed)) {
            outcome.loss = *loss;
        } else {
            outcome.failedColumn = failed;
            if (work.CharacteristicGasError) {
                outcome.status = CurveRun::Status::GasTooLarge;
            } else if (work.CalculationAborted && !work.RefusalMessage.isEmpty()) {
                outcome.status = CurveRun::Status::Refused;
                outcome.reason = work.RefusalMessage;
            } else if (work.CalculationAborted) {
                outcome.status = CurveRun::Status::Laminar;
            } else {
                outcome.status = CurveRun::Status::Refused;
                outcome.reason = NotFiniteResultMessage();
            }
        }
        if (progress)
            progress->donePoints.fetch_add(1, std::memory_order_relaxed);
    };
    forEachIndex(n, qint64(n) * columns.size(), point);

    if (progress && progress->cancel.load())
        return stop(CurveRun::Status::Cancelled, QString(), QString());
    const Outcome *first = nullptr;
    for (const Outcome &outcome : outcomes) {
        if (outcome.failedColumn >= 0 && (!first || outcome.failedColumn < first->failedColumn))
            first = &outcome;
    }
    if (first) {
        const CurveColumn &column = columns[first->failedColumn];
        // The state as the run leaves it at its stop: that element at that flow.
        const bool texts = s.ResultTexts;
        s.ResultTexts = false;
        QuietEngineHost quiet;
        applyColumn(s, column);
        elementAt(s, flows[int(first - outcomes.data())], quiet);
        s.ResultTexts = texts;
        const QString message = first->status == CurveRun::Status::Refused
                                    ? CurveColumnMessage(column.name, first->failedColumn + 1, first->reason)
                                    : QString();
        return stop(first->status, column.name, message);
    }
    if (prepared.stopColumn > 0)
        return stop(prepared.stopStatus, prepared.stopName, prepared.stopMessage);

    run.points = CurvePoints(n);
    if (!columns.isEmpty()) {
        for (int k = 0; k < n; ++k) {
            run.points[k].PressureLoss = outcomes[std::size_t(k)].loss;
            run.points[k].Flow = flows[k];
        }
        if (n > 0) {
            // The state ends with the numbers of the last element at the last flow, as after a run
            // through the table one element and flow after the other.
            const bool texts = s.ResultTexts;
            s.ResultTexts = false;
            QuietEngineHost quiet;
            applyColumn(s, columns.last());
            elementAt(s, flows.last(), quiet);
            s.ResultTexts = texts;
        }
    }

    s.ElementGroup = savedGroup;
    s.ElementType = savedType;
    s.CharacteristicRunning = false;
    if (run.points.isEmpty())
        return run;
    const auto [lo, hi] = std::minmax_element(
        run.points.cbegin(), run.points.cend(),
        [](const auto &a, const auto &b) { return a.PressureLoss < b.PressureLoss; });
    run.minLoss = lo->PressureLoss;
    run.maxLoss = hi->PressureLoss;
    return run;
}

CurveTable SnapshotCurveTable(const CurveTable &table)
{
    std::vector<QStringList> cols(std::size_t(std::max(table.colCount, 0)));
    for (int c = 0; c < table.colCount; ++c) {
        QStringList &col = cols[std::size_t(c)];
        col.reserve(ResultRow::Count);
        for (int row = 0; row < ResultRow::Count; ++row)
            col << table.cell(c, row);
    }
    auto shared = std::make_shared<const std::vector<QStringList>>(std::move(cols));
    return {[shared](int col, int row) { return shared->at(std::size_t(col)).at(row); }, table.colCount};
}

QString CurveValuesText(const CurvePoints &points)
{
    const QString eol = QStringLiteral("\r\n");
    QString text = QStringLiteral("Volumenstrom in m³/h\tDruckverlust in bar") + eol;
    for (const TALKL_Datensatz_Object &p : points) {
        const double loss = p.PressureLoss;
        const QString lossText = (loss > 9999 || loss < 0.01) ? ExponentText(loss, 3)
                                                              : FormatDecimal(loss, 3);
        text += FormatLarge(p.Flow, 3, false) + QLatin1Char('\t') + lossText + eol;
    }
    return text;
}

// CalculateCurvePoints does not test the range itself: 50 to 50 gives equal flows, 50 to 40
// falling ones.
QString CurveRangeMessage()
{
    return QStringLiteral("Der Endwert des Volumenstrombereiches muß größer als der Anfangswert sein!");
}

QString CurveLaminarMessage(const QString &elementName)
{
    return QStringLiteral("Das Element \"") + elementName
           + QStringLiteral("\" kann im angegebenen Volumenstrombereich nicht berechnet werden, da "
                            "laminare Strömungsform.\nBitte vergrößern Sie den Volumenstrom oder "
                            "verkleinern Sie den Durchmesser!");
}

QString CurveNegativeStartMessage()
{
    return QStringLiteral("Der Anfangswert des Volumenstrombereiches darf nicht negativ sein!");
}

QString CurveUnknownElementMessage(const QString &elementName, int col)
{
    // Both texts go into one arg call, so a "%2" inside an element name is not taken for a
    // placeholder.
    return QStringLiteral("Das Element \"%1\" in Spalte %2 der Wertetabelle ist im Elementkatalog nicht "
                          "enthalten.\nDie Kennlinie wird nicht berechnet, da ihr der Druckverlust dieses "
                          "Elements fehlen würde!")
        .arg(elementName, QString::number(col));
}

QString CurveColumnMessage(const QString &elementName, int col, const QString &reason)
{
    return QStringLiteral(
               "Das Element \"%1\" in Spalte %2 der Wertetabelle kann nicht berechnet werden:\n%3\n"
               "Die Kennlinie wird daher nicht berechnet.")
        .arg(elementName, QString::number(col), reason);
}

// The limit in the text equals 1e-7 in bar, the unit of minLoss and maxLoss.
QString CurveTooSmallMessage()
{
    return QStringLiteral("Im angegebenen Volumenstrombereich ist der Druckverlust kleiner als "
                          "0,0001 mbar. Das Diagramm wird daher nicht berechnet.");
}

QString CurveCancelledMessage()
{
    return QStringLiteral("Die Berechnung der Kennlinie wurde abgebrochen.");
}
