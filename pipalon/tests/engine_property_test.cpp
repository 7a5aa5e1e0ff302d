// Random inputs as a user could type them, each within its field's length, through the number
// reader, the range checks and the engine: every result text the engine writes is a number that
// reads back and stands for the value behind it. Fixed seeds keep every run the same.
#include "catalog/ElementCatalog.h"
#include "model/InputChecks.h"
#include "engine/CalcState.h"
#include "engine/FlowState.h"
#include "engine/NumberText.h"
#include "engine/PressureLoss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

namespace {

// Lengths of the input fields: element values, count, medium, gas state, roughness.
constexpr int ValueLength = 6;
constexpr int CountLength = 3;
constexpr int MediumLength = 10;

class Inputs
{
public:
    explicit Inputs(unsigned seed)
        : m_random(seed)
    {
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    // A number text of at most `length` characters: plain, with decimals, with an exponent, now
    // and then with a blank or a sign, over many orders of magnitude.
    QString numberText(int length, double lowExponent, double highExponent)
    {
        const double value = std::pow(
            10.0, std::uniform_real_distribution<double>(lowExponent, highExponent)(m_random));
        QString text;
        switch (below(4)) {
        case 0:
            text = QString::number(std::llround(value));
            break;
        case 1:
            text = QString::number(value, 'f', below(4)).replace(QLatin1Char('.'), QLatin1Char(','));
            break;
        case 2:
            text = QString::number(value, 'e', below(2)).replace(QLatin1Char('.'), QLatin1Char(','));
            text.remove(QStringLiteral("+0")).remove(QLatin1Char('+'));
            text.replace(QStringLiteral("e-0"), QStringLiteral("e-"));
            break;
        default:
            text = QString::number(value, 'g', 3).replace(QLatin1Char('.'), QLatin1Char(','));
            break;
        }
        if (below(20) == 0)
            text.prepend(QLatin1Char('-'));
        if (below(20) == 0)
            text.insert(below(int(text.size()) + 1), QLatin1Char(' '));
        return text.left(length);
    }

private:
    std::mt19937 m_random;
};

// The engine's host: the roughness dialog answers with the typed roughness; messages are kept.
class Host : public EngineHost
{
public:
    double roughness = 0.1;
    QStringList messages;
    std::optional<double> askRoughness() override { return roughness; }
    void showMessage(EngineMessageKind, const QString &text) override { messages << text; }
};

// The text must read back as a number within one unit of its last shown decimal of `value`
// (the field cut drops decimals without rounding), or within its three significant digits when
// it is written with an exponent.
::testing::AssertionResult StandsFor(const char *name, const QString &text, double value)
{
    if (text.contains(QLatin1String("INF")) || text.contains(QLatin1String("NAN")))
        return ::testing::AssertionFailure() << name << " is \"" << qPrintable(text) << "\"";
    InputsValid = true;
    const double back = TextToReal(text);
    if (!InputsValid || !std::isfinite(back))
        return ::testing::AssertionFailure() << name << " \"" << qPrintable(text) << "\" does not read back";
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    double tolerance;
    if (text.contains(QLatin1Char('E')))
        tolerance = 0.0051 * std::fabs(value);
    else
        tolerance = std::pow(10.0, comma < 0 ? 0 : -(text.size() - comma - 1)) + 1e-12 * std::fabs(value);
    if (std::fabs(back - value) > tolerance)
        return ::testing::AssertionFailure() << name << " \"" << qPrintable(text) << "\" for " << value;
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(EngineProperty, EveryWrittenTextReadsBackAsItsNumber)
{
    int calculated = 0;
    int refused = 0;
    int checkedOut = 0;
    for (unsigned seed = 1; seed <= 8000; ++seed) {
        Inputs in(seed);
        const ElementSpec &element = ElementTable[size_t(in.below(ElementCount))];
        const bool gas = in.below(3) == 0;

        // What the calculate command reads, in its order; a text that is no number stops it.
        QStringList texts;
        for (const ElementFieldSpec &field : element.fields)
            texts << (*field.caption ? in.numberText(ValueLength, -2, 4) : QString());
        texts << in.numberText(CountLength, 0, 2);
        texts << in.numberText(MediumLength, -3, 4) << in.numberText(MediumLength, -1, 4)
              << in.numberText(MediumLength, -1, 5) << in.numberText(MediumLength, -2, 3);
        texts << in.numberText(MediumLength, 1, 5) << in.numberText(MediumLength, 0, 3)
              << in.numberText(MediumLength, 0, 3) << in.numberText(MediumLength, -3, 1);
        std::vector<double> v;
        InputsValid = true;
        for (const QString &text : texts) {
            v.push_back(TextToReal(text));
            if (!InputsValid)
                break;
        }
        if (!InputsValid)
            continue;

        CalcState &s = Calc();
        s = CalcState{};
        s.ElementGroup = element.group;
        s.ElementType = element.type;
        s.Va1 = v[0];
        s.Va2 = v[1];
        s.Va3 = v[2];
        s.Va4 = v[3];
        s.Va5 = v[4];
        s.OptionChoice = in.below(2);
        s.Volumenstrom = v[5];
        s.Dichte = v[6];
        s.Viskositaet = v[7];
        s.Volumenstrom_abzw = v[8];
        s.GasFlag = gas;
        s.Eingangsdruck_bar = v[9] * 0.001;
        s.Eingangstemperatur_K = v[10] + 273.15;
        s.Ausgangstemperatur_K = v[11] + 273.15;

        ElementCaptions captions;
        for (int k = 0; k < 4; ++k)
            captions[size_t(k)] = elementText(element.fields[size_t(k)].caption);
        CheckFindings findings = CheckElementInputs(s.ElementGroup, s.ElementType,
                                                    {s.Va1, s.Va2, s.Va3, s.Va4}, captions);
        for (double medium : {s.Volumenstrom, s.Dichte, s.Viskositaet}) {
            if (auto finding = CheckRange(medium, std::nullopt, QStringLiteral("Wert"),
                                          QStringLiteral("Feld")))
                findings << *finding;
        }
        if (!findings.isEmpty()) {
            ++checkedOut;
            continue;
        }

        Host host;
        host.roughness = v[12];
        if (host.roughness < 0)
            continue; // the roughness dialog refuses it
        CalcFlowState(s);
        CalcPressureLoss(host, s);
        const QString where = QStringLiteral("seed %1, element %2/%3, inputs %4")
                                  .arg(seed)
                                  .arg(s.ElementGroup)
                                  .arg(s.ElementType)
                                  .arg(texts.join(QLatin1Char('|')));
        SCOPED_TRACE(qPrintable(where));
        if (s.CalculationAborted) {
            // A refusal is said, never silent.
            EXPECT_FALSE(host.messages.isEmpty());
            ++refused;
            continue;
        }
        ++calculated;
        const int g = s.ElementGroup;
        const int t = s.ElementType;
        EXPECT_TRUE(StandsFor("DpBarText", s.DpBarText, s.Dp_bar));
        EXPECT_TRUE(StandsFor("DpMbarText", s.DpMbarText, s.Dp_mbar));
        if (!(g == 10 && t == 1)) {
            EXPECT_TRUE(StandsFor("GeschwText", s.GeschwText, s.Geschwindigkeit));
            EXPECT_TRUE(StandsFor("ReynoldsText", s.ReynoldsText, s.Reynolds));
            EXPECT_TRUE(StandsFor("ZetaText", s.ZetaText, s.Zeta));
        }
        if (g == 3) {
            EXPECT_TRUE(StandsFor("Geschw2Text", s.Geschw2Text, s.Geschwindigkeit2));
            EXPECT_TRUE(StandsFor("Reynolds2Text", s.Reynolds2Text, s.Reynolds2));
        }
        if (g == 1) {
            EXPECT_TRUE(StandsFor("LambdaText", s.LambdaText, s.Rohrreibungszahl));
        }
        if (g == 5 && (t == 5 || t == 6)) {
            EXPECT_TRUE(StandsFor("ZetaAbzwText", s.ZetaAbzwText, s.Zeta_abzw));
            EXPECT_TRUE(StandsFor("DpAbzwText", s.DpAbzwText, s.Dp_abzw_mbar));
        }
        if (::testing::Test::HasFailure())
            break; // one case shown in full is enough
    }
    // The inputs are meant to reach the engine mostly, and to be refused now and then.
    std::printf("calculated %d, refused %d, out of range %d\n", calculated, refused, checkedOut);
    EXPECT_GT(calculated, 1000);
    EXPECT_GT(refused, 100);
    EXPECT_GT(checkedOut, 100);
}
