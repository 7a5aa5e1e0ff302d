// Judging a typed answer: the same text in any Unicode form, the three switches (accents,
// alternatives, final punctuation) with and without case; what was wrong, one character at a time;
// the hint's next letter.
#include "quiz/AnswerJudge.h"

#include <gtest/gtest.h>

namespace {
// Switches by letter: c case sensitive, a accents ignored, m several answers, p final punctuation
// ignored.
CompareOptions optionsOf(const char *flags)
{
    const QString f = QString::fromLatin1(flags);
    CompareOptions options;
    options.caseSensitive = f.contains(u'c');
    options.ignoreAccents = f.contains(u'a');
    options.alternatives = f.contains(u'm');
    options.ignoreFinalPunctuation = f.contains(u'p');
    return options;
}

const char *const kAllSwitches[] = {"",  "c",  "a",  "ac",  "m",  "mc",  "ma",  "mac",
                                    "p", "pc", "pa", "pac", "pm", "pmc", "pma", "pmac"};

struct Comparison
{
    const char *typed;
    const char *expected;
    const char *flags;
    bool right;
};

// Written with escapes where the form matters: U+0301 is the combining acute accent, U+0308 the
// combining diaeresis.
const Comparison kComparisons[] = {
    // The same text in composed and decomposed form.
    {"alem\u00e1n", "alema\u0301n", "", true},
    {"alem\u00e1n", "alema\u0301n", "c", true},
    {"alema\u0301n", "alem\u00e1n", "c", true},
    {"ALEMA\u0301N", "alem\u00e1n", "", true},
    {"ALEMA\u0301N", "alem\u00e1n", "c", false},
    {"Geba\u0308ude", "Geb\u00e4ude", "c", true},
    // Accents: only with the switch, case as set.
    {"aleman", "alem\u00e1n", "", false},
    {"aleman", "alem\u00e1n", "a", true},
    {"aleman", "alem\u00e1n", "ac", true},
    {"Aleman", "alem\u00e1n", "ac", false},
    {"Aleman", "alem\u00e1n", "a", true},
    {"aleman", "alema\u0301n", "a", true},
    {"caf\u00e9", "cafe", "a", true},
    {"Espana", "Espa\u00f1a", "", false},
    {"Espana", "Espa\u00f1a", "a", true},
    {"Romania", "Rom\u00e2nia", "a", true},
    {"sase", "\u0219ase", "", false},
    {"sase", "\u0219ase", "a", true},
    {"kottbullar", "k\u00f6ttbullar", "a", true},
    {"Aland", "\u00c5land", "a", true},
    {"Madchen", "M\u00e4dchen", "", false},
    {"Madchen", "M\u00e4dchen", "c", false},
    {"Madchen", "M\u00e4dchen", "a", true},
    {"Madchen", "M\u00e4dchen", "ac", true},
    // "ß" is a letter, not an accented "s": the accents switch never makes it "s" or "ss".
    {"Strase", "Stra\u00dfe", "a", false},
    {"Strasse", "Stra\u00dfe", "ac", false},
    {"Strasse", "Stra\u00dfe", "c", false},
    {"Stra\u00dfe", "Stra\u00dfe", "ac", true},
    // Without case the designed upper-case rule stands: "ß" becomes "SS" as it always did.
    {"strasse", "Stra\u00dfe", "a", true},
    // Several right answers, each trimmed; the typed text is not.
    {"Haus", "Haus; Geb\u00e4ude", "", false},
    {"Haus", "Haus; Geb\u00e4ude", "m", true},
    {"Geb\u00e4ude", "Haus; Geb\u00e4ude", "m", true},
    {"geb\u00e4ude", "Haus; Geb\u00e4ude", "m", true},
    {"geb\u00e4ude", "Haus; Geb\u00e4ude", "mc", false},
    {"Gebaude", "Haus; Geb\u00e4ude", "m", false},
    {"Gebaude", "Haus; Geb\u00e4ude", "ma", true},
    {"Haus; Geb\u00e4ude", "Haus; Geb\u00e4ude", "", true},
    {"Haus; Geb\u00e4ude", "Haus; Geb\u00e4ude", "m", true},
    {" Haus", "Haus; Geb\u00e4ude", "m", false},
    {"Bau", "Haus; Geb\u00e4ude", "m", false},
    {"Haus", "Haus;", "m", true},
    {"", "Haus; ;Bau", "m", false},
    {";", ";", "m", true},
    // Final punctuation on either side, several marks and a blank before them too.
    {"Bitte", "Bitte!", "", false},
    {"Bitte", "Bitte!", "p", true},
    {"Bitte.", "Bitte", "p", true},
    {"Bitte?!", "Bitte", "p", true},
    {"Bitte\u2026", "Bitte", "p", true},
    {"Bitte...", "Bitte\u2026", "p", true},
    {"Merci", "Merci !", "p", true},
    {"Bitte ", "Bitte", "p", false},
    {"Bitte,", "Bitte", "p", false},
    {"Ja Nein", "Ja. Nein", "p", false},
    {"bitte", "Bitte.", "pc", false},
    {"Haus", "Haus!; Geb\u00e4ude.", "pm", true},
    {"Gebaude", "Haus!; Geb\u00e4ude.", "pma", true},
    {"Auto", "Auto", "", true},
    {"auto", "Auto", "c", false},
    {"Auto ", "Auto", "", false},
};

std::string describe(const Comparison &c)
{
    return std::string("\"") + c.typed + "\" for \"" + c.expected + "\" with \"" + c.flags + "\"";
}
} // namespace

