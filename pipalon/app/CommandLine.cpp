/*
 * Runs the calculator without a window: it takes the program's arguments and returns an exit code,
 * the bytes for standard output and the text for standard error, printing nothing itself.
 * RunCommandLine picks the command, and refusals travel upwards as one-line messages. For a batch,
 * CalculateBatch splits the file into lines, and calculateLine fills the shared state behind
 * Calc(), runs the engine on it and returns a result column; accepted columns end up in the same
 * CSV writer as a project's table. The curve command also works on that shared state, so two
 * calculations must not run at the same time.
 */
#include "app/CommandLine.h"

#include "catalog/ElementCatalog.h"
#include "curves/PumpCurve.h"
#include "curves/SystemCurve.h"
#include "engine/CalcState.h"
#include "engine/FlowState.h"
#include "engine/NumberText.h"
#include "engine/PressureLoss.h"
#include "media/SteamProperties.h"
#include "media/WaterProperties.h"
#include "model/InputChecks.h"
#include "model/ResultColumn.h"
#include "model/ResultRows.h"
#include "results/TableExportText.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// The main window's medium panel and gas window as designed: what an empty column stands for.
const QString kDefaultMedium = QStringLiteral("Wasser");
// Kept as texts with a decimal comma, as a user would type them, because they take the same way as
// the fields of a line: they are read as numbers and also handed on as text for the result column.
const QString kDefaultFlow = QStringLiteral("1,0");
const QString kDefaultDensity = QStringLiteral("998,2");
const QString kDefaultViscosity = QStringLiteral("1002");
// In mbar and, for the two temperatures, in °C. Both calculateLine and ProjectCurveCsv convert
// them for the engine: 10000 mbar become 10 bar, 300 °C become 573.15 K.
const QString kDefaultPressure = QStringLiteral("10000");
const QString kDefaultInletTemperature = QStringLiteral("300");
const QString kDefaultOutletTemperature = QStringLiteral("250");
const QString kDefaultCount = QStringLiteral("1");

// Holds a line feed, as in the window's message box; whoever puts it on standard error passes it
// through oneLine first.
QString inputError(const QString &caption)
{
    return QStringLiteral("Falsche Eingabe im Eingabefeld\n\"") + caption + QStringLiteral("\"!");
}

// The caption column as the results window writes it (the medium rows carry the main window's
// labels, which are the designed ones).
QStringList captionColumn()
{
    // The list starts with an empty text for each row and is filled by row number, so the order of
    // ResultRows does not matter and a row without an entry keeps an empty caption.
    QStringList captions(ResultRow::Count);
    for (const ResultRowInfo &row : ResultRows)
        captions[row.row] = QString::fromUtf8(row.caption);
    return captions;
}

QByteArray tableCsv(const QList<QStringList> &elementColumns)
{
    // The captions become column 0 and the elements follow, so the count given to SumOfLosses
    // includes the captions: 3 for two elements. The views it receives point into this list, which
    // must stay unchanged until the sum is done.
    QList<QStringList> columns{captionColumn()};
    columns += elementColumns;
    const LossSum sum = SumOfLosses(int(columns.size()), [&columns](int col) {
        return QStringView(columns.at(col).at(ResultRow::DpMbar));
    });
    return TableCsvBytes(columns, ResultRow::Count, SumCaption(), sum.label);
}

// A message of several lines on one line of standard error.
QString oneLine(const QString &text)
{
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Also trims the ends and folds runs of blanks, so indentation after a line break does not
    // show.
    return line.simplified();
}

// The host of a calculation without a window: the roughness the line gives, the messages kept.
class BatchHost : public EngineHost
{
public:
    explicit BatchHost(std::optional<double> roughness)
        : m_roughness(roughness)
    {
    }

    std::optional<double> askRoughness() override
    {
        if (!m_roughness) {
            // Remembers why the calculation stops. The engine only sees that no roughness came
            // back; calculateLine uses this flag to name the column that has to be filled in.
            m_missingRoughness = true;
            return std::nullopt;
        }
        // As the dialog's OK does.
        Calc().CalculationAborted = false;
        return m_roughness;
    }
    void showMessage(EngineMessageKind kind, const QString &text) override
    {
        (kind == EngineMessageKind::Error ? errors : notes) << oneLine(text);
    }

