// The element catalogue against an independent statement of all 44 elements.
#include "catalog/ElementCatalog.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include <functional>
#include <set>
#include <utility>

namespace {

// One line per element: g/t | caption line | button | hint | fields (caption=default; ...) |
// option (caption/item/item) | extra window. "D" stands for "Rohrdurchmesser D in mm:".
const char *const Expected = R"(
1/1|Gerade Rohre - kreisförmig|SB01|kreisförmig|D=100;Rohrlänge L in Meter:=1,0|-|-
1/2|Gerade Rohre - rechteckig|SB02|rechteckig|Rohrbreite B in mm:=100;Rohrhöhe H in mm:=100;Rohrlänge L in Meter:=1,0|-|-
1/3|Gerade Rohre - Kreisring|SB03|kreisringförmig|D=100;Innendurchmesser Di in mm:=50;Rohrlänge L in Meter:=1,0|-|-
1/4|Gerade Rohre - Kanal|SB04|Kanal|Kanalbreite B in mm:=1000;Flüssigkeitshöhe H in mm:=1000;Kanallänge L in Meter:=1,0|-|-
1/5|Gerade Rohre - Sonstige Form|SB05|Sonstige Form|Querschnitt A in m²:=0,01;Benetzter Umfang in Meter:=0,4;Rohrlänge L in Meter:=1,0|-|-
2/1|Rohreinläufe - Kantiger Einlauf|SB06|kantiger Einlauf|D=100|Der Rohreinlauf ist: /scharfkantig/gebrochen|-
2/2|Rohreinläufe - Abgerundeter Einlauf|SB07|abgerundeter Einlauf|D=100|-|-
2/3|Rohreinläufe - Kantiger EL unter Winkel|SB08|kantiger Einlauf unter Winkel|D=100;Winkel w in Grad:=45|-|-
2/4|Rohreinläufe - Weit vorstehend kantiger EL|SB09|weit vorstehender kantiger Einlauf|D=100|Der Rohreinlauf ist: /scharfkantig/gebrochen|-
3/1|Querschnittsveränderungen - Sprungartige Rohrerweiterung|SB10|sprungartige Rohrerweiterung|Rohrdurchmesser D1 in mm:=50;Rohrdurchmesser D2 in mm:=100|-|-
3/2|Querschnittsveränderungen - Allmähliche Rohrerweiterung|SB11|allmähliche Rohrerweiterung|Rohrdurchmesser D1 in mm:=50;Rohrdurchmesser D2 in mm:=100;Winkel w in Grad:=10|-|-
3/3|Querschnittsveränderungen - Sprungartige Rohrverengung|SB12|sprungartige Rohrverengung|Rohrdurchmesser D1 in mm:=100;Rohrdurchmesser D2 in mm:=50|-|-
3/4|Querschnittsveränderungen - Allmähliche Rohrverengung|SB13|allmähliche Rohrverengung|Rohrdurchmesser D1 in mm:=100;Rohrdurchmesser D2 in mm:=50;Winkel w in Grad:=10|-|-
4/1|Rohrumlenkungen - Kreiskrümmer|SB14|Kreiskrümmer|D=50;Radius R in mm:=100;Winkel w in Grad:=90|Die Rohroberfläche ist: /glatt/rauh|-
4/2|Rohrumlenkungen - Segmentkrümmer|SB15|Segmentkrümmer|D=100;Winkel w in Grad:=90|-|-
4/3|Rohrumlenkungen - Graugußkrümmer|SB16|Graugußkrümmer|Nennweite DN in mm:=100|-|-
4/4|Rohrumlenkungen - Rechteckkrümmer|SB17|Rechteckkrümmer|Rohrbreite B in mm:=50;Rohrhöhe H in mm:=20;Radius R in mm:=100;Winkel w in Grad:=90|-|ZusatzElementfenster
4/5|Rohrumlenkungen - Kniestück, kreisförmig|SB18|Kniestück, kreisförmig|D=100;Abknickwinkel w in Grad:=45|Die Rohroberfläche ist: /glatt/rauh|-
4/6|Rohrumlenkungen - Kniestück, rechteckig|SB19|Kniestück, rechteckig|Rohrbreite B in mm:=100;Rohrhöhe H in mm:=100;Abknickwinkel w in Grad:=45|-|-
5/1|Rohrverzweigungen - T-Stück scharfkantig|SB20|T-Stücke, scharfkantig|D=100|-|-
5/2|Rohrverzweigungen - T-Stück kugelförmig|SB21|T-Stücke, kugelförmig|D=100|-|-
5/3|Rohrverzweigungen - T-Stück abgerundet Boden gerade|SB22|T-Stücke, abgerundet-Boden gerade|D=100|-|-
5/4|Rohrverzweigungen - T-Stück kugelfö. Hals abgerundet|SB23|T-Stücke, kugelförmig-Hals abgerundet|D=100|-|-
5/5|Rohrverzweigungen - Abzweigstück Stromtrennung|SB24|Abzweigstücke - Stromtrennung|D=100|Winkel w: /45 Grad/90 Grad|ZusatzVolumenstromfenster
5/6|Rohrverzweigungen - Abzweigstück Stromvereinigung|SB25|Abzweigstücke - Stromvereinigung|D=100|Winkel w: /45 Grad/90 Grad|ZusatzVolumenstromfenster
5/7|Rohrverzweigungen - Hosenrohr gerade|SB26|Hosenrohr, gerade|D=100;Winkel w in Grad:=45|-|-
5/8|Rohrverzweigungen - Hosenrohr gekrümmt|SB27|Hosenrohr, gekrümmt|D=100;Radius R in mm:=100|-|-
6/1|Dehnungsausgleicher - Wellrohrkompensator|SB28|Wellrohrausgleicher|D=100;Anzahl Wellen:=3|-|-
6/2|Dehnungsausgleicher - Lyrabogen|SB29|Lyrabogen|D=100|Art des Bogens: /Glattrohr/Faltrohr|-
6/3|Dehnungsausgleicher - U-Bogen|SB30|U-Bogen|D=100;Rohrlänge L in mm:=200|-|-
7/1|Absperr- und Regelorgane - Geradsitzventil|SB31|Geradsitzventil|D=100|Das Ventil ist: /geschmiedet/gegossen|-
7/2|Absperr- und Regelorgane - Schrägsitzventil|SB32|Schrägsitzventil|D=100|-|-
7/3|Absperr- und Regelorgane - Eckventil|SB33|Eckventil|D=100|-|-
7/4|Absperr- und Regelorgane - Schieber|SB34|Schieber|D=100;Höhe H in mm:=50|-|-
7/5|Absperr- und Regelorgane - Hahn|SB35|Hahn|D=100;Winkel w in Grad:=30|-|-
7/6|Absperr- und Regelorgane - Klappe|SB36|Klappe|D=100;Winkel w in Grad:=30|-|-
8/1|Rückschlagarmaturen - Rückschlagventil, Geradsitz|SB37|Rückschlagventil, Geradsitz-|D=100|-|-
8/2|Rückschlagarmaturen - Rückschlagventil, Schrägsitz|SB38|Rückschlagventil, Schrägsitz-|D=100|-|-
8/3|Rückschlagarmaturen - Rückschlagklappe|SB39|Rückschlagklappe|D=100|-|-
9/1|Drosselgeräte - Normblende|SB40|Normblende|Rohrdurchmesser D1 in mm:=100;Rohrdurchmesser D2 in mm:=50|-|-
9/2|Drosselgeräte - Normdüse|SB41|Normdüse|Rohrdurchmesser D1 in mm:=100;Rohrdurchmesser D2 in mm:=50|-|-
9/3|Drosselgeräte - Normventuridüse|SB42|Normventuridüse|Rohrdurchmesser D1 in mm:=100;Durchmesser D2 in mm:=50|Öffnungswinkel: /15 Grad/30 Grad|-
10/1|Diverses - Höhenunterschied|SB43|Höhenunterschiede|Höhendifferenz H in Meter:=10|-|-
10/2|Diverses - Zeta-Wert|SB44|Berechnen mit bekannten Zeta-Werten|Elementdurchmesser D in mm:=100;Zeta-Wert:=2|-|-
)";

