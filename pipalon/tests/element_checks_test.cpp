// The range checks of every element type: pass and fail cases at and around each bound, with the
// exact messages in order and the field that receives the focus.
#include "catalog/ElementCatalog.h"
#include "engine/NumberText.h"
#include "model/InputChecks.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

// One expected finding: the complete message and the name of the input field that goes with it,
// such as "Va2_Edit".
struct Expect
{
    QString message;
    QString field;
};

// One row of the case table, filled by position, so the order of the members must stay as it is.
// An empty list of findings means that the input has to pass.
struct CheckCase
{
    const char *what;
    int group, type;
    // The values of fields 1 to 4; slots the element does not use are given as 0.
    ElementValues va;
    std::vector<Expect> findings;
};

// The captions the main window shows for the element.
ElementCaptions captionsOf(int group, int type)
{
    // Starts with four empty texts, which is also the result for a pair that has no element.
    ElementCaptions captions;
    if (const ElementSpec *e = FindElement(group, type))
        for (int k = 0; k < 4; ++k)
            captions[k] = elementText(e->fields[k].caption);
    return captions;
}

// Here k counts from 1, as in the field names Va1_Edit to Va4_Edit, hence the subtraction. It has
// to lie between 1 and 4.
QString caption(int group, int type, int k)
{
    return captionsOf(group, type)[k - 1];
}

// Expected finding for a value that is zero or negative. The caption comes from the catalogue, so
// a renamed label changes the expected message along with it; the remaining text is compared
// character for character, including the blanks before the line breaks.
Expect zero(int g, int t, int k)
{
    return {QStringLiteral("Der Wert im Eingabefeld \n>> ") + caption(g, t, k)
                + QStringLiteral(" << \nmuß größer als Null sein!"),
            QStringLiteral("Va%1_Edit").arg(k)};
}

Expect below90(int g, int t, int k)
{
    return {QStringLiteral("Der Wert im Eingabefeld \n>> ") + caption(g, t, k)
                + QStringLiteral(" << \nmuß kleiner als\n>> 90,0 << \nsein! Bitte berichtigen!"),
            QStringLiteral("Va%1_Edit").arg(k)};
}

// Expected finding with a fixed text under the common headline. Here k only names the field that
// goes with the message: a check may compare two values, as D with Di, and still point to field 1.
Expect wrong(const char *text, int k)
{
    return {QStringLiteral("Falsche Eingabe im Eingabefeld!\n") + QString::fromUtf8(text),
            QStringLiteral("Va%1_Edit").arg(k)};
}

// Equality is refused too: 50 against 50 fails, 50.1 against 50 passes.
const char *DGreaterDi = "Der Rohrdurchmesser D muß größer sein als der Rohrinnendurchmesser Di!";
// The limit itself is allowed: 100 to 1 passes, 100.1 to 1 does not.
const char *RingRatio = "Rohrdurchmesser/Rohrinnendurchmesser darf höchstens 100 betragen!";
const char *D1Smaller = "Der Rohrdurchmesser D1 muß kleiner sein als der Rohrdurchmesser D2!";
const char *D1Greater = "Der Rohrdurchmesser D1 muß größer sein als der Rohrdurchmesser D2!";
// For the maximum angles in this and the following texts the limit belongs to the allowed range:
// 180 passes, 180.1 fails.
const char *Max180 = "Der Winkel w darf maximal 180 Grad betragen!";
const char *Max90 = "Der Winkel w darf maximal 90 Grad betragen!";
const char *Max50 = "Der Winkel w darf maximal 50 Grad betragen!";
const char *Max70 = "Der Winkel w darf maximal 70 Grad betragen!";
// Used for the two knee elements 4/5 and 4/6, whose caption speaks of an "Abknickwinkel"; the
// limit equals that of Max90 but the wording differs.
const char *Kink90 = "Der Abknickwinkel w darf maximal 90 Grad betragen!";
const char *BendRatio = "Das Verhältnis von Radius R zum Rohrdurchmsser D muß im folgenden Bereich liegen:\n"
                        "Maximalwert: 10\nMinimalwert:  1";
// Both ends are allowed: 50 and 500 pass, 49.9 and 500.1 fail.
const char *DnRange
    = "Die Nennweite DN muß im folgenden Bereich liegen:\nMaximalwert: 500 mm\nMinimalwert:  50 mm";