    // Errors are collected, not acted upon: whether a line fails is decided by CalculationAborted
    // after the run. If the calculation finishes all the same, calculateLine passes them on as
    // notes.
    QStringList errors;
    QStringList notes;
    bool m_missingRoughness = false;

private:
    std::optional<double> m_roughness;
};

// The fields of one CSV line: semicolons between, a field in double quotes may hold semicolons
// and doubled quotes.
QStringList splitCsvLine(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // A doubled quote stands for one quote and does not end the field; the extra step
                // skips its second half. The line "a;""b""";2 thus gives the two fields a;"b" and
                // 2.
                if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && field.trimmed().isEmpty()) {
            // Blanks before the opening quote are dropped. A quote after other text does not get
            // here and stays an ordinary character, so 5"x is kept as typed.
            field.clear();
            quoted = true;
        } else if (c == QLatin1Char(';')) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no semicolon behind it and is added here. "a;" therefore gives two
    // fields, the second empty, and a quote left open runs to the end of the line.
    fields << field;
    return fields;
}

// Counted from 0, while the help text and the message about the missing roughness count from 1:
// ColRoughness is 12 here and column 13 there. Inserting a column means changing those texts too.
// The + 4 leaves room for the four element fields after ColField1.
enum Column {
    ColElement,
    ColField1,
    ColCount = ColField1 + 4,
    ColOption,
    ColMedium,
    ColState,
    ColFlow,
    ColDensity,
    ColViscosity,
    ColRoughness,
    ColBranchFlow,
    ColPressure,
    ColInletTemperature,
    ColOutletTemperature,
    ColumnCount
};

// One line calculated as the calculate command does it; the column, or the message that stopped it.
struct LineResult
{
    // Stays empty when the line is refused; CalculateBatch decides by this, not by the refusal
    // text.
    QStringList column;
    QString refusal;
    QStringList notes;
};

