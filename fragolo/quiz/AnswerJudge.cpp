/*
 * Decides whether a typed answer counts as right, marks where it differs and works out the next
 * letter as a hint. RightAnswers lists the accepted texts and ComparisonKey reduces a text to the
 * form that is compared; AnswersMatch needs just these two. CompareCharacters and HintText also
 * work on lists of visible characters, with one key per character, so that marks and hints can
 * show the letters as written. No state is kept between calls, but upper-casing follows the system
 * locale.
 */
#include "quiz/AnswerJudge.h"

#include <QLocale>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <compare>
#include <vector>

namespace {
bool isFinalPunctuation(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?' || c == QChar(0x2026);
}

// A text cut into what a reader sees as characters: a letter keeps its combining marks, a pair
// of surrogates stays one.
QStringList characters(const QString &text)
{
    QStringList parts;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype to = finder.position();
        if (to > from)
            parts.append(text.mid(from, to - from));
        from = to;
    }
    return parts;
}

// A key may be longer than its character: without case, "ß" becomes the single entry "SS". Lists
// of keys therefore stay index for index beside their characters, which the marks in
// CompareCharacters depend on.
QString keyOfCharacter(const QString &character, const CompareOptions &options)
{
    QString key = options.ignoreAccents ? WithoutAccents(character) : character;
    return options.caseSensitive ? key : UpperForComparison(key);
}

QStringList keysOf(const QStringList &chars, const CompareOptions &options)
{
    QStringList keys;
    keys.reserve(chars.size());
    for (const QString &c : chars)
        keys.append(keyOfCharacter(c, options));
    return keys;
}

// The typed text and one right answer, both cut into characters, the ignored final punctuation
// of the typed one kept apart.
struct Sides
{
    QStringList typed;
    QStringList ignoredTail;
    QStringList answer;
};

Sides sidesOf(const QString &typed, const QString &answer, const CompareOptions &options)
{
    Sides sides;
    QString typedText = typed.normalized(QString::NormalizationForm_C);
    QString answerText = answer.normalized(QString::NormalizationForm_C);
    if (options.ignoreFinalPunctuation) {
        const QString kept = WithoutFinalPunctuation(typedText);
        // The tail takes in the blanks before the punctuation: "Merci !" leaves "Merci" and a tail
        // of " " and "!". The answer's own tail is dropped without a mark.
        sides.ignoredTail = characters(typedText.mid(kept.size()));
        typedText = kept;
        answerText = WithoutFinalPunctuation(answerText);
    }
    sides.typed = characters(typedText);
    sides.answer = characters(answerText);
    return sides;
}

// The cost of an alignment: the characters that differ, then, among alignments that differ in as
// many, those pairing unlike letters ("a" for "á" is a letter with the wrong accent, "n" for "á"
// is another letter), so the marks show the learner's slip where it was.
struct Cost
{
    // The defaulted comparison goes by declaration order, so changes must stay before unlike: {1,
    // 1} is cheaper than {2, 0}.
    int changes = 0;
    int unlike = 0;
    auto operator<=>(const Cost &) const = default;
};

// Costs of every pair of prefixes (Levenshtein), row by row.
std::vector<std::vector<Cost>> distances(const QStringList &a, const QStringList &b, const QStringList &aBase,
                                         const QStringList &bBase)
{
    // d[i][j] is the cheapest cost of matching the first i entries of a with the first j of b. The
    // additional row and column stand for empty prefixes, where each character costs one change.
    std::vector<std::vector<Cost>> d(a.size() + 1, std::vector<Cost>(b.size() + 1));
    for (qsizetype i = 0; i <= a.size(); ++i)
        d[i][0] = {int(i), 0};
    for (qsizetype j = 0; j <= b.size(); ++j)
        d[0][j] = {int(j), 0};
    for (qsizetype i = 1; i <= a.size(); ++i) {
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const Cost &diagonal = d[i - 1][j - 1];
            // For "a" against "án" both alignments need two changes. Pairing "a" with "á" costs
            // {2, 0}, pairing it with "n" {2, 1}, so the "n" is marked as missing (when accents
            // count).
            const Cost change = a[i - 1] == b[j - 1]
                                    ? diagonal
                                    : Cost{diagonal.changes + 1,
                                           diagonal.unlike + (aBase[i - 1] != bBase[j - 1] ? 1 : 0)};
            const Cost missing{d[i][j - 1].changes + 1, d[i][j - 1].unlike};
            const Cost extra{d[i - 1][j].changes + 1, d[i - 1][j].unlike};
            d[i][j] = std::min({change, missing, extra});
        }
    }
    return d;
}