TEST(AnswerJudge, TableOfComparisons)
{
    for (const Comparison &c : kComparisons) {
        EXPECT_EQ(AnswersMatch(QString::fromUtf8(c.typed), QString::fromUtf8(c.expected), optionsOf(c.flags)),
                  c.right)
            << describe(c);
    }
}

TEST(AnswerJudge, AMisspeltAnswerStaysWrongWhateverTheSwitches)
{
    for (const char *flags : kAllSwitches) {
        EXPECT_FALSE(AnswersMatch(QStringLiteral("Bite"), QStringLiteral("Bitte"), optionsOf(flags)))
            << flags;
        EXPECT_FALSE(AnswersMatch(QStringLiteral("Bite!"), QStringLiteral("Bitte; Danke"), optionsOf(flags)))
            << flags;
        EXPECT_TRUE(AnswersMatch(QStringLiteral("Bitte"), QStringLiteral("Bitte"), optionsOf(flags)))
            << flags;
    }
}

TEST(AnswerJudge, TheDesignedComparisonSeesDecomposedTextAsTheSame)
{
    // A "é" typed as "e" and a combining accent is the "é" of the library, with and without case.
    EXPECT_TRUE(AnswersMatch(QStringLiteral("caf\u00e9"), QStringLiteral("cafe\u0301"), true));
    EXPECT_TRUE(AnswersMatch(QStringLiteral("cafe\u0301"), QStringLiteral("CAF\u00c9"), false));
    EXPECT_FALSE(AnswersMatch(QStringLiteral("cafe"), QStringLiteral("caf\u00e9"), false));
}

TEST(AnswerJudge, RightAnswersAreTheWholeTextAndItsTrimmedParts)
{
    const CompareOptions several = optionsOf("m");
    EXPECT_EQ(RightAnswers(QStringLiteral("Haus; Geb\u00e4ude ;Bau"), several),
              (QStringList{QStringLiteral("Haus; Geb\u00e4ude ;Bau"), QStringLiteral("Haus"),
                           QStringLiteral("Geb\u00e4ude"), QStringLiteral("Bau")}));
    EXPECT_EQ(RightAnswers(QStringLiteral("Haus; Geb\u00e4ude"), optionsOf("")),
              QStringList{QStringLiteral("Haus; Geb\u00e4ude")});
    EXPECT_EQ(RightAnswers(QStringLiteral("Haus"), several), QStringList{QStringLiteral("Haus")});
}

namespace {
QString marks(const AnswerDifference &difference)
{
    // One letter per character: = same, x wrong, - missing, + extra, ~ ignored.
    QString text;
    for (const MarkedChar &c : difference.chars) {
        switch (c.mark) {
        case CharMark::Same:
            text += u'=';
            break;
        case CharMark::Wrong:
            text += u'x';
            break;
        case CharMark::Missing:
            text += u'-';
            break;
        case CharMark::Extra:
            text += u'+';
            break;
        case CharMark::Ignored:
            text += u'~';
            break;
        }
    }
    return text;
}
} // namespace