// Goes from the texts of one line to its result column: find the element, fill in defaults, read
// the numbers into the shared state, check ranges, run the engine. The first step that fails
// returns with a refusal and no column, possibly leaving the shared state half filled, so nothing
// may be read from there after a refusal.
LineResult calculateLine(const QStringList &raw, int number)
{
    LineResult result;
    QStringList f = raw;
    // Short lines are padded, which makes every at() below valid and lets a line end after its
    // last interesting field. Fields beyond the last known column are ignored.
    while (f.size() < ColumnCount)
        f << QString();
    const auto field = [&f](int col) { return f.at(col).trimmed(); };
    // Compares after trimming, so a field of blanks counts as empty and takes the default.
    const auto orDefault = [&field](int col, const QString &fallback) {
        const QString text = field(col);
        return text.isEmpty() ? fallback : text;
    };

    const QString name = field(ColElement);
    const ElementSpec *element = FindElementByName(name);
    if (!element) {
        result.refusal = QStringLiteral("Unbekanntes Rohrleitungselement \"%1\".").arg(name);
        return result;
    }
    const int g = element->group;
    const int t = element->type;

    ColumnInputs inputs;
    inputs.group = g;
    inputs.type = t;
    for (int k = 0; k < 4; ++k) {
        inputs.captions[k] = elementText(element->fields[k].caption);
        // A field the element does not use stays empty, as it is hidden in the panel.
        inputs.values[k] = inputs.captions[k].isEmpty()
                               ? QString()
                               : orDefault(ColField1 + k, elementText(element->fields[k].defaultText));
    }
    inputs.count = orDefault(ColCount, kDefaultCount);
    inputs.medium = orDefault(ColMedium, kDefaultMedium);
    // The words must match exactly, umlaut included; only an empty field falls back to liquid.
    // Anything else is refused, as a misspelt gas would otherwise be calculated as a liquid.
    const QString state = field(ColState);
    if (!state.isEmpty() && state != QStringLiteral("flüssig") && state != QStringLiteral("gasförmig")) {
        result.refusal = QStringLiteral("Unbekannter Aggregatzustand \"%1\": \"flüssig\" oder \"gasförmig\".")
                             .arg(state);
        return result;
    }
    inputs.liquid = state != QStringLiteral("gasförmig");
    inputs.flow = orDefault(ColFlow, kDefaultFlow);
    inputs.density = orDefault(ColDensity, kDefaultDensity);
    inputs.viscosity = orDefault(ColViscosity, kDefaultViscosity);

    // The option: the one of the panel, or of the extra window for the rectangular bend.
    int option = 0;
    // An element without an option ignores whatever the option field holds. With one, the text
    // must equal one of the two items, an empty field meaning the first; the engine gets 0 or 1,
    // the result column the wording.
    if (HasOption(g, t)) {
        const bool extra = OptionInExtraWindow(g, t);
        inputs.optionCaption = elementText(extra ? ExtraWindowOptionCaption : element->optionCaption);
        const QString first = elementText(extra ? ExtraWindowOption1 : element->option1);
        const QString second = elementText(extra ? ExtraWindowOption2 : element->option2);
        const QString chosen = field(ColOption);
        if (chosen.isEmpty() || chosen == first) {
            option = 0;
        } else if (chosen == second) {
            option = 1;
        } else {
            result.refusal = QStringLiteral("Unbekannte Option \"%1\": \"%2\" oder \"%3\".")
                                 .arg(chosen, first, second);
            return result;
        }
        inputs.optionItem = option == 0 ? first : second;
    }

    CalcState &calc = Calc();
    calc.ElementGroup = g;
    calc.ElementType = t;
    // The flags may still stand as an earlier calculation left them. A leftover CalculationAborted
    // would make the test after the engine run refuse this line without reason.
    calc.CalculationAborted = false;
    calc.ChecksPassed = true;
    calc.CharacteristicRunning = false;
    calc.OptionChoice = option;

    // Read in the order of the calculate command: the element values, then the medium.
    const auto read = [](const QString &text, const QString &caption, double &value, QString &refusal) {
        // On a text that is no number, the value keeps its old content and the refusal names the
        // caption; the caller has to stop on false.
        const std::optional<double> number = NumberFromText(text);
        if (!number) {
            refusal = inputError(caption);
            return false;
        }
        value = *number;
        return true;
    };
    double *va[] = {&calc.Va1, &calc.Va2, &calc.Va3, &calc.Va4};
    // All four are read, also those the element does not use, which were left empty above. An
    // empty text therefore has to count as a number here, or elements with fewer than four fields
    // would be refused.
    for (int k = 0; k < 4; ++k) {
        if (!read(inputs.values[k], inputs.captions[k], *va[k], result.refusal))
            return result;
    }
    // The chain stops at the first field that is no number, so a line with several bad fields
    // reports only the first of them.
    if (!read(inputs.count, QStringLiteral("Anzahl Elemente:"), calc.Va5, result.refusal)
        || !read(inputs.flow, QStringLiteral("Volumenstrom in m³/h:"), calc.Volumenstrom, result.refusal)
        || !read(inputs.density, QStringLiteral("Dichte in kg/m³:"), calc.Dichte, result.refusal)
        || !read(inputs.viscosity, QStringLiteral("Dyn.Viskos.in 10^-6 kg/ms:"), calc.Viskositaet,
                 result.refusal))
        return result;
    // Set to 0 first, so that an element without a branch does not inherit the branch flow of an
    // earlier line. The field has no default of its own and is read as it stands.
    calc.Volumenstrom_abzw = 0;
    if (HasBranchFlow(g, t)
        && !read(field(ColBranchFlow), QStringLiteral("Volumenstrom des abzw.Rohres:"),
                 calc.Volumenstrom_abzw, result.refusal))
        return result;
    calc.GasFlag = !inputs.liquid;
    // Read for gases only: a liquid's line may hold anything in columns 15 to 17 without being
    // refused.
    if (calc.GasFlag) {
        double mbar = 0, inlet = 0, outlet = 0;
        if (!read(orDefault(ColPressure, kDefaultPressure), QStringLiteral("Eintrittsdruck in mbar:"), mbar,
                  result.refusal)
            || !read(orDefault(ColInletTemperature, kDefaultInletTemperature),
                     QStringLiteral("Eintrittstemperatur in °C:"), inlet, result.refusal)
            || !read(orDefault(ColOutletTemperature, kDefaultOutletTemperature),
                     QStringLiteral("Austrittstemperatur in °C:"), outlet, result.refusal))
            return result;
        // The engine takes bar and kelvin, the file gives mbar and °C: 10000 becomes 10, and 250
        // becomes 523.15.
        calc.Eingangsdruck_bar = mbar * 0.001;
        calc.Eingangstemperatur_K = inlet + 273.15;
        calc.Ausgangstemperatur_K = outlet + 273.15;
    }
    std::optional<double> roughness;
    inputs.roughness = field(ColRoughness);
    // An empty field is not an error yet. The roughness is missed only if the engine asks for it
    // through the host, so lines that do not need it can leave it out. A value that is given must
    // be readable and not negative; 0 is allowed.
    if (!inputs.roughness.isEmpty()) {
        double k = 0;
        if (!read(inputs.roughness, QStringLiteral("Rauhigkeitswert in mm:"), k, result.refusal))
            return result;
        if (k < 0) {
            result.refusal = QStringLiteral("Der Rauhigkeitswert darf nicht negativ sein!");
            return result;
        }
        roughness = k;
    }

    // Unlike the reading above, the range checks run to the end and collect what they find, so one
    // run shows everything out of range, joined by " / ".
    CheckFindings findings = CheckElementInputs(g, t, {calc.Va1, calc.Va2, calc.Va3, calc.Va4},
                                                inputs.captions);
    const std::pair<double, const char *> medium[] = {{calc.Volumenstrom, "Volumenstrom in m³/h:"},
                                                      {calc.Dichte, "Dichte in kg/m³:"},
                                                      {calc.Viskositaet, "Dyn.Viskos.in 10^-6 kg/ms:"}};
    for (const auto &[value, caption] : medium) {
        if (auto finding = CheckRange(value, std::nullopt, QString::fromUtf8(caption), QString()))
            findings << *finding;
    }
    if (!findings.isEmpty()) {
        QStringList messages;
        for (const CheckFinding &finding : findings)
            messages << oneLine(finding.message);
        result.refusal = messages.join(QStringLiteral(" / "));
        return result;
    }

    // Neither engine call takes the inputs as arguments, so the shared state must be complete by
    // now. The flow state comes first, then the loss; the host supplies the roughness and gathers
    // the messages.
    BatchHost host(roughness);
    CalcFlowState();
    CalcPressureLoss(host);
    result.notes = host.notes;
    // The missing roughness is looked at first because its message tells the user which column to
    // fill. Then come the engine's own errors, and a general sentence if it stopped without giving
    // any.
    if (calc.CalculationAborted) {
        if (host.m_missingRoughness)
            result.refusal = QStringLiteral(
                "Die Strömung im geraden Rohr ist turbulent: die Rauhigkeit in mm "
                "(Spalte 13) fehlt.");
        else
            result.refusal = host.errors.isEmpty()
                                 ? QStringLiteral("Das Element kann nicht berechnet werden.")
                                 : host.errors.join(QLatin1Char(' '));
        return result;
    }
    result.notes += host.errors;
    // A result in the transition range is still delivered; the line just gets a note with it.
    if (InTransitionRange(calc.Reynolds))
        result.notes << oneLine(TransitionMessage());
    result.column = ResultColumnRows(number, inputs, calc);
    return result;
}

