// The system characteristic curve calculation.
#include "curves/SystemCurve.h"

#include "catalog/ElementCatalog.h"
#include "curves/AxisScale.h"
#include "engine/FlowState.h"
#include "engine/NumberText.h"
#include "engine/PressureLoss.h"
#include "model/InputChecks.h"
#include "model/ResultColumn.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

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
        *values[k] = number(AfterCaption(table.cell(col, ResultRow::FirstValue + k)), ResultRow::FirstValue + k);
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
    const CheckFindings findings =
        CheckElementInputs(s.ElementGroup, s.ElementType, {s.Va1, s.Va2, s.Va3, s.Va4}, captions);
    return findings.isEmpty() ? QString() : findings.first().message;
}

} // namespace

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
                              EngineHost &host, CalcState &s)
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
    CurveRun run = CalculateCurveAt(table, flows, host, s);
    if (run.status == CurveRun::Status::Done)
        s.Volumenstrom = flow;
    return run;
}

CurveRun CalculateCurveAt(const CurveTable &table, const QList<double> &flows, EngineHost &host, CalcState &s)
{
    CurveRun run;
    const int n = int(flows.size());
    run.points = CurvePoints(n);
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

    for (int c = 1; c <= table.colCount - 2; ++c) {
        // A column left out, or calculated as whatever element came before, would make a curve
        // that lacks its loss without a word.
        int badRow = -1;
        if (!LoadCurveColumn(table, c, s, &badRow)) {
            const QString name = columnElementName(table, c);
            return stop(CurveRun::Status::Refused, name, CurveUnknownElementMessage(name, c));
        }
        const QString name = elementText(ElementNames[s.ElementGroup][s.ElementType]);
        if (badRow >= 0) {
            return stop(CurveRun::Status::Refused, name,
                        CurveColumnMessage(name, c, QStringLiteral("In Zeile %1 steht keine Zahl.").arg(badRow)));
        }
        // The table's texts may have been edited since they were calculated.
        if (const QString problem = columnCheckProblem(table, c, s); !problem.isEmpty())
            return stop(CurveRun::Status::Refused, name, CurveColumnMessage(name, c, problem));

        for (int k = 0; k < n; ++k) {
            s.Volumenstrom = flows[k];
            const bool calculated = s.Volumenstrom != 0 || IsHeightDifference(s.ElementGroup, s.ElementType);
            if (calculated) {
                s.CalculationAborted = false;
                CalcFlowState(s);
                CalcPressureLoss(host, s);
                if (s.CharacteristicGasError)
                    return stop(CurveRun::Status::GasTooLarge, name, QString());
                if (s.CalculationAborted && !s.RefusalMessage.isEmpty())
                    return stop(CurveRun::Status::Refused, name, CurveColumnMessage(name, c, s.RefusalMessage));
                if (s.CalculationAborted)
                    return stop(CurveRun::Status::Laminar, name, QString());
            } else {
                s.Dp_bar = 0;
            }
            run.points[k].PressureLoss += s.Dp_bar;
            run.points[k].Flow = s.Volumenstrom;
            if (!std::isfinite(run.points[k].PressureLoss))
                return stop(CurveRun::Status::Refused, name, CurveColumnMessage(name, c, NotFiniteResultMessage()));
        }
    }

    s.ElementGroup = savedGroup;
    s.ElementType = savedType;
    s.CharacteristicRunning = false;
    if (run.points.isEmpty())
        return run;
    const auto [lo, hi] = std::minmax_element(run.points.cbegin(), run.points.cend(),
                                              [](const auto &a, const auto &b) {
                                                  return a.PressureLoss < b.PressureLoss;
                                              });
    run.minLoss = lo->PressureLoss;
    run.maxLoss = hi->PressureLoss;
    return run;
}

QString CurveValuesText(const CurvePoints &points)
{
    const QString eol = QStringLiteral("\r\n");
    QString text = QStringLiteral("Volumenstrom in m³/h\tDruckverlust in bar") + eol;
    for (const TALKL_Datensatz_Object &p : points) {
        const double loss = p.PressureLoss;
        const QString lossText = (loss > 9999 || loss < 0.01) ? ExponentText(loss, 3) : FormatDecimal(loss, 3);
        text += FormatLarge(p.Flow, 3, false) + QLatin1Char('\t') + lossText + eol;
    }
    return text;
}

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
    return QStringLiteral("Das Element \"%1\" in Spalte %2 der Wertetabelle ist im Elementkatalog nicht "
                          "enthalten.\nDie Kennlinie wird nicht berechnet, da ihr der Druckverlust dieses "
                          "Elements fehlen würde!")
        .arg(elementName, QString::number(col));
}

QString CurveColumnMessage(const QString &elementName, int col, const QString &reason)
{
    return QStringLiteral("Das Element \"%1\" in Spalte %2 der Wertetabelle kann nicht berechnet werden:\n%3\n"
                          "Die Kennlinie wird daher nicht berechnet.")
        .arg(elementName, QString::number(col), reason);
}

QString CurveTooSmallMessage()
{
    return QStringLiteral("Im angegebenen Volumenstrombereich ist der Druckverlust kleiner als "
                          "0,0001 mbar. Das Diagramm wird daher nicht berechnet.");
}
