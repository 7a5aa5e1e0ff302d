// How a typed answer is judged against the stored one, what was wrong in it, and the "Tipp" that
// gives the next letter. Pure text work: every caller passes the switches it wants.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct CompareOptions
{
    bool caseSensitive = false;
    // Letters compare without their diacritic marks (é = e, ä = a); "ß" is a letter of its own.
    bool ignoreAccents = false;
    // A stored "Haus; Gebäude" accepts each part, blanks around it removed.
    bool alternatives = false;
    // A final ".", "!", "?" or "…" (several of them too) on either side does not count.
    bool ignoreFinalPunctuation = false;
};

// The case-insensitive comparison upper-cases both texts by the user's locale. "ß" has no single
// upper-case letter and becomes "SS" (as does the capital "ẞ"), so "STRASSE" matches "Straße".
QString UpperForComparison(const QString &text);

// The letters without their diacritic marks, in composed form: "ș" gives "s", "ß" stays.
QString WithoutAccents(const QString &text);
// The text without its final run of ".", "!", "?" and "…" and the blanks just before that run
// ("Merci !" gives "Merci"); a text without such an end is returned as it is, blanks and all.
QString WithoutFinalPunctuation(const QString &text);

// Every text that counts as right: the stored text itself and, with alternatives, each of its
// parts separated by ";", trimmed; empty parts are none.
QStringList RightAnswers(const QString &expected, const CompareOptions &options);
// What two texts are compared as: the same text in any Unicode form is the same answer (NFC),
// then the switches.
QString ComparisonKey(const QString &text, const CompareOptions &options);

bool AnswersMatch(const QString &typed, const QString &expected, const CompareOptions &options);
bool AnswersMatch(const QString &typed, const QString &expected, bool caseSensitive);

// A typed answer beside the nearest right answer, one character at a time (a letter with its
// marks is one character).
enum class CharMark {
    Same,    // the typed character is right
    Wrong,   // a typed character stands where the answer has another one (`expected`)
    Missing, // a character of the answer was not typed (`expected`, nothing typed)
    Extra,   // a typed character the answer does not have
    Ignored, // final punctuation that the switch lets pass
};

struct MarkedChar
{
    CharMark mark = CharMark::Same;
    QString typed;    // empty for Missing
    QString expected; // for Wrong and Missing
    bool operator==(const MarkedChar &) const = default;
};

struct AnswerDifference
{
    QString nearest; // the right answer the typed one is closest to
    QList<MarkedChar> chars;
    int wrong = 0;
    int missing = 0;
    int extra = 0;
    int count() const { return wrong + missing + extra; }
};

// The character-level difference against the nearest right answer (fewest changes, the first
// right answer on a tie). An answer judged right has no difference.
AnswerDifference CompareCharacters(const QString &typed, const QString &expected,
                                   const CompareOptions &options);

// The answer field after "Tipp": the typed text as far as it agrees with the nearest right answer
// (the one it agrees with longest), and that answer's next character; any typing after the point
// of agreement goes. When the typed text already holds the whole answer it is returned unchanged.
QString HintText(const QString &typed, const QString &expected, const CompareOptions &options);