// Returns nothing in two cases: the name is absent, which is no error, or its number is missing or
// unreadable, which fills the error text. A good value does not clear an earlier error, so several
// options can be read in a row and the error tested once. If a name occurs twice, the first one
// counts.
std::optional<double> optionNumber(const QStringList &arguments, const QString &name, QString &error)
{
    const qsizetype at = arguments.indexOf(name);
    if (at < 0)
        return std::nullopt;
    if (at + 1 >= arguments.size()) {
        error = QStringLiteral("Nach %1 fehlt die Zahl.").arg(name);
        return std::nullopt;
    }
    const std::optional<double> value = NumberFromText(arguments.at(at + 1));
    if (!value)
        error = QStringLiteral("Nach %1 steht keine Zahl: \"%2\".").arg(name, arguments.at(at + 1));
    return value;
}

// Exit code 2 is kept for wrong calls, so a script can tell them from refused files or lines,
// which give 1.
CommandLineOutcome usage(const QString &message)
{
    return {2, {}, message + QStringLiteral("\nAufruf: pipalon --help\n")};
}

// On failure the outcome already holds exit code and message, so the caller only has to return it.
std::optional<ProjectData> readProject(const QString &path, CommandLineOutcome &outcome)
{
    QString error;
    std::optional<ProjectData> project = ReadProjectFile(path, error);
    if (!project) {
        outcome.exitCode = 1;
        outcome.errors += oneLine(error) + QLatin1Char('\n');
    }
    return project;
}

} // namespace