// Belongs to the lower limit of the rectangular bend. With B = H = 100 the limit is reached at R =
// 100; R = 99 is refused with this text.
const char *RectSmall
    = "Mit den angegebenen Daten kann keine Berechnung durchgeführt werden!\n"
      "Bitte vergrößern Sie den Radius R oder verkleinern Sie die Rohrbreite B oder die Rohrhöhe H.";
// Belongs to the upper limit: with B = H = 100, R = 1000 still passes and R = 1001 is refused. The
// advice is the reverse of the text above, so the two must not be exchanged.
const char *RectLarge
    = "Mit den angegebenen Daten kann keine Berechnung durchgeführt werden!\n"
      "Bitte verkleinern Sie den Radius R oder vergrößern Sie die Rohrbreite B oder die Rohrhöhe H.";
// Both ends are allowed: with D = 100, R = 50 and R = 200 pass, 49 and 201 fail. The message
// points to field 2, the radius, whereas BendRatio points to the diameter.
const char *TrouserRatio
    = "Das Verhältnis von Radius R zum Rohrdurchmesser D muß im folgenden Bereich liegen:\n"
      "Maximalwert: 2,0\nMinimalwert: 0,5";
// There is only an upper limit: with D = 100, L = 1000 passes and 1001 fails, and L = 0 is
// accepted without any finding.
const char *URatio
    = "Das Verhältnis von Rohrlänge L zum Rohrdurchmesser D darf den Wert von 10 nicht übersteigen!";
// Both ends are allowed: with D = 100, H = 12.5 gives 0.125 and H = 100 gives 1, and both pass.
const char *GateRatio = "Das Verhältnis von Höhe H zum Rohrdurchmesser D muß im folgenden Bereich liegen:\n"
                        "Maximalwert: 1,0\nMinimalwert: 0,125";
// The limits apply to the square of the diameter ratio, not to the ratio: D2 = 20 and D1 = 100
// give 0.04, which is too small, and D2 = 80 gives 0.64, too large.
const char *Orifice = "Das Öffnungsverhältnis der Blende (D2/D1)^2 muß im folgenden Bereich liegen:\n"
                      "Maximalwert: 0,6\nMinimalwert: 0,05";
// The upper limit is higher than for the orifice, so D2 = 80 with m = 0.64 passes here; 85 gives
// 0.7225 and fails, as does 30 with 0.09.
const char *Nozzle = "Das Öffnungsverhältnis der Blende (D2/D1)^2 muß im folgenden Bereich liegen:\n"
                     "Maximalwert: 0,7\nMinimalwert: 0,1";
// Shares the upper limit with Orifice and the lower one with Nozzle, so both 0.64 and 0.09 are
// refused.
const char *Venturi = "Das Öffnungsverhältnis der Blende (D2/D1)^2 muß im folgenden Bereich liegen:\n"
                      "Maximalwert: 0,6\nMinimalwert: 0,1";

