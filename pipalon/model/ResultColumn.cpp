/*
 * Turns one calculation into the texts of a table column and reads such a column back into input
 * texts. Both directions agree on separators alone: "/" splits the medium from its state and the
 * element name from its count, ":" and one blank split a caption from its value. A change to a
 * cell's format in one direction therefore needs the matching change in the other. The rows from
 * Velocity on are written but not read back.
 */
#include "model/ResultColumn.h"

#include "catalog/ElementCatalog.h"
#include "engine/CalcState.h"

namespace {

// The text after the first ":" of a cell; `blanks` says how many blanks after the colon are
// dropped (-1: all). A cell without ":" gives an empty text.
QString afterColon(const QString &cell, int blanks)
{
    // "DN: 50" has its colon at 2, so start is 3, one blank moves it to 4 and the result is "50".
    // With -1 the counter never equals `blanks`, so the loop ends only at another character or the
    // end.
    const int colon = cell.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {};
    int start = colon + 1;
    for (int dropped = 0; start < cell.size() && cell.at(start) == QLatin1Char(' ') && dropped != blanks;
         ++dropped)
        ++start;
    return cell.mid(start);
}

QString beforeSlash(const QString &cell)
{
    const int slash = cell.indexOf(QLatin1Char('/'));
    return slash < 0 ? cell : cell.left(slash);
}

QString afterSlash(const QString &cell)
{
    const int slash = cell.indexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : cell.mid(slash + 1);
}

} // namespace

QStringList ResultColumnRows(int number, const ColumnInputs &in, const CalcState &calc)
{
    using namespace ResultRow;
    const int g = in.group;
    const int t = in.type;
    QStringList rows(Count);
    rows[Number] = QString::number(number);
    rows[Medium] = in.medium + (in.liquid ? QStringLiteral("/flü.") : QStringLiteral("/gasf."));
    rows[Flow] = in.flow;
    rows[Density] = in.density;
    rows[Viscosity] = in.viscosity;
    // Only the name is cut, so the slash and the count survive a long name.
    rows[Element] = elementText(ElementNames[g][t]).left(ResultElementNameLength) + QLatin1Char('/')
                    + in.count;
    for (int k = 0; k < 4; ++k)
        rows[FirstValue + k] = in.captions[k] + QLatin1Char(' ') + in.values[k];
    rows[Option] = HasOption(g, t) ? in.optionCaption + QLatin1Char(' ') + in.optionItem
                                   : QStringLiteral(" ");

    if (!IsHeightDifference(g, t)) {
        rows[Velocity] = calc.GeschwText;
        rows[Reynolds] = calc.ReynoldsText;
        if (HasSecondCrossSection(g)) {
            rows[Velocity2] = calc.Geschw2Text;
            rows[Reynolds2] = calc.Reynolds2Text;
        }
        rows[FlowForm] = calc.LaminarFlow ? QStringLiteral("laminar") : QStringLiteral("turbulent");
        if (IsStraightPipe(g)) {
            // The friction factor of laminar flow does not depend on the roughness, so the row
            // stays empty then.
            if (!calc.LaminarFlow)
                rows[Roughness] = in.roughness;
            rows[Lambda] = calc.LambdaText;
        }
        rows[Zeta] = calc.ZetaText;
    }
    if (HasBranchFlow(g, t)) {
        rows[ZetaBranch] = calc.ZetaAbzwText;
        rows[DpBranch] = calc.DpAbzwText;
    }
    rows[DpMbar] = calc.DpMbarText;
    rows[DpBar] = calc.DpBarText;
    return rows;
}

ColumnReading ReadResultColumn(const QStringList &rows, int group, int type)
{
    using namespace ResultRow;
    // A list that is too short gives empty texts instead of an access past its end.
    const auto row = [&](int r) { return r < rows.size() ? rows.at(r) : QString(); };
    ColumnReading reading;

    const QString elementCell = row(Element);
    reading.element = FindElementByName(beforeSlash(elementCell));
    if (reading.element) {
        // From here on the column's own element decides where its option is looked up, no longer
        // the caller's.
        group = reading.element->group;
        type = reading.element->type;
    }
    reading.count = afterSlash(elementCell);
    // A cell of an unused field holds a single blank and gives an empty text.
    for (int k = 0; k < 4; ++k)
        reading.values[k] = afterColon(row(FirstValue + k), 1);

    const QString option = afterColon(row(Option), -1);
    if (OptionInExtraWindow(group, type)) {
        // Any text other than the first item's counts as the second item, an empty one too.
        reading.optionIndex = option == elementText(ExtraWindowOption1) ? 0 : 1;
    } else if (const ElementSpec *e = FindElement(group, type); e && HasOption(group, type)) {
        reading.optionIndex = option == elementText(e->option1) ? 0 : 1;
    }

    const QString medium = row(Medium);
    reading.medium = beforeSlash(medium);
    reading.liquid = afterSlash(medium) == QStringLiteral("flü.");
    reading.flow = row(Flow);
    reading.density = row(Density);
    reading.viscosity = row(Viscosity);
    return reading;
}