bool IsCommandLineCall(const QStringList &arguments)
{
    // The first argument is the program itself. With nothing after it, or with a project path as
    // in "pipalon plan.PIP", the answer is false and the call is not one for this code.
    if (arguments.size() < 2)
        return false;
    const QString first = arguments.at(1);
    return first.startsWith(QStringLiteral("--")) || first == QStringLiteral("-h");
}

QString CommandLineHelp()
{
    // Repeats values set elsewhere in the code: the 20 points, the defaults for gases, the column
    // numbers and the exit codes. Whoever changes one of them has to change this text as well.
    return QStringLiteral(
        "Pipalon: Druckverlustberechnung von Rohrleitungen ohne Fenster.\n"
        "\n"
        "Aufruf:\n"
        "  pipalon [PROJEKT.PIP]\n"
        "      öffnet das Programm (mit dem Projekt).\n"
        "  pipalon --csv PROJEKT.PIP\n"
        "      schreibt die Tabelle des Projekts als CSV auf die Standardausgabe, wie\n"
        "      \"Tabelle > Exportieren als CSV...\".\n"
        "  pipalon --kennlinie PROJEKT.PIP --von Q1 --bis Q2 [--punkte N]\n"
        "      schreibt die Anlagenkennlinie von Q1 bis Q2 m³/h mit N Punkten (ohne Angabe 20)\n"
        "      als CSV, wie \"Exportieren als CSV...\" des Kennlinienfensters; hat das Projekt\n"
        "      eine Pumpenkennlinie (Datei .PKL daneben), auch Förderhöhe, Pumpendruck und\n"
        "      Betriebspunkt. Das Fördermedium ist das der ersten Spalte, ein Gas mit den\n"
        "      Vorgaben des Gasfensters (10000 mbar, 300 °C, 250 °C).\n"
        "  pipalon --berechnen EINGABEN.csv\n"
        "      berechnet die Elemente der Datei (eines je Zeile) und schreibt ihre\n"
        "      Ergebnisspalten als CSV wie der Tabellenexport; jede abgewiesene Zeile steht mit\n"
        "      ihrer Meldung auf der Standardfehlerausgabe.\n"
        "  pipalon --stoffdaten wasser|sattdampf\n"
        "      schreibt die Stoffdatentabelle des Wasser- oder Sattdampfdialogs als CSV.\n"
        "  pipalon --help\n"
        "      zeigt diesen Text.\n"
        "\n"
        "Zahlen mit Dezimalkomma oder -punkt.\n"
        "\n"
        "Eingabedatei für --berechnen: UTF-8, eine Zeile je Element, Felder durch Semikolon\n"
        "getrennt; leere Zeilen, Zeilen mit # am Anfang und eine erste Zeile, die mit\n"
        "\"Element;\" beginnt, werden übergangen. Ein leeres Feld steht für die Vorgabe des\n"
        "Hauptfensters.\n"
        "   1 Element (Name wie in der Tabelle, z. B. kreisförmig, Zeta-Wert)\n"
        "   2-5 Feld 1 bis 4 des Elements (wie im Hauptfenster)\n"
        "   6 Anzahl Elemente (Vorgabe 1)\n"
        "   7 Option (z. B. scharfkantig, rauh, 90 Grad; Vorgabe die erste)\n"
        "   8 Fördermedium (Vorgabe Wasser)\n"
        "   9 Aggregatzustand: flüssig oder gasförmig (Vorgabe flüssig)\n"
        "  10 Volumenstrom in m³/h, 11 Dichte in kg/m³, 12 Dyn. Viskosität in 10^-6 kg/ms\n"
        "  13 Rauhigkeit in mm (gerade Rohre bei turbulenter Strömung)\n"
        "  14 Volumenstrom des abzweigenden Rohres in m³/h (Abzweigstücke)\n"
        "  15 Eintrittsdruck in mbar, 16 Eintrittstemperatur in °C,\n"
        "  17 Austrittstemperatur in °C (Gase)\n"
        "\n"
        "Rückgabewert: 0, wenn alles berechnet wurde; 1, wenn eine Datei, eine Zeile oder die\n"
        "Berechnung abgewiesen wurde; 2 bei einem falschen Aufruf.\n");
}

QByteArray ProjectTableCsv(const ProjectData &project)
{
    // The project stores element columns only; captions and sum are added on the way out, as for a
    // batch.
    return tableCsv(project.columns);
}