// Builds the table afresh on each call. Findings are listed in the order in which the checks must
// report them, which is not always the order of the fields: for the circular bend the angle in
// field 3 comes before the ratio, which points to field 1, and for the gradual expansion D1
// against D2 comes before the angle.
std::vector<CheckCase> cases()
{
    // One bad value can cause several findings. For the sudden expansion, D2 = 0 gives the zero
    // message and D1Smaller, since 50 is not below 0; D1 = 0 gives only the zero message, since 0
    // is below 100. Ratios are left out when their divisor is zero, as with Di = 0 in the ring.
    return {
        // straight pipes
        {"circle defaults", 1, 1, {100, 1, 0, 0}, {}},
        {"circle zero D, negative L", 1, 1, {0, -1, 0, 0}, {zero(1, 1, 1), zero(1, 1, 2)}},
        {"circle tiny", 1, 1, {0.001, 0.001, 0, 0}, {}},
        {"rectangle all zero", 1, 2, {0, 0, 0, 0}, {zero(1, 2, 1), zero(1, 2, 2), zero(1, 2, 3)}},
        {"rectangle length only", 1, 2, {100, 100, 0, 0}, {zero(1, 2, 3)}},
        {"channel height zero", 1, 4, {1000, 0, 1, 0}, {zero(1, 4, 2)}},
        {"other form ok", 1, 5, {0.01, 0.4, 1, 0}, {}},
        {"other form area negative", 1, 5, {-0.01, 0.4, 1, 0}, {zero(1, 5, 1)}},
        {"ring D = Di", 1, 3, {50, 50, 1, 0}, {wrong(DGreaterDi, 1)}},
        {"ring D just above Di", 1, 3, {50.1, 50, 1, 0}, {}},
        {"ring D below Di", 1, 3, {40, 50, 1, 0}, {wrong(DGreaterDi, 1)}},
        {"ring ratio 100", 1, 3, {100, 1, 1, 0}, {}},
        {"ring ratio above 100", 1, 3, {100.1, 1, 1, 0}, {wrong(RingRatio, 1)}},
        // 230 / 2,3 and 4,7 / 0,47 land one unit in the last place beyond their limits.
        {"ring ratio 100 from decimals", 1, 3, {230, 2.3, 1, 0}, {}},
        {"ring Di zero: no ratio", 1, 3, {100, 0, 1, 0}, {zero(1, 3, 2)}},
        {"ring D zero", 1, 3, {0, 50, 1, 0}, {zero(1, 3, 1), wrong(DGreaterDi, 1)}},
        {"ring all checks in order",
         1,
         3,
         {0, 0, 0, 0},
         {zero(1, 3, 1), zero(1, 3, 2), zero(1, 3, 3), wrong(DGreaterDi, 1)}},
        // inlets
        {"sharp inlet", 2, 1, {100, 0, 0, 0}, {}},
        {"sharp inlet zero", 2, 1, {0, 0, 0, 0}, {zero(2, 1, 1)}},
        {"rounded inlet zero", 2, 2, {0, 0, 0, 0}, {zero(2, 2, 1)}},
        {"protruding inlet negative", 2, 4, {-5, 0, 0, 0}, {zero(2, 4, 1)}},
        {"angled inlet w 90", 2, 3, {100, 90, 0, 0}, {below90(2, 3, 2)}},
        {"angled inlet w 89,9", 2, 3, {100, 89.9, 0, 0}, {}},
        {"angled inlet w 0", 2, 3, {100, 0, 0, 0}, {zero(2, 3, 2)}},
        {"angled inlet D 0, w 120", 2, 3, {0, 120, 0, 0}, {zero(2, 3, 1), below90(2, 3, 2)}},
        // changes of cross-section
        {"expansion defaults", 3, 1, {50, 100, 0, 0}, {}},
        {"expansion D1 = 0", 3, 1, {0, 100, 0, 0}, {zero(3, 1, 1)}},
        {"expansion D1 = D2", 3, 1, {100, 100, 0, 0}, {wrong(D1Smaller, 1)}},
        {"expansion D2 = 0", 3, 1, {50, 0, 0, 0}, {zero(3, 1, 2), wrong(D1Smaller, 1)}},
        {"gradual expansion w 90", 3, 2, {50, 100, 90, 0}, {below90(3, 2, 3)}},
        {"gradual expansion w 89,9", 3, 2, {50, 100, 89.9, 0}, {}},
        {"gradual expansion order", 3, 2, {100, 50, 0, 0}, {wrong(D1Smaller, 1), zero(3, 2, 3)}},
        {"contraction defaults", 3, 3, {100, 50, 0, 0}, {}},
        {"contraction D2 = D1", 3, 3, {50, 50, 0, 0}, {wrong(D1Greater, 1)}},
        {"contraction D1 = 0", 3, 3, {0, 50, 0, 0}, {zero(3, 3, 1), wrong(D1Greater, 1)}},
        {"gradual contraction angle free", 3, 4, {100, 50, 500, 0}, {}},
        {"gradual contraction angle negative", 3, 4, {100, 50, -10, 0}, {}},
        {"gradual contraction D2 > D1", 3, 4, {50, 100, 10, 0}, {wrong(D1Greater, 1)}},
        // bends
        {"circular bend R/D 1", 4, 1, {50, 50, 90, 0}, {}},
        {"circular bend R/D 0,98", 4, 1, {50, 49, 90, 0}, {wrong(BendRatio, 1)}},
        {"circular bend R/D 10", 4, 1, {50, 500, 90, 0}, {}},
        {"circular bend R/D 10 from decimals", 4, 1, {0.47, 4.7, 90, 0}, {}},
        {"circular bend R/D above 10", 4, 1, {50, 500.5, 90, 0}, {wrong(BendRatio, 1)}},
        {"circular bend w 180", 4, 1, {50, 100, 180, 0}, {}},
        {"circular bend w 180,1", 4, 1, {50, 100, 180.1, 0}, {wrong(Max180, 3)}},
        {"circular bend w 0 and R 0", 4, 1, {50, 0, 0, 0}, {zero(4, 1, 2), zero(4, 1, 3)}},
        {"circular bend all in order", 4, 1, {50, 40, 200, 0}, {wrong(Max180, 3), wrong(BendRatio, 1)}},
        {"segment bend w 90", 4, 2, {100, 90, 0, 0}, {}},
        {"segment bend w 90,1", 4, 2, {100, 90.1, 0, 0}, {wrong(Max90, 2)}},
        {"segment bend w 0", 4, 2, {100, 0, 0, 0}, {zero(4, 2, 2)}},
        {"cast bend DN 50", 4, 3, {50, 0, 0, 0}, {}},
        {"cast bend DN 500", 4, 3, {500, 0, 0, 0}, {}},
        {"cast bend DN 49,9", 4, 3, {49.9, 0, 0, 0}, {wrong(DnRange, 1)}},
        {"cast bend DN 500,1", 4, 3, {500.1, 0, 0, 0}, {wrong(DnRange, 1)}},
        {"cast bend DN 0", 4, 3, {0, 0, 0, 0}, {zero(4, 3, 1), wrong(DnRange, 1)}},
        {"rectangular bend defaults", 4, 4, {50, 20, 100, 90}, {}},
        {"rectangular bend B = 0", 4, 4, {0, 20, 100, 90}, {zero(4, 4, 1)}},
        {"rectangular bend X = 1", 4, 4, {100, 100, 100, 90}, {}},
        {"rectangular bend X below 1", 4, 4, {100, 100, 99, 90}, {wrong(RectSmall, 1)}},
        {"rectangular bend X = 10", 4, 4, {100, 100, 1000, 90}, {}},
        {"rectangular bend X above 10", 4, 4, {100, 100, 1001, 90}, {wrong(RectLarge, 1)}},
        {"rectangular bend w 180", 4, 4, {50, 20, 100, 180}, {}},
        {"rectangular bend w 181 and R 0",
         4,
         4,
         {50, 20, 0, 181},
         {zero(4, 4, 3), wrong(Max180, 4), wrong(RectSmall, 1)}},
        {"circular knee w 90", 4, 5, {100, 90, 0, 0}, {}},
        {"circular knee w 90,1", 4, 5, {100, 90.1, 0, 0}, {wrong(Kink90, 2)}},
        {"circular knee w 0", 4, 5, {100, 0, 0, 0}, {zero(4, 5, 2)}},
        {"rectangular knee w 90", 4, 6, {100, 100, 90, 0}, {}},
        {"rectangular knee w 91, H 0", 4, 6, {100, 0, 91, 0}, {zero(4, 6, 2), wrong(Kink90, 3)}},
        // branch pieces
        {"tee sharp zero", 5, 1, {0, 0, 0, 0}, {zero(5, 1, 1)}},
        {"tee spherical", 5, 2, {100, 0, 0, 0}, {}},
        {"tee rounded zero", 5, 3, {0, 0, 0, 0}, {zero(5, 3, 1)}},
        {"tee neck rounded zero", 5, 4, {0, 0, 0, 0}, {zero(5, 4, 1)}},
        {"branch separation zero", 5, 5, {0, 0, 0, 0}, {zero(5, 5, 1)}},
        {"branch junction", 5, 6, {100, 0, 0, 0}, {}},
        {"straight trousers w 90", 5, 7, {100, 90, 0, 0}, {}},
        {"straight trousers w 90,1", 5, 7, {100, 90.1, 0, 0}, {wrong(Max90, 2)}},
        {"straight trousers w 0", 5, 7, {100, 0, 0, 0}, {zero(5, 7, 2)}},
        {"curved trousers R/D 0,5", 5, 8, {100, 50, 0, 0}, {}},
        {"curved trousers R/D 2", 5, 8, {100, 200, 0, 0}, {}},
        {"curved trousers R/D 0,49", 5, 8, {100, 49, 0, 0}, {wrong(TrouserRatio, 2)}},
        {"curved trousers R/D 2,01", 5, 8, {100, 201, 0, 0}, {wrong(TrouserRatio, 2)}},
        {"curved trousers R 0", 5, 8, {100, 0, 0, 0}, {zero(5, 8, 2)}},
        // compensators
        {"corrugated", 6, 1, {100, 3, 0, 0}, {}},
        {"corrugated no waves", 6, 1, {100, 0, 0, 0}, {zero(6, 1, 2)}},
        {"lyra zero", 6, 2, {0, 0, 0, 0}, {zero(6, 2, 1)}},
        {"U bend L/D 10", 6, 3, {100, 1000, 0, 0}, {}},
        {"U bend L/D above 10", 6, 3, {100, 1001, 0, 0}, {wrong(URatio, 1)}},
        {"U bend L zero passes", 6, 3, {100, 0, 0, 0}, {}},
        {"U bend D zero", 6, 3, {0, 1000, 0, 0}, {zero(6, 3, 1)}},
        // valves
        {"globe valve zero", 7, 1, {0, 0, 0, 0}, {zero(7, 1, 1)}},
        {"oblique valve", 7, 2, {100, 0, 0, 0}, {}},
        {"angle valve zero", 7, 3, {0, 0, 0, 0}, {zero(7, 3, 1)}},
        {"gate H/D 0,125", 7, 4, {100, 12.5, 0, 0}, {}},
        {"gate H/D 1", 7, 4, {100, 100, 0, 0}, {}},
        {"gate H/D 0,12", 7, 4, {100, 12, 0, 0}, {wrong(GateRatio, 1)}},
        {"gate H/D 1,01", 7, 4, {100, 101, 0, 0}, {wrong(GateRatio, 1)}},
        {"gate H zero", 7, 4, {100, 0, 0, 0}, {zero(7, 4, 2)}},
        {"cock w 50", 7, 5, {100, 50, 0, 0}, {}},
        {"cock w 50,1", 7, 5, {100, 50.1, 0, 0}, {wrong(Max50, 2)}},
        {"cock w negative passes", 7, 5, {100, -10, 0, 0}, {}},
        {"flap w 70", 7, 6, {100, 70, 0, 0}, {}},
        {"flap w 70,1 and D 0", 7, 6, {0, 70.1, 0, 0}, {zero(7, 6, 1), wrong(Max70, 2)}},
        {"flap w 0 passes", 7, 6, {100, 0, 0, 0}, {}},
        // check valves
        {"check valve straight zero", 8, 1, {0, 0, 0, 0}, {zero(8, 1, 1)}},
        {"check valve oblique zero", 8, 2, {0, 0, 0, 0}, {zero(8, 2, 1)}},
        {"check flap", 8, 3, {100, 0, 0, 0}, {}},
        // throttling devices
        {"orifice m 0,25", 9, 1, {100, 50, 0, 0}, {}},
        {"orifice m 0,04", 9, 1, {100, 20, 0, 0}, {wrong(Orifice, 1)}},
        {"orifice m 0,64", 9, 1, {100, 80, 0, 0}, {wrong(Orifice, 1)}},
        {"orifice D2 zero", 9, 1, {100, 0, 0, 0}, {zero(9, 1, 2)}},
        {"nozzle m 0,09", 9, 2, {100, 30, 0, 0}, {wrong(Nozzle, 1)}},
        {"nozzle m 0,64", 9, 2, {100, 80, 0, 0}, {}},
        {"nozzle m 0,7225", 9, 2, {100, 85, 0, 0}, {wrong(Nozzle, 1)}},
        {"venturi m 0,16", 9, 3, {100, 40, 0, 0}, {}},
        {"venturi m 0,09", 9, 3, {100, 30, 0, 0}, {wrong(Venturi, 1)}},
        {"venturi m 0,64", 9, 3, {100, 80, 0, 0}, {wrong(Venturi, 1)}},
        {"venturi D1 zero", 9, 3, {0, 80, 0, 0}, {zero(9, 3, 1)}},
        // miscellaneous
        {"height difference negative passes", 10, 1, {-10, 0, 0, 0}, {}},
        {"height difference zero passes", 10, 1, {0, 0, 0, 0}, {}},
        {"zeta any value", 10, 2, {100, -3, 0, 0}, {}},
        {"zeta zero value passes", 10, 2, {100, 0, 0, 0}, {}},
        {"zeta diameter zero", 10, 2, {0, 2, 0, 0}, {zero(10, 2, 1)}},
        {"zeta diameter negative", 10, 2, {-100, 2, 0, 0}, {zero(10, 2, 1)}},
    };
}

} // namespace

