// The catalogue of the 44 pipe elements: names, pictures, chooser buttons, the value fields with
// their captions and defaults, the option group and the extra window of each element. Everything
// that depends on the pair (group, type) is looked up here; the table below is the only copy.
#pragma once

#include "catalog/ElementRules.h"

#include <QString>
#include <array>

constexpr int ElementGroupCount = 10;   // groups 1..10
constexpr int ElementTypesPerGroup = 9; // types 1..9, not all used
constexpr int ElementCount = 44;

// The window that carries inputs the element panel has no room for.
enum class ExtraWindow { None, Zusatzelement, ZusatzVolumenstrom };

struct ElementFieldSpec
{
    const char *caption = "";     // caption of VaN_Static; empty: the field is not used
    const char *defaultText = ""; // text put into VaN_Edit
};

struct ElementSpec
{
    int group;
    int type;
    const char *name;       // unique over the catalogue
    int pictureNumber;      // the picture file is "<number>.bmp"
    const char *button;     // objectName of the chooser button
    const char *hint;       // its tool tip
    const char *buttonText; // its text (empty for all but one)
    std::array<ElementFieldSpec, 4> fields;
    const char *optionCaption; // empty: no option group
    const char *option1;
    const char *option2;
    ExtraWindow extra;
    // The rules of the element (catalog/ElementRules.h); every row names its own.
    CrossSection shape = CrossSection::Unset;
    LossRule loss = nullptr;
    CheckRule check = nullptr;
    OptionZetaRule optionZeta = nullptr; // only the elements with an option, the branch pieces aside
};

namespace ElementCatalogDetail {
constexpr const char *D = "Rohrdurchmesser D in mm:";
constexpr ElementFieldSpec none{};
} // namespace ElementCatalogDetail

