// The system characteristic curve calculation.
#include "curves/SystemCurve.h"

#include "app/ElementCatalog.h"
#include "curves/AxisScale.h"
#include "engine/FlowState.h"
#include "engine/NumberText.h"
#include "engine/PressureLoss.h"

#include <algorithm>
#include <cmath>

namespace {

// The table writes element names cut to this length.
constexpr int StoredNameLength = 40;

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

bool LoadCurveColumn(const CurveTable &table, int col, CalcState &s)
{
    const QString elementCell = table.cell(col, CurveRows::Element);
    const int slash = elementCell.indexOf(QLatin1Char('/'));
    const QString name = slash < 0 ? elementCell : elementCell.left(slash);
    bool found = false;
    for (int g = 1; g <= ElementGroupCount && !found; ++g) {
        for (int t = 1; t <= ElementTypesPerGroup && !found; ++t) {
            const QString known = elementText(ElementNames[g][t]);
            if (!known.isEmpty() && (known == name || known.left(StoredNameLength) == name)) {
                s.ElementGroup = g;
                s.ElementType = t;
                found = true;
            }
        }
    }

    s.Va5 = TextToReal(slash < 0 ? QString() : elementCell.mid(slash + 1));
    double *values[] = {&s.Va1, &s.Va2, &s.Va3, &s.Va4};
    for (int k = 0; k < 4; ++k)
        *values[k] = TextToReal(AfterCaption(table.cell(col, CurveRows::FirstValue + k)));
    s.Zeta = TextToReal(table.cell(col, CurveRows::Zeta));
    if (s.ElementGroup == 1)
        s.Rauhigkeit = TextToReal(table.cell(col, CurveRows::Roughness));
    return found;
}

double CurveCount(double pointCount)
{
    if (pointCount < 2)
        return 10;
    // Far more points than a diagram can show would only keep the program busy for minutes.
    return std::min(pointCount, double(MaxCurvePoints));
}

int CurvePointCount(double pointCount)
{
    return int(std::nearbyint(CurveCount(pointCount)));
}

CurveRun CalculateCurvePoints(const CurveTable &table, double flowFrom, double flowTo, double pointCount,
                              EngineHost &host, CalcState &s)
{
    CurveRun run;
    pointCount = CurveCount(pointCount);
    const int n = CurvePointCount(pointCount);
    run.points = CurvePoints(n);
    const int savedGroup = s.ElementGroup;
    const int savedType = s.ElementType;
    s.CharacteristicRunning = true;
    s.CharacteristicGasError = false;

    const double step = (flowTo - flowFrom) / (pointCount - 1);
    for (int c = 1; c <= table.colCount - 2; ++c) {
        if (!LoadCurveColumn(table, c, s)) {
            // Calculating it as whatever element came before would add a wrong loss.
            ++run.skippedColumns;
            continue;
        }
        s.Volumenstrom = flowFrom;
        for (int k = 0; k < n; ++k) {
            if (s.Volumenstrom != 0) {
                s.CalculationAborted = false;
                CalcFlowState(s);
                CalcPressureLoss(host, s);
                if (s.CharacteristicGasError || s.CalculationAborted) {
                    run.status = s.CharacteristicGasError ? CurveRun::Status::GasTooLarge
                                                          : CurveRun::Status::Laminar;
                    run.elementName = elementText(ElementNames[s.ElementGroup][s.ElementType]);
                    run.points.clear();
                    s.ElementGroup = savedGroup;
                    s.ElementType = savedType;
                    s.CharacteristicRunning = false;
                    s.CalculationAborted = false;
                    s.CharacteristicGasError = false;
                    return run;
                }
            } else if (s.ElementGroup == 10 && s.ElementType == 1) {
                CalcFlowState(s);
                CalcPressureLoss(host, s);
            } else {
                s.Dp_bar = 0;
            }
            run.points[k].PressureLoss += s.Dp_bar;
            run.points[k].Flow = s.Volumenstrom;
            s.Volumenstrom += step;
        }
    }

    s.ElementGroup = savedGroup;
    s.ElementType = savedType;
    if (run.skippedColumns == table.colCount - 2) {
        // No element was calculated: the flows still span the range.
        for (int k = 0; k < n; ++k)
            run.points[k].Flow = flowFrom + step * k;
    }
    const auto [lo, hi] = std::minmax_element(run.points.cbegin(), run.points.cend(),
                                              [](const auto &a, const auto &b) {
                                                  return a.PressureLoss < b.PressureLoss;
                                              });
    run.minLoss = lo->PressureLoss;
    run.maxLoss = hi->PressureLoss;
    s.CharacteristicRunning = false;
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

QString CurveTooSmallMessage()
{
    return QStringLiteral("Im angegebenen Volumenstrombereich ist der Druckverlust kleiner als "
                          "0,0001 mbar. Das Diagramm wird daher nicht berechnet.");
}