// Checks the range, takes the medium from the first column, runs the curve and adds the pump if
// there is a usable one. Without a result the error holds a single line for the user. The medium
// is written to the shared state and stays there after the call.
std::optional<QByteArray> ProjectCurveCsv(const ProjectData &project, const PumpPoints &pumpPoints,
                                          double flowFrom, double flowTo, double pointCount, QString &error)
{
    if (project.columns.isEmpty()) {
        error = QStringLiteral("In der Wertetabelle sind keine Daten eingetragen. Deshalb kann die Kennlinie "
                               "nicht berechnet werden!");
        return std::nullopt;
    }
    // Written as a negation so that a NaN is refused too: every comparison with it is false. Equal
    // limits are refused as well, since they span no range.
    if (!(flowTo > flowFrom)) {
        error = oneLine(CurveRangeMessage());
        return std::nullopt;
    }
    if (flowFrom < 0) {
        error = oneLine(CurveNegativeStartMessage());
        return std::nullopt;
    }
    CalcState &calc = Calc();
    // The medium of the first column, as the copy into the inputs would put it into the panel.
    const ColumnReading first = ReadResultColumn(project.columns.first(), 1, 1);
    const std::pair<QString, const char *> medium[] = {{first.density, "Dichte in kg/m³:"},
                                                       {first.viscosity, "Dyn.Viskos.in 10^-6 kg/ms:"}};
    double values[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        // The cells come from a file and may hold any text, so the number and its range are
        // checked before the shared state is touched.
        const std::optional<double> value = NumberFromText(medium[i].first);
        if (!value) {
            error = oneLine(inputError(QString::fromUtf8(medium[i].second)));
            return std::nullopt;
        }
        if (auto finding = CheckRange(*value, std::nullopt, QString::fromUtf8(medium[i].second), QString())) {
            error = oneLine(finding->message);
            return std::nullopt;
        }
        values[i] = *value;
    }
    calc.Dichte = values[0];
    calc.Viskositaet = values[1];
    calc.GasFlag = !first.liquid;
    if (calc.GasFlag) {
        // Taken without a test, since the texts are the constants at the top. Whoever changes
        // those must keep them readable as numbers, as using an empty optional is undefined.
        calc.Eingangsdruck_bar = *NumberFromText(kDefaultPressure) * 0.001;
        calc.Eingangstemperatur_K = *NumberFromText(kDefaultInletTemperature) + 273.15;
        calc.Ausgangstemperatur_K = *NumberFromText(kDefaultOutletTemperature) + 273.15;
    }
    // Cleared so that an error from an earlier gas calculation cannot be taken for one of this
    // run.
    calc.CharacteristicGasError = false;

    // The table as the results window holds it: captions, element columns, the empty last one.
    const QList<QStringList> &columns = project.columns;
    CurveTable table;
    table.colCount = int(columns.size()) + 2;
    // Shifts the index by one: table column 1 is the project's column 0. Column 0 and the last one
    // read as empty texts, and so does a row beyond the end. With three elements the table has 5
    // columns. It refers to the project's list and must not outlive it.
    table.cell = [&columns](int col, int row) {
        return col >= 1 && col <= columns.size() ? columns.at(col - 1).value(row) : QString();
    };
    QuietEngineHost host;
    calc.CharacteristicRunning = true;
    const CurveRun run = CalculateCurvePoints(table, flowFrom, flowTo, pointCount, host, calc);
    // Every status but Done returns with a message of its own, so below the switch the points and
    // the smallest and largest loss can be used.
    switch (run.status) {
    case CurveRun::Status::GasTooLarge:
        error = oneLine(GasTooLargeMessage());
        return std::nullopt;
    case CurveRun::Status::Laminar:
        error = oneLine(CurveLaminarMessage(run.elementName));
        return std::nullopt;
    case CurveRun::Status::Refused:
        error = oneLine(run.message);
        return std::nullopt;
    case CurveRun::Status::Cancelled: // nothing cancels a run without a window
        error = QStringLiteral("Die Berechnung der Kennlinie wurde abgebrochen.");
        return std::nullopt;
    case CurveRun::Status::Done:
        break;
    }
    // If even the largest loss is practically zero, there is no curve to show, and the run counts
    // as refused.
    if (run.maxLoss < 1e-7) {
        error = oneLine(CurveTooSmallMessage());
        return std::nullopt;
    }

    // The pump as the curve window shows and exports it.
    std::optional<PumpDiagram> pump;
    // The pump is an extra: if its points cannot be fitted, or the pressure check objects at this
    // density, the curve is still written, just without the pump's part.
    if (!pumpPoints.isEmpty()) {
        const std::optional<PumpFit> fit = FitPumpCurve(pumpPoints);
        if (fit && CheckPumpPressure(*fit, pumpPoints, calc.Dichte).isEmpty()) {
            PumpDiagram diagram;
            diagram.fit = *fit;
            diagram.points = pumpPoints;
            diagram.density = calc.Dichte;
            // The operating point needs the loss at flows between the calculated points, so the
            // engine is asked again with the same table, host and state. The medium set above must
            // therefore still be in place here.
            diagram.point = FindOperatingPoint(diagram.fit, diagram.density, run.points,
                                               EngineSystemLoss(table, host, calc));
            pump = diagram;
        }
    }
    return CurveCsvBytes(run.points, pump);
}