qsizetype agreeingPrefix(const QStringList &typedKeys, const QStringList &answerKeys)
{
    qsizetype n = 0;
    while (n < typedKeys.size() && n < answerKeys.size() && typedKeys[n] == answerKeys[n])
        ++n;
    return n;
}
} // namespace

QString UpperForComparison(const QString &text)
{
    QString upper = QLocale::system().toUpper(text);
    upper.replace(QChar(0x00DF), QStringLiteral("SS")); // in case the locale keeps "ß"
    upper.replace(QChar(0x1E9E), QStringLiteral("SS"));
    return upper;
}

QString WithoutAccents(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            bare.append(c);
    }
    return bare.normalized(QString::NormalizationForm_C);
}

QString WithoutFinalPunctuation(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && isFinalPunctuation(text[end - 1]))
        --end;
    // Blanks go only along with punctuation: "Merci " keeps its blank, "Merci !" loses both, and
    // "?!" becomes empty.
    if (end == text.size())
        return text;
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

QStringList RightAnswers(const QString &expected, const CompareOptions &options)
{
    // The whole text comes first and the list is never empty; HintText relies on both. "Haus;
    // Gebäude" yields the whole, then "Haus" and "Gebäude"; a repeated part is added once.
    QStringList answers{expected};
    if (!options.alternatives || !expected.contains(u';'))
        return answers;
    for (const QString &part : expected.split(u';')) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty() && !answers.contains(trimmed))
            answers.append(trimmed);
    }
    return answers;
}

QString ComparisonKey(const QString &text, const CompareOptions &options)
{
    QString key = text.normalized(QString::NormalizationForm_C);
    if (options.ignoreFinalPunctuation)
        key = WithoutFinalPunctuation(key);
    if (options.ignoreAccents)
        key = WithoutAccents(key);
    return options.caseSensitive ? key : UpperForComparison(key);
}

bool AnswersMatch(const QString &typed, const QString &expected, const CompareOptions &options)
{
    // Only the stored text is split into alternatives; typing the whole "Haus; Gebäude" still
    // matches through the first entry.
    const QString key = ComparisonKey(typed, options);
    const QStringList answers = RightAnswers(expected, options);
    return std::any_of(answers.cbegin(), answers.cend(),
                       [&](const QString &answer) { return ComparisonKey(answer, options) == key; });
}

bool AnswersMatch(const QString &typed, const QString &expected, bool caseSensitive)
{
    CompareOptions options;
    options.caseSensitive = caseSensitive;
    return AnswersMatch(typed, expected, options);
}