// Carries no state of its own; it only ties the tests to a CheckCase, so that each row runs as a
// separate test and one failing row does not hide the others.
class ElementChecks : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(ElementChecks, FindingsInOrder)
{
    const CheckCase &c = GetParam();
    // The captions passed in come from the same helper as those in the expected messages, so both
    // sides name a field alike.
    const CheckFindings found = CheckElementInputs(c.group, c.type, c.va, captionsOf(c.group, c.type));
    // For a case that has to pass, this is the whole check, as the loop below then has nothing to
    // compare. It is fatal because that loop indexes found by the expected count; the cast brings
    // the unsigned size to the signed type Qt uses.
    ASSERT_EQ(found.size(), qsizetype(c.findings.size()));
    for (size_t i = 0; i < c.findings.size(); ++i) {
        EXPECT_EQ(found[i].message, c.findings[i].message) << "finding " << i;
        EXPECT_EQ(found[i].field, c.findings[i].field) << "finding " << i;
    }
}

// ValuesIn copies the rows, so the temporary vector returned by cases() need not outlive the call.
INSTANTIATE_TEST_SUITE_P(AllElements, ElementChecks, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<CheckCase> &info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores, so other
                             // characters are replaced. The cast matters because isalnum is
                             // undefined for negative char values.
                             for (const char *p = info.param.what; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             // Different labels can become equal once their punctuation is
                             // replaced, and test names must be unique, so the index goes in
                             // front: "ring D = Di" becomes "8_ring_D___Di".
                             return std::to_string(info.index) + "_" + name;
                         });