// Texts are UTF-8; the chooser shows the buttons in this order (SB01 ... SB44).
inline constexpr std::array<ElementSpec, ElementCount> ElementTable = [] {
    using namespace ElementCatalogDetail;
    using F = ElementFieldSpec;
    constexpr ExtraWindow no = ExtraWindow::None;
    using enum CrossSection;
    return std::array<ElementSpec, ElementCount>{{
        {1,
         1,
         "kreisförmig",
         1601,
         "SB01",
         "kreisförmig",
         "",
         {F{D, "100"}, F{"Rohrlänge L in Meter:", "1,0"}, none, none},
         "",
         "",
         "",
         no,
         Circular,
         &Loss::StraightPipe,
         &Checks::TwoValues},
        {1,
         2,
         "rechteckig",
         1602,
         "SB02",
         "rechteckig",
         "",
         {F{"Rohrbreite B in mm:", "100"}, F{"Rohrhöhe H in mm:", "100"}, F{"Rohrlänge L in Meter:", "1,0"},
          none},
         "",
         "",
         "",
         no,
         Rectangle,
         &Loss::StraightPipe,
         &Checks::ThreeValues},
        {1,
         3,
         "Kreisring",
         1603,
         "SB03",
         "kreisringförmig",
         "",
         {F{D, "100"}, F{"Innendurchmesser Di in mm:", "50"}, F{"Rohrlänge L in Meter:", "1,0"}, none},
         "",
         "",
         "",
         no,
         Annulus,
         &Loss::StraightPipe,
         &Checks::Annulus},
        {1,
         4,
         "Kanal",
         1604,
         "SB04",
         "Kanal",
         "",
         {F{"Kanalbreite B in mm:", "1000"}, F{"Flüssigkeitshöhe H in mm:", "1000"},
          F{"Kanallänge L in Meter:", "1,0"}, none},
         "",
         "",
         "",
         no,
         Channel,
         &Loss::StraightPipe,
         &Checks::ThreeValues},
        {1,
         5,
         "Sonstige Form",
         1605,
         "SB05",
         "Sonstige Form",
         "",
         {F{"Querschnitt A in m²:", "0,01"}, F{"Benetzter Umfang in Meter:", "0,4"},
          F{"Rohrlänge L in Meter:", "1,0"}, none},
         "",
         "",
         "",
         no,
         Arbitrary,
         &Loss::StraightPipe,
         &Checks::ThreeValues},

        {2,
         1,
         "Kantiger Einlauf",
         1701,
         "SB06",
         "kantiger Einlauf",
         "",
         {F{D, "100"}, none, none, none},
         "Der Rohreinlauf ist: ",
         "scharfkantig",
         "gebrochen",
         no,
         Circular,
         &Loss::SharpInlet,
         &Checks::Diameter,
         &OptionCoefficient::SharpInlet},
        {2,
         2,
         "Abgerundeter Einlauf",
         1702,
         "SB07",
         "abgerundeter Einlauf",
         "",
         {F{D, "100"}, none, none, none},
         "",
         "",
         "",
         no,
         Circular,
         &Loss::RoundedInlet,
         &Checks::Diameter},
        {2,
         3,
         "Kantiger EL unter Winkel",
         1703,
         "SB08",
         "kantiger Einlauf unter Winkel",
         "",
         {F{D, "100"}, F{"Winkel w in Grad:", "45"}, none, none},
         "",
         "",
         "",
         no,
         Circular,
         &Loss::InletAtAngle,
         &Checks::InletAtAngle},
        {2,
         4,
         "Weit vorstehend kantiger EL",
         1704,
         "SB09",
         "weit vorstehender kantiger Einlauf",
         "",
         {F{D, "100"}, none, none, none},
         "Der Rohreinlauf ist: ",
         "scharfkantig",
         "gebrochen",
         no,
         Circular,
         &Loss::ProtrudingInlet,
         &Checks::Diameter,
         &OptionCoefficient::ProtrudingInlet},

        {3,
         1,
         "Sprungartige Rohrerweiterung",
         1801,
         "SB10",
         "sprungartige Rohrerweiterung",
         "",
         {F{"Rohrdurchmesser D1 in mm:", "50"}, F{"Rohrdurchmesser D2 in mm:", "100"}, none, none},
         "",
         "",
         "",
         no,
         TwoCircles,
         &Loss::SuddenExpansion,
         &Checks::Expansion},
        {3,
         2,
         "Allmähliche Rohrerweiterung",
         1802,
         "SB11",
         "allmähliche Rohrerweiterung",
         "",
         {F{"Rohrdurchmesser D1 in mm:", "50"}, F{"Rohrdurchmesser D2 in mm:", "100"},
          F{"Winkel w in Grad:", "10"}, none},
         "",
         "",
         "",
         no,
         TwoCircles,
         &Loss::GradualExpansion,
         &Checks::GradualExpansion},
        {3,
         3,
         "Sprungartige Rohrverengung",
         1803,
         "SB12",
         "sprungartige Rohrverengung",
         "",
         {F{"Rohrdurchmesser D1 in mm:", "100"}, F{"Rohrdurchmesser D2 in mm:", "50"}, none, none},
         "",
         "",
         "",
         no,
         TwoCircles,
         &Loss::SuddenContraction,
         &Checks::Contraction},
        {3,
         4,
         "Allmähliche Rohrverengung",
         1804,
         "SB13",
         "allmähliche Rohrverengung",
         "",
         {F{"Rohrdurchmesser D1 in mm:", "100"}, F{"Rohrdurchmesser D2 in mm:", "50"},
          F{"Winkel w in Grad:", "10"}, none},
         "",
         "",
         "",
         no,
         TwoCircles,
         &Loss::GradualContraction,
         &Checks::Contraction},

        {4,
         1,
         "Kreiskrümmer",
         2101,
         "SB14",
         "Kreiskrümmer",
         "",
         {F{D, "50"}, F{"Radius R in mm:", "100"}, F{"Winkel w in Grad:", "90"}, none},
         "Die Rohroberfläche ist: ",
         "glatt",
         "rauh",
         no,
         Circular,
         &Loss::CircularBend,
         &Checks::CircularBend,
         &OptionCoefficient::CircularBend},
        {4,
         2,
         "Segmentkrümmer",
         2102,
         "SB15",
         "Segmentkrümmer",
         "",
         {F{D, "100"}, F{"Winkel w in Grad:", "90"}, none, none},
         "",
         "",
         "",
         no,
         Circular,
         &Loss::SegmentBend,
         &Checks::SegmentBend},
        {4,
         3,
         "Graugußkrümmer",
         2103,
         "SB16",
         "Graugußkrümmer",
         "GG",
         {F{"Nennweite DN in mm:", "100"}, none, none, none},
         "",
         "",
         "",
         no,
         Circular,
         &Loss::CastIronBend,
         &Checks::CastIronBend},
        {4,
         4,
         "Rechteckkrümmer",
         2104,
         "SB17",
         "Rechteckkrümmer",
         "",
         {F{"Rohrbreite B in mm:", "50"}, F{"Rohrhöhe H in mm:", "20"}, F{"Radius R in mm:", "100"},
          F{"Winkel w in Grad:", "90"}},
         "",
         "",
         "",
         ExtraWindow::Zusatzelement,
         Rectangle,
         &Loss::RectangularBend,
         &Checks::RectangularBend,
         &OptionCoefficient::RectangularBend},
        {4,
         5,
         "Kniestück, kreisförmig",
         2105,
         "SB18",
         "Kniestück, kreisförmig",
         "",
         {F{D, "100"}, F{"Abknickwinkel w in Grad:", "45"}, none, none},
         "Die Rohroberfläche ist: ",
         "glatt",
         "rauh",
         no,
         Circular,
         &Loss::CircularKnee,
         &Checks::CircularKnee,
         &OptionCoefficient::CircularKnee},
        {4,
         6,
         "Kniestück, rechteckig",
         2106,
         "SB19",
         "Kniestück, rechteckig",
         "",
         {F{"Rohrbreite B in mm:", "100"}, F{"Rohrhöhe H in mm:", "100"}, F{"Abknickwinkel w in Grad:", "45"},
          none},
         "",
         "",
         "",
         no,
         Rectangle,
         &Loss::RectangularKnee,
         &Checks::RectangularKnee},

        {5,
         1,
         "T-Stück scharfkantig",
         2201,
         "SB20",
         "T-Stücke, scharfkantig",
         "",
         {F{D, "100"}, none, none, none},
         "",
         "",
         "",
         no,
         Circular,
         &Loss::TeeSharp,
         &Checks::Diameter},
        {5,
         2,
         "T-Stück kugelförmig",
         2202,
         "SB21",
         "T-Stücke, kugelförmig",
         "",
         {F{D, "100"}, none, none, none},
         "",
         "",
         "",
         no,
         Circular,
         &Loss::TeeSpherical,
         &Checks::Diameter},
        {5,
         3,
         "T-Stück abgerundet Boden gerade",
         2203,
         "SB22",
         "T-Stücke, abgerundet-Boden gerade",
         "",
         {F{D, "100"}, none, none, none},
         "",
         "",
         "",
         no,
         Circular,
         &Loss::TeeRoundedFlatBottom,
         &Checks::Diameter},
        {5,
         4,
         "T-Stück kugelfö. Hals abgerundet",
         2204,
         "SB23",
         "T-Stücke, kugelförmig-Hals abgerundet",
         "",
         {F{D, "100"}, none, none, none},
         "",
         "",
         "",
         no,
         Circular,
         &Loss::TeeSphericalRoundedNeck,
         &Checks::Diameter},
        {5,
         5,
         "Abzweigstück Stromtrennung",
         2205,
         "SB24",
         "Abzweigstücke - Stromtrennung",
         "",
         {F{D, "100"}, none, none, none},
         "Winkel w: ",
         "45 Grad",
         "90 Grad",
         ExtraWindow::ZusatzVolumenstrom,
         Circular,
         &Loss::BranchSeparation,
         &Checks::Diameter},
        {5,
         6,
         "Abzweigstück Stromvereinigung",
         2206,
         "SB25",
         "Abzweigstücke - Stromvereinigung",
         "",
         {F{D, "100"}, none, none, none},
         "Winkel w: ",
         "45 Grad",
         "90 Grad",
         ExtraWindow::ZusatzVolumenstrom,
         Circular,
         &Loss::BranchUnion,
         &Checks::Diameter},
        {5,
         7,
         "Hosenrohr gerade",
         2207,
         "SB26",
         "Hosenrohr, gerade",
         "",
         {F{D, "100"}, F{"Winkel w in Grad:", "45"}, none, none},
         "",
         "",
         "",
         no,
         Circular,
         &Loss::Wye,
         &Checks::Wye},
        {5,
         8,
         "Hosenrohr gekrümmt",
         2208,
         "SB27",
         "Hosenrohr, gekrümmt",
         "",
         {F{D, "100"}, F{"Radius R in mm:", "100"}, none, none},
         "",
         "",
         "",
         no,
         Circular,
         &Loss::CurvedWye,
         &Checks::CurvedWye},

        {6,
         1,
         "Wellrohrkompensator",
         2301,
         "SB28",
         "Wellrohrausgleicher",
         "",
         {F{D, "100"}, F{"Anzahl Wellen:", "3"}, none, none},
         "",
         "",
         "",
         no,
         Circular,
         &Loss::CorrugatedCompensator,
         &Checks::TwoValues},
        {6,
         2,
         "Lyrabogen",
         2302,
         "SB29",
         "Lyrabogen",
         "",
         {F{D, "100"}, none, none, none},
         "Art des Bogens: ",
         "Glattrohr",
         "Faltrohr",
         no,
         Circular,
         &Loss::LyreBend,
         &Checks::Diameter,
         &OptionCoefficient::LyreBend},
        {6,
         3,
         "U-Bogen",
         2303,
         "SB30",
         "U-Bogen",
         "",
         {F{D, "100"}, F{"Rohrlänge L in mm:", "200"}, none, none},
         "",
         "",
         "",
         no,
         Circular,
         &Loss::UBend,
         &Checks::UBend},

        {7,
         1,
         "Geradsitzventil",
         2401,
         "SB31",
         "Geradsitzventil",
         "",
         {F{D, "100"}, none, none, none},
         "Das Ventil ist: ",
         "geschmiedet",
         "gegossen",
         no,
         Circular,
         &Loss::GlobeValve,
         &Checks::Diameter,
         &OptionCoefficient::GlobeValve},
        {7,
         2,
         "Schrägsitzventil",
         2402,
         "SB32",
         "Schrägsitzventil",
         "",
         {F{D, "100"}, none, none, none},
         "",
         "",
         "",
         no,
         Circular,
         &Loss::ObliqueValve,
         &Checks::Diameter},
        {7,
         3,
         "Eckventil",
         2403,
         "SB33",
         "Eckventil",
         "",
         {F{D, "100"}, none, none, none},
         "",
         "",
         "",
         no,
         Circular,
         &Loss::AngleValve,
         &Checks::Diameter},
        {7,
         4,
         "Schieber",
         2404,
         "SB34",
         "Schieber",
         "",
         {F{D, "100"}, F{"Höhe H in mm:", "50"}, none, none},
         "",
         "",
         "",
         no,
         Circular,
         &Loss::GateValve,
         &Checks::GateValve},
        {7,
         5,
         "Hahn",
         2405,
         "SB35",
         "Hahn",
         "",
         {F{D, "100"}, F{"Winkel w in Grad:", "30"}, none, none},
         "",
         "",
         "",
         no,
         Circular,
         &Loss::Cock,
         &Checks::Cock},
        {7,
         6,
         "Klappe",
         2406,
         "SB36",
         "Klappe",
         "",
         {F{D, "100"}, F{"Winkel w in Grad:", "30"}, none, none},
         "",
         "",
         "",
         no,
         Circular,
         &Loss::Flap,
         &Checks::Flap},

        {8,
         1,
         "Rückschlagventil, Geradsitz",
         2501,
         "SB37",
         "Rückschlagventil, Geradsitz-",
         "",
         {F{D, "100"}, none, none, none},
         "",
         "",
         "",
         no,
         Circular,
         &Loss::CheckValveStraight,
         &Checks::Diameter},
        {8,
         2,
         "Rückschlagventil, Schrägsitz",
         2502,
         "SB38",
         "Rückschlagventil, Schrägsitz-",
         "",
         {F{D, "100"}, none, none, none},
         "",
         "",
         "",
         no,
         Circular,
         &Loss::CheckValveOblique,
         &Checks::Diameter},
        {8,
         3,
         "Rückschlagklappe",
         2503,
         "SB39",
         "Rückschlagklappe",
         "",
         {F{D, "100"}, none, none, none},
         "",
         "",
         "",
         no,
         Circular,
         &Loss::CheckFlap,
         &Checks::Diameter},

        {9,
         1,
         "Normblende",
         2601,
         "SB40",
         "Normblende",
         "",
         {F{"Rohrdurchmesser D1 in mm:", "100"}, F{"Rohrdurchmesser D2 in mm:", "50"}, none, none},
         "",
         "",
         "",
         no,
         Circular,
         &Loss::Orifice,
         &Checks::Orifice},
        {9,
         2,
         "Normdüse",
         2602,
         "SB41",
         "Normdüse",
         "",
         {F{"Rohrdurchmesser D1 in mm:", "100"}, F{"Rohrdurchmesser D2 in mm:", "50"}, none, none},
         "",
         "",
         "",
         no,
         Circular,
         &Loss::Nozzle,
         &Checks::Nozzle},
        {9,
         3,
         "Normventuridüse",
         2603,
         "SB42",
         "Normventuridüse",
         "",
         {F{"Rohrdurchmesser D1 in mm:", "100"}, F{"Durchmesser D2 in mm:", "50"}, none, none},
         "Öffnungswinkel: ",
         "15 Grad",
         "30 Grad",
         no,
         Circular,
         &Loss::VenturiNozzle,
         &Checks::VenturiNozzle,
         &OptionCoefficient::VenturiNozzle},

        {10,
         1,
         "Höhenunterschied",
         2801,
         "SB43",
         "Höhenunterschiede",
         "",
         {F{"Höhendifferenz H in Meter:", "10"}, none, none, none},
         "",
         "",
         "",
         no,
         NoFlow,
         &Loss::HeightDifference,
         &Checks::Nothing},
        {10,
         2,
         "Zeta-Wert",
         2802,
         "SB44",
         "Berechnen mit bekannten Zeta-Werten",
         "",
         {F{"Elementdurchmesser D in mm:", "100"}, F{"Zeta-Wert:", "2"}, none, none},
         "",
         "",
         "",
         no,
         Circular,
         &Loss::KnownZeta,
         &Checks::Diameter},
    }};
}();