AnswerDifference CompareCharacters(const QString &typed, const QString &expected,
                                   const CompareOptions &options)
{
    AnswerDifference best;
    int bestDistance = -1;
    for (const QString &answer : RightAnswers(expected, options)) {
        const Sides sides = sidesOf(typed, answer, options);
        const QStringList a = keysOf(sides.typed, options);
        const QStringList b = keysOf(sides.answer, options);
        // Base letters, free of accents and case, serve only to weigh unlike pairs; equality is
        // judged by a and b.
        CompareOptions bare = options;
        bare.ignoreAccents = true;
        bare.caseSensitive = false;
        const QStringList aBase = keysOf(sides.typed, bare);
        const QStringList bBase = keysOf(sides.answer, bare);
        // Judged right as a whole ("strasse" for "Straße" without case): nothing to mark, even
        // where the letters do not pair off one by one.
        const bool right = ComparisonKey(typed, options) == ComparisonKey(answer, options);
        const auto d = distances(a, b, aBase, bBase);
        // The keys of "strasse" and "Straße" have seven and six entries, which gives two changes
        // although the whole texts match; the zero overrides that.
        const int distance = right ? 0 : d[a.size()][b.size()].changes;
        if (bestDistance >= 0 && distance >= bestDistance)
            continue;
        bestDistance = distance;

        AnswerDifference found;
        found.nearest = answer;
        if (right) {
            for (const QString &c : sides.typed)
                found.chars.append({CharMark::Same, c, c});
        } else {
            // Back from the end along the cheapest alignment: a change where it keeps the cost,
            // else a missing or an extra character, so "Bite" for "Bitte" is one missing "t",
            // not two wrong letters.
            QList<MarkedChar> reversed;
            qsizetype i = a.size();
            qsizetype j = b.size();
            // Each step recomputes the costs by the same formulas as distances, and the two must
            // change together, or the last branch is taken wrongly. For "Bite" the "e" and the "t"
            // pair off first; then "Bi" against "Bit" fits only as missing, so the first "t" of
            // "Bitte" is marked.
            while (i > 0 || j > 0) {
                const bool same = i > 0 && j > 0 && a[i - 1] == b[j - 1];
                const Cost change = i > 0 && j > 0
                                        ? (same ? d[i - 1][j - 1]
                                                : Cost{d[i - 1][j - 1].changes + 1,
                                                       d[i - 1][j - 1].unlike
                                                           + (aBase[i - 1] != bBase[j - 1] ? 1 : 0)})
                                        : Cost{-1, -1};
                if (i > 0 && j > 0 && d[i][j] == change) {
                    reversed.append(
                        {same ? CharMark::Same : CharMark::Wrong, sides.typed[i - 1], sides.answer[j - 1]});
                    if (!same)
                        ++found.wrong;
                    --i;
                    --j;
                } else if (j > 0 && d[i][j] == Cost{d[i][j - 1].changes + 1, d[i][j - 1].unlike}) {
                    reversed.append({CharMark::Missing, QString(), sides.answer[j - 1]});
                    ++found.missing;
                    --j;
                } else {
                    // Reached with i > 0 only: in row 0 each cost is one change more than its left
                    // neighbour, so the branch above takes it.
                    reversed.append({CharMark::Extra, sides.typed[i - 1], QString()});
                    ++found.extra;
                    --i;
                }
            }
            std::reverse(reversed.begin(), reversed.end());
            found.chars = reversed;
        }
        // The ignored tail is shown behind the rest but not counted, so count() stays equal to the
        // distance.
        for (const QString &c : sides.ignoredTail)
            found.chars.append({CharMark::Ignored, c, QString()});
        best = found;
        if (distance == 0)
            break;
    }
    return best;
}

QString HintText(const QString &typed, const QString &expected, const CompareOptions &options)
{
    const QStringList typedChars = characters(typed.normalized(QString::NormalizationForm_C));
    const QStringList typedKeys = keysOf(typedChars, options);
    QStringList best;
    qsizetype bestAgreeing = -1;
    // With alternatives the hint spells one of the parts, never the list of them.
    QStringList answers = RightAnswers(expected, options);
    if (answers.size() > 1)
        answers.removeFirst();
    for (const QString &answer : answers) {
        const QStringList answerChars = characters(answer.normalized(QString::NormalizationForm_C));
        const qsizetype agreeing = agreeingPrefix(typedKeys, keysOf(answerChars, options));
        // Strictly greater keeps the earlier answer on a tie; with nothing typed the hint is thus
        // the first character of the first candidate.
        if (agreeing > bestAgreeing) {
            bestAgreeing = agreeing;
            best = answerChars;
        }
    }
    // Typed text stays unchanged when it agrees with the answer over the full length of both.
    // "Hausx" for "Haus" gets past this and is cut back to "Haus".
    if (bestAgreeing < 0 || (bestAgreeing >= best.size() && bestAgreeing == typedChars.size()))
        return typed;
    // The agreeing part keeps the learner's own spelling: "hxy" for "Haus" gives "ha" when case
    // does not count.
    QString hint = typedChars.mid(0, bestAgreeing).join(QString());
    if (bestAgreeing < best.size())
        hint += best[bestAgreeing];
    return hint;
}