// Works line by line and goes on after a refusal, so one bad line does not cost the others. The
// text is split at line feeds before quotes are looked at; a quoted field cannot reach over a line
// end.
BatchOutcome CalculateBatch(const QByteArray &bytes)
{
    BatchOutcome outcome;
    QString text = QString::fromUtf8(bytes);
    // A byte order mark left in front would stick to the first field and keep the header or the
    // first element from being recognised.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Remembered because calculateLine sets the element for every line; both are put back after
    // the last one. The other values of the shared state are not.
    const int group = Calc().ElementGroup;
    const int type = Calc().ElementType;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // Files with Windows line ends leave a carriage return behind each line, which would
        // otherwise end up in the last field.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))
            || (outcome.lines == 0 && outcome.refused.isEmpty()
                && trimmed.startsWith(QStringLiteral("Element;"))))
            continue;
        // Counts element lines only, while the number in the message below is the line's place in
        // the file, skipped lines included. As long as this is 0, a line starting with "Element;"
        // passes as the header; later it is treated as an element.
        ++outcome.lines;
        const QString where = QStringLiteral("Zeile %1: ").arg(i + 1);
        // Numbered by accepted columns, not by lines, so the result table has no gaps: if the
        // second of three lines is refused, the third becomes number 2.
        const LineResult result = calculateLine(splitCsvLine(line), int(outcome.columns.size()) + 1);
        for (const QString &note : result.notes)
            outcome.notes << where + note;
        if (result.column.isEmpty())
            outcome.refused << where + oneLine(result.refusal);
        else
            outcome.columns << result.column;
    }
    Calc().ElementGroup = group;
    Calc().ElementType = type;
    return outcome;
}

QByteArray BatchCsv(const BatchOutcome &outcome)
{
    return tableCsv(outcome.columns);
}