// Gives the number that a group's pictures count up from; adding the type gives the picture
// number. For 4/3 that is 2100 + 3 = 2103, for 10/1 it is 2800 + 1 = 2801.
int pictureBase(int group)
{
    // Slot 0 is a filler so that group numbers, which start at 1, index the array directly. The
    // steps are uneven (1800 to 2100, 2600 to 2800), so the bases have to be listed. The index is
    // not checked: group must lie between 0 and 10.
    static const int base[] = {0, 1600, 1700, 1800, 2100, 2200, 2300, 2400, 2500, 2600, 2800};
    return base[group];
}

// Turns the enumerator into the word used in the last column of the expected rows, so that both
// sides compare as text.
QString extraName(ExtraWindow extra)
{
    // There is no default label: an enumerator added later without its own case drops out of the
    // switch and is reported as "-".
    switch (extra) {
    case ExtraWindow::Zusatzelement:
        return QStringLiteral("ZusatzElementfenster");
    case ExtraWindow::ZusatzVolumenstrom:
        return QStringLiteral("ZusatzVolumenstromfenster");
    case ExtraWindow::None:
        break;
    }
    return QStringLiteral("-");
}

} // namespace

// Walks the stated rows and ElementTable side by side, so the order of the rows counts as much as
// their content. A change to the catalogue has to be made in both places, otherwise the row in
// question fails.
TEST(ElementCatalog, AllElementsAsStated)
{
    // The raw string starts and ends with a line break; skipping empty parts drops the empty
    // pieces this leaves. Decoding as UTF-8 is needed for the umlauts and the ² in the captions.
    const QStringList lines = QString::fromUtf8(Expected).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Fatal on purpose: the loop indexes lines up to ElementCount and would run past the end of a
    // shorter list.
    ASSERT_EQ(lines.size(), ElementCount);
    for (int i = 0; i < ElementCount; ++i) {
        // The separators are nested: '|' between columns, then ';' between fields, '=' inside a
        // field and '/' inside the pair and the option. A text containing the separator of its own
        // level would be cut in two.
        const QStringList col = lines[i].split(QLatin1Char('|'));
        // Columns up to col[6] are read below, so a malformed row ends the test here and is
        // printed in full.
        ASSERT_EQ(col.size(), 7) << lines[i].toStdString();
        const QStringList pair = col[0].split(QLatin1Char('/'));
        const int g = pair[0].toInt();
        const int t = pair[1].toInt();
        // Adds the pair, such as "4/3", to each failure reported in this pass; most of the
        // expectations below print only the two values.
        SCOPED_TRACE(col[0].toStdString());

        const ElementSpec &e = ElementTable[i]; // chooser order
        EXPECT_EQ(e.group, g);
        EXPECT_EQ(e.type, t);
        // Compares addresses, not contents: the lookup has to return a pointer into ElementTable
        // itself, not to a copy.
        EXPECT_EQ(FindElement(g, t), &e);
        EXPECT_EQ(ElementCaptionLine(g, t), col[1]);
        // Takes everything after the first " - ". The blanks belong to the separator, so "Absperr-
        // und Regelorgane - Hahn" is not cut at "Absperr-" and gives "Hahn".
        EXPECT_EQ(col[1].section(QStringLiteral(" - "), 1), elementText(ElementNames[g][t]));
        EXPECT_EQ(elementText(e.button), col[2]);
        // Buttons are numbered by position in the table, not by group and type: 2/1 is the sixth
        // row, i = 5, and gives "SB06". Inserting an element therefore shifts the buttons of all
        // the rows after it.
        EXPECT_EQ(elementText(e.button), QStringLiteral("SB%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(elementText(e.hint), col[3]);
        // Only 4/3 carries a text on its button; for the other elements it has to be empty.
        EXPECT_EQ(elementText(e.buttonText), g == 4 && t == 3 ? QStringLiteral("GG") : QString());
        EXPECT_EQ(ElementPictureNumbers[g][t], pictureBase(g) + t);
        EXPECT_EQ(ElementPictureFile(g, t), QString::number(pictureBase(g) + t) + QStringLiteral(".bmp"));

        const QStringList fields = col[4].split(QLatin1Char(';'));
        // Goes through all four slots, not just the stated ones: for an unused slot caption and
        // text stay empty, so a surplus field in the catalogue fails too.
        for (int k = 0; k < 4; ++k) {
            QString caption, text;
            if (k < fields.size()) {
                // The colon stays with the caption: "Rohrlänge L in Meter:=1,0" splits into
                // "Rohrlänge L in Meter:" and the default "1,0", still with its decimal comma.
                caption = fields[k].section(QLatin1Char('='), 0, 0);
                text = fields[k].section(QLatin1Char('='), 1);
                // Only a caption that is exactly "D" is the short form; "Rohrdurchmesser D1 in
                // mm:" is compared as it stands.
                if (caption == QLatin1String("D"))
                    caption = QStringLiteral("Rohrdurchmesser D in mm:");
            }
            EXPECT_EQ(elementText(e.fields[k].caption), caption) << "field " << k + 1;
            EXPECT_EQ(elementText(e.fields[k].defaultText), text) << "field " << k + 1;
        }

        // An element without an option is recognised by its empty option caption.
        if (col[5] == QLatin1String("-")) {
            EXPECT_EQ(elementText(e.optionCaption), QString());
        } else {
            // "Winkel w: /45 Grad/90 Grad" gives the caption "Winkel w: " and the two choices. The
            // blank before the first slash belongs to the caption and has to match.
            const QStringList option = col[5].split(QLatin1Char('/'));
            EXPECT_EQ(elementText(e.optionCaption), option[0]);
            EXPECT_EQ(elementText(e.option1), option[1]);
            EXPECT_EQ(elementText(e.option2), option[2]);
        }
        EXPECT_EQ(extraName(e.extra), col[6]);
    }
}

// Visits the whole grid of groups and types, including pairs that have no element, and takes
// FindElement as the measure of which pairs exist. Names and picture numbers have to agree with
// it.
TEST(ElementCatalog, EmptyEntriesForTypesWithoutElement)
{
    int used = 0;
    for (int g = 1; g <= ElementGroupCount; ++g)
        for (int t = 1; t <= ElementTypesPerGroup; ++t) {
            const bool exists = FindElement(g, t) != nullptr;
            used += exists;
            // Comparing two truth values checks both directions: an existing element needs a name,
            // and a pair without an element must not have one.
            EXPECT_EQ(QString::fromUtf8(ElementNames[g][t]).isEmpty(), !exists) << g << "/" << t;
            EXPECT_EQ(ElementPictureNumbers[g][t] == 0, !exists) << g << "/" << t;
        }
    // Without this total, the loop would also pass if lookup, names and pictures were all empty.
    EXPECT_EQ(used, ElementCount);
    // Group 1 ends at type 5 and group 10 at type 2, so these two pairs lie just past the end;
    // group 0 lies before the first.
    EXPECT_EQ(FindElement(1, 6), nullptr);
    EXPECT_EQ(FindElement(10, 3), nullptr);
    EXPECT_EQ(FindElement(0, 1), nullptr);
    // Group 6 ends at type 3. For 6/4 the result must be wholly empty, not a group name with a
    // separator or a bare ".bmp".
    EXPECT_TRUE(ElementCaptionLine(6, 4).isEmpty());
    EXPECT_TRUE(ElementPictureFile(6, 4).isEmpty());
}

TEST(ElementCatalog, GroupNamesAndLengthLimits)
{
    // Compares the characters; EXPECT_EQ on two char pointers would compare addresses.
    EXPECT_STREQ(ElementGroupNames[1], "Gerade Rohre");
    EXPECT_STREQ(ElementGroupNames[7], "Absperr- und Regelorgane");
    EXPECT_STREQ(ElementGroupNames[10], "Diverses");
    // Lengths are counted after decoding, where an umlaut is one character. "Kreiskrümmer" has 12
    // characters but 13 bytes in UTF-8, so counting bytes would make the limits too strict.
    for (int g = 1; g <= ElementGroupCount; ++g)
        EXPECT_LE(QString::fromUtf8(ElementGroupNames[g]).size(), 30);
    for (const ElementSpec &e : ElementTable)
        EXPECT_LE(elementText(e.name).size(), 40);
}

TEST(ElementCatalog, NamesAreUniqueAndFindThePairAgain)
{
    // A set keeps one copy of equal names, so a duplicate makes its size fall short of
    // ElementCount.
    QSet<QString> names;
    for (const ElementSpec &e : ElementTable) {
        names.insert(elementText(e.name));
        EXPECT_EQ(FindElementByName(elementText(e.name)), &e);
    }
    EXPECT_EQ(names.size(), ElementCount);
    EXPECT_EQ(FindElementByName(QStringLiteral("Kreiskrümmer"))->group, 4);
    EXPECT_EQ(FindElementByName(QString()), nullptr);
    // With the trailing blank removed this is the name of 1/1, so the case shows that the lookup
    // does not trim its argument.
    EXPECT_EQ(FindElementByName(QStringLiteral("kreisförmig ")), nullptr);
}

// Each trait holds for exactly the elements named here, over the whole catalogue.
TEST(ElementCatalog, TraitsHoldForTheirElementsOnly)
{
    using Pair = std::pair<int, int>;
    struct Trait
    {
        const char *name;
        // The wrapper takes functions of group and type directly; those that need only the group
        // are adapted by a lambda that ignores the type.
        std::function<bool(int, int)> holds;
        std::set<Pair> elements;
    };
    const std::set<Pair> straightPipes = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}};
    // 4/4 counts as having an option although its row above has "-" in the option column: its
    // option sits in the extra window, which is what the first trait states.
    const Trait traits[] = {
        {"OptionInExtraWindow", OptionInExtraWindow, {{4, 4}}},
        {"HasBranchFlow", HasBranchFlow, {{5, 5}, {5, 6}}},
        {"HasOption",
         HasOption,
         {{2, 1}, {2, 4}, {4, 1}, {4, 4}, {4, 5}, {5, 5}, {5, 6}, {6, 2}, {7, 1}, {9, 3}}},
        {"IsHeightDifference", IsHeightDifference, {{10, 1}}},
        {"IsAnnulus", IsAnnulus, {{1, 3}}},
        {"HasHydraulicDiameter", HasHydraulicDiameter, {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {4, 4}, {4, 6}}},
        {"IsStraightPipe", [](int g, int) { return IsStraightPipe(g); }, straightPipes},
        {"HasSecondCrossSection",
         [](int g, int) { return HasSecondCrossSection(g); },
         {{3, 1}, {3, 2}, {3, 3}, {3, 4}}},
    };
    for (const Trait &trait : traits) {
        std::set<Pair> found;
        for (const ElementSpec &e : ElementTable) {
            if (trait.holds(e.group, e.type))
                found.insert({e.group, e.type});
        }
        // Comparing whole sets reports both a missing element and one for which the trait holds
        // unexpectedly.
        EXPECT_EQ(found, trait.elements) << trait.name;
    }
    // The extra window's option is the surface option of the bends in the element panel.
    const ElementSpec *bend = FindElement(4, 1);
    // Fatal because the pointer is dereferenced in the lines that follow.
    ASSERT_NE(bend, nullptr);
    // The catalogue caption ends in a blank, which the caption of the extra window lacks, hence
    // the trimming on one side only.
    EXPECT_EQ(elementText(bend->optionCaption).trimmed(), elementText(ExtraWindowOptionCaption));
    EXPECT_STREQ(bend->option1, ExtraWindowOption1);
    EXPECT_STREQ(bend->option2, ExtraWindowOption2);
}