// Every row names its cross-section, its loss and its checks. GCC's sanitizers make a function's
// address no constant expression, so the checks of the function pointers are left to the normal
// build there.
#if !defined(__SANITIZE_ADDRESS__)
static_assert([] {
    for (const ElementSpec &e : ElementTable) {
        if (e.shape == CrossSection::Unset || !e.loss || !e.check)
            return false;
    }
    return true;
}());
#endif

// Indexed [g][t] with g 1..10 and t 1..9 (index 0 unused), derived from ElementTable.
using GroupTable = std::array<const char *, ElementGroupCount + 1>;
template <typename T>
using PairTable = std::array<std::array<T, ElementTypesPerGroup + 1>, ElementGroupCount + 1>;

inline constexpr GroupTable ElementGroupNames = {
    "",
    "Gerade Rohre",
    "Rohreinläufe",
    "Querschnittsveränderungen",
    "Rohrumlenkungen",
    "Rohrverzweigungen",
    "Dehnungsausgleicher",
    "Absperr- und Regelorgane",
    "Rückschlagarmaturen",
    "Drosselgeräte",
    "Diverses",
};

// Empty for the types without an element.
inline constexpr PairTable<const char *> ElementNames = [] {
    PairTable<const char *> names{};
    for (auto &row : names)
        row.fill("");
    for (const ElementSpec &e : ElementTable)
        names[e.group][e.type] = e.name;
    return names;
}();