CommandLineOutcome RunCommandLine(const QStringList &arguments)
{
    CommandLineOutcome outcome;
    const QStringList args = arguments.mid(1);
    // A call without any argument gets the help as well, which also makes first() below valid.
    if (args.isEmpty() || args.first() == QStringLiteral("--help") || args.first() == QStringLiteral("-h")) {
        outcome.output = CommandLineHelp().toUtf8();
        return outcome;
    }
    const QString command = args.first();
    // Empty if the argument is missing, so commands can test for it without looking at the count.
    const auto fileArgument = [&args]() { return args.size() > 1 ? args.at(1) : QString(); };

    if (command == QStringLiteral("--csv")) {
        if (args.size() != 2)
            return usage(QStringLiteral("--csv erwartet genau eine Projektdatei."));
        if (const std::optional<ProjectData> project = readProject(fileArgument(), outcome))
            outcome.output = ProjectTableCsv(*project);
        return outcome;
    }

    if (command == QStringLiteral("--kennlinie")) {
        // Catches the forgotten file name: in "--kennlinie --von 1" the option would otherwise be
        // opened as a project.
        if (fileArgument().isEmpty() || fileArgument().startsWith(QStringLiteral("--")))
            return usage(QStringLiteral("--kennlinie erwartet eine Projektdatei."));
        // Options come as pairs of name and number behind the file. In "--kennlinie P.PIP --von 1
        // --bis 10" the names stand at 2 and 4, and a stray word at such a place is refused. The
        // numbers between them are left to optionNumber.
        for (qsizetype i = 2; i < args.size(); i += 2) {
            if (!QStringList{QStringLiteral("--von"), QStringLiteral("--bis"), QStringLiteral("--punkte")}
                     .contains(args.at(i)))
                return usage(QStringLiteral("Unbekannte Angabe \"%1\".").arg(args.at(i)));
        }
        QString error;
        const std::optional<double> from = optionNumber(args, QStringLiteral("--von"), error);
        const std::optional<double> to = optionNumber(args, QStringLiteral("--bis"), error);
        const std::optional<double> points = optionNumber(args, QStringLiteral("--punkte"), error);
        // One test for all three options, possible because optionNumber leaves an earlier error
        // standing. It must come before the test for missing limits, which would hide the more
        // exact message.
        if (!error.isEmpty())
            return usage(error);
        if (!from || !to)
            return usage(QStringLiteral("--kennlinie braucht --von und --bis."));
        const std::optional<ProjectData> project = readProject(fileArgument(), outcome);
        if (!project)
            return outcome;
        QString pumpError;
        // A pump file that cannot be read does not stop the command: its message goes to standard
        // error, and the curve is written without a pump, with exit code 0 if nothing else fails.
        const std::optional<PumpPoints> pump = ReadPumpFile(FindPumpSideFile(fileArgument()).path, pumpError);
        if (!pump)
            outcome.errors += oneLine(pumpError) + QLatin1Char('\n');
        const std::optional<QByteArray> csv = ProjectCurveCsv(*project, pump.value_or(PumpPoints()), *from,
                                                              *to, points.value_or(20), error);
        if (!csv) {
            outcome.exitCode = 1;
            outcome.errors += error + QLatin1Char('\n');
            return outcome;
        }
        outcome.output = *csv;
        return outcome;
    }

    if (command == QStringLiteral("--berechnen")) {
        if (args.size() != 2)
            return usage(QStringLiteral("--berechnen erwartet genau eine Eingabedatei."));
        QFile file(fileArgument());
        if (!file.open(QIODevice::ReadOnly)) {
            outcome.exitCode = 1;
            outcome.errors = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2\n")
                                 .arg(fileArgument(), file.errorString());
            return outcome;
        }
        // The accepted columns are written even if other lines were refused; messages go to the
        // error text, so the CSV stays usable on its own.
        const BatchOutcome batch = CalculateBatch(file.readAll());
        for (const QString &note : batch.notes)
            outcome.errors += note + QLatin1Char('\n');
        for (const QString &refused : batch.refused)
            outcome.errors += refused + QLatin1Char('\n');
        if (batch.lines == 0)
            outcome.errors += QStringLiteral("Die Datei enthält keine Elemente.\n");
        outcome.output = BatchCsv(batch);
        // Success needs at least one element line and no refused one. Notes do not change the
        // code; a file with comments only gives 1.
        outcome.exitCode = batch.refused.isEmpty() && batch.lines > 0 ? 0 : 1;
        return outcome;
    }
    if (command == QStringLiteral("--stoffdaten")) {
        const QString table = fileArgument();
        QString text;
        const QString eol = QStringLiteral("\r\n");
        // The count is tested along with the name, so extra arguments lead to the usage message
        // instead of being ignored.
        if (args.size() == 2 && table == QStringLiteral("wasser")) {
            text = QStringLiteral("Temperatur in °C;Dichte in kg/m³;Dyn.Viskosität in 10^-6 kg/ms") + eol;
            for (int row = 0; row < WaterRowCount; ++row)
                text += WaterTemperature(row) + QLatin1Char(';') + WaterDensity(row) + QLatin1Char(';')
                        + WaterViscosity(row) + eol;
        } else if (args.size() == 2 && table == QStringLiteral("sattdampf")) {
            text = QStringLiteral("Temperatur in °C;Sättigungsdruck in mbar;Dichte in kg/m³;"
                                  "Dyn.Viskosität in 10^-6 kg/ms")
                   + eol;
            for (int row = 0; row < SteamRowCount; ++row)
                text += SteamTemperature(row) + QLatin1Char(';') + SteamPressure(row) + QLatin1Char(';')
                        + SteamDensity(row) + QLatin1Char(';') + SteamViscosity(row) + eol;
        } else {
            return usage(QStringLiteral("--stoffdaten erwartet \"wasser\" oder \"sattdampf\"."));
        }
        // Starts with the UTF-8 byte order mark, by which spreadsheet programs recognise the
        // encoding; without it "°" and "³" in the headings may come out garbled.
        outcome.output = QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
        return outcome;
    }
    return usage(QStringLiteral("Unbekannte Angabe \"%1\".").arg(command));
}