TEST(AnswerJudge, DifferenceMarksMissingExtraAndWrongCharacters)
{
    const struct
    {
        const char *typed;
        const char *expected;
        const char *flags;
        const char *marks;
        int wrong, missing, extra;
        const char *nearest;
    } cases[] = {
        {"Bite", "Bitte", "", "==-==", 0, 1, 0, "Bitte"},
        {"Bittte", "Bitte", "", "==+===", 0, 0, 1, "Bitte"},
        {"Bitta", "Bitte", "", "====x", 1, 0, 0, "Bitte"},
        {"bite", "Bitte", "", "==-==", 0, 1, 0, "Bitte"},
        {"bitte", "Bitte", "c", "x====", 1, 0, 0, "Bitte"},
        {"", "Haus", "", "----", 0, 4, 0, "Haus"},
        {"Haus", "", "", "++++", 0, 0, 4, ""},
        {"Gebude", "Haus; Geb\u00e4ude", "m", "===-===", 0, 1, 0, "Geb\u00e4ude"},
        {"Bite!", "Bitte", "p", "==-==~", 0, 1, 0, "Bitte"},
        {"Madchen", "M\u00e4dchen", "", "=x=====", 1, 0, 0, "M\u00e4dchen"},
        // Of two alignments with as many changes, the one that pairs "a" with "á" (the slip of
        // an accent) rather than "a" as extra and "n" for "á".
        {"lemann", "alem\u00e1n", "", "-===x+=", 1, 1, 1, "alem\u00e1n"},
        // A letter with its decomposed accent is one character.
        {"Mu\u0308de", "M\u00fcde", "", "====", 0, 0, 0, "M\u00fcde"},
        {"Mude", "M\u00fcde", "a", "====", 0, 0, 0, "M\u00fcde"},
        // Judged right as a whole: nothing marked although "ss" and "ß" do not pair off.
        {"strasse", "Stra\u00dfe", "", "=======", 0, 0, 0, "Stra\u00dfe"},
    };
    for (const auto &c : cases) {
        const AnswerDifference d = CompareCharacters(QString::fromUtf8(c.typed),
                                                     QString::fromUtf8(c.expected), optionsOf(c.flags));
        EXPECT_EQ(marks(d), QString::fromLatin1(c.marks)) << c.typed;
        EXPECT_EQ(d.wrong, c.wrong) << c.typed;
        EXPECT_EQ(d.missing, c.missing) << c.typed;
        EXPECT_EQ(d.extra, c.extra) << c.typed;
        EXPECT_EQ(d.count(), c.wrong + c.missing + c.extra) << c.typed;
        EXPECT_EQ(d.nearest, QString::fromUtf8(c.nearest)) << c.typed;
    }
}

TEST(AnswerJudge, DifferenceKeepsTheTypedAndTheExpectedCharacters)
{
    const AnswerDifference d = CompareCharacters(QStringLiteral("Bita"), QStringLiteral("Bitte"),
                                                 optionsOf(""));
    const QList<MarkedChar> expected{
        {CharMark::Same, QStringLiteral("B"), QStringLiteral("B")},
        {CharMark::Same, QStringLiteral("i"), QStringLiteral("i")},
        {CharMark::Missing, QString(), QStringLiteral("t")},
        {CharMark::Same, QStringLiteral("t"), QStringLiteral("t")},
        {CharMark::Wrong, QStringLiteral("a"), QStringLiteral("e")},
    };
    EXPECT_EQ(d.chars, expected);
}

TEST(AnswerJudge, HintGivesTheNextLetterOfTheNearestAnswer)
{
    const struct
    {
        const char *typed;
        const char *expected;
        const char *flags;
        const char *hint;
    } cases[] = {
        {"", "Haus", "", "H"},
        {"H", "Haus", "", "Ha"},
        {"Hx", "Haus", "", "Ha"},
        {"ha", "Haus", "", "hau"},
        {"ha", "Haus", "c", "H"},
        {"Haus", "Haus", "", "Haus"},
        {"Hausboot", "Haus", "", "Haus"},
        {"", "Haus; Geb\u00e4ude", "m", "H"},
        {"G", "Haus; Geb\u00e4ude", "m", "Ge"},
        {"Haus", "Haus; Geb\u00e4ude", "m", "Haus"},
        {"Haus", "Haus; Geb\u00e4ude", "", "Haus;"},
        {"Gebau", "Geb\u00e4ude", "a", "Gebaud"},
        {"Geba", "Geb\u00e4ude", "", "Geb\u00e4"},
        {"Geba\u0308", "Geb\u00e4ude", "", "Geb\u00e4u"},
        {"", "\u0219ase", "", "\u0219"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(HintText(QString::fromUtf8(c.typed), QString::fromUtf8(c.expected), optionsOf(c.flags)),
                  QString::fromUtf8(c.hint))
            << c.typed << " / " << c.expected;
    }
}