// 0 for the types without an element.
inline constexpr PairTable<int> ElementPictureNumbers = [] {
    PairTable<int> numbers{};
    for (const ElementSpec &e : ElementTable)
        numbers[e.group][e.type] = e.pictureNumber;
    return numbers;
}();

// The element of a pair, or nullptr when the pair names none.
const ElementSpec *FindElement(int group, int type);
// The element of a name as written into the results table, or nullptr.
const ElementSpec *FindElementByName(const QString &name);

// "Gruppe - Element", the caption of the element line of the main window.
QString ElementCaptionLine(int group, int type);
// "<picture number>.bmp"; empty for a pair without an element.
QString ElementPictureFile(int group, int type);

// The option of the rectangular bend, which stands in its own window (ZusatzElementfenster)
// because its four value fields leave the element panel no room for it.
inline constexpr const char *ExtraWindowOptionCaption = "Die Rohroberfläche ist:";
inline constexpr const char *ExtraWindowOption1 = "glatt";
inline constexpr const char *ExtraWindowOption2 = "rauh";

// Named traits of the elements: whatever depends on a kind of element asks here instead of
// comparing pairs.
// Straight pipes (group 1): a friction factor from the pipe's roughness.
constexpr bool IsStraightPipe(int group)
{
    return group == 1;
}
// The annular pipe: its outer diameter must exceed the inner one.
constexpr bool IsAnnulus(int group, int type)
{
    return group == 1 && type == 3;
}
// Cross-sections that are not circular (the straight pipes but the circular one, the rectangular
// bend and knee): the flow state has a hydraulic diameter.
constexpr bool HasHydraulicDiameter(int group, int type)
{
    return (group == 1 && type >= 2) || (group == 4 && (type == 4 || type == 6));
}
// Changes of cross-section (group 3): a second velocity and Reynolds number.
constexpr bool HasSecondCrossSection(int group)
{
    return group == 3;
}
// The height difference: a static head, no flow through a cross-section (no velocity, Reynolds
// number, flow form, friction or zeta).
constexpr bool IsHeightDifference(int group, int type)
{
    return group == 10 && type == 1;
}
// The element's option group stands in its extra window, not in the element panel.
bool OptionInExtraWindow(int group, int type);
// Branch pieces: the branch pipe's volume flow (in their extra window), its zeta and its loss.
bool HasBranchFlow(int group, int type);
// The element has a two-item option, in the element panel or in its extra window.
bool HasOption(int group, int type);

// The UTF-8 texts of the table as QString.
inline QString elementText(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The named traits agree with the rules the rows name.
#if !defined(__SANITIZE_ADDRESS__)
static_assert([] {
    for (const ElementSpec &e : ElementTable) {
        const bool hydraulic = e.shape == CrossSection::Rectangle || e.shape == CrossSection::Channel
                               || e.shape == CrossSection::Annulus || e.shape == CrossSection::Arbitrary;
        if (HasHydraulicDiameter(e.group, e.type) != hydraulic
            || HasSecondCrossSection(e.group) != (e.shape == CrossSection::TwoCircles)
            || IsHeightDifference(e.group, e.type) != (e.shape == CrossSection::NoFlow)
            || IsStraightPipe(e.group) != (e.loss == &Loss::StraightPipe))
            return false;
        // A coefficient from the option alone for each element with an option in the panel or its
        // window, the branch pieces aside.
        const bool option = *e.optionCaption || e.extra == ExtraWindow::Zusatzelement;
        if ((e.optionZeta != nullptr) != (option && e.extra != ExtraWindow::ZusatzVolumenstrom))
            return false;
    }
    return true;
}());
#endif