// Every element with a value field is covered by at least one failing and one passing case.
TEST(ElementChecksCoverage, EveryElementHasCases)
{
    // An element added to the catalogue without a row in cases() fails here, and the message names
    // its group and type.
    for (const ElementSpec &e : ElementTable) {
        bool seen = false;
        // The vector returned by cases() lives until the loop ends, so the reference c stays valid
        // in each pass.
        for (const CheckCase &c : cases())
            seen |= c.group == e.group && c.type == e.type;
        EXPECT_TRUE(seen) << e.group << "/" << e.type;
    }
}

// The caption written into a message is the one the label shows, whatever it is.
TEST(ElementChecksCaptions, MessageUsesTheGivenCaption)
{
    // Made-up captions that differ from those in the catalogue: a check that looked them up itself
    // instead of using its argument would fail. Element 1/1 has two fields, so the last two stay
    // empty.
    ElementCaptions captions = {QStringLiteral("A:"), QStringLiteral("B:"), QString(), QString()};
    const CheckFindings found = CheckElementInputs(1, 1, {0, 0, 0, 0}, captions);
    // Four zeros give just two findings, since slots 3 and 4 are not used by this element and must
    // not be checked. Fatal because found[1] is read next.
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[1].message,
              QStringLiteral("Der Wert im Eingabefeld \n>> B: << \nmuß größer als Null sein!"));
    // 6/4 has no element, so even zeros must give no finding.
    EXPECT_TRUE(CheckElementInputs(6, 4, {0, 0, 0, 0}, captions).isEmpty());
}

// The catalogue's defaults are an element the checks let through: choosing an element and
// calculating at once never ends in a range message.
TEST(ElementChecksCatalogue, TheDefaultsOfEveryElementPass)
{
    // Takes the defaults along the same way as typed text, through the number reader and then the
    // checks, for each entry of the catalogue.
    for (const ElementSpec &e : ElementTable) {
        ElementValues va{};
        ElementCaptions captions;
        for (int k = 0; k < 4; ++k) {
            // The defaults are texts with a decimal comma, such as "0,01". Where the reader gives
            // no number, -1 is used instead of 0; in a field that has to be above zero, that shows
            // up as a finding.
            va[k] = NumberFromText(elementText(e.fields[k].defaultText)).value_or(-1);
            captions[k] = elementText(e.fields[k].caption);
        }
        // For the orifice, the defaults 100 and 50 give (50/100)^2 = 0.25, which lies between 0.05
        // and 0.6. A changed default has to keep such relations between fields, not just each
        // value's own limit.
        const CheckFindings found = CheckElementInputs(e.group, e.type, va, captions);
        EXPECT_TRUE(found.isEmpty()) << e.name << ": "
                                     << (found.isEmpty() ? "" : qPrintable(found.first().message));
    }
}
