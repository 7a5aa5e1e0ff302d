/*
 * Builds the multiple-choice offer for one record. MakeAnswerChoice takes the right text, sorts
 * the library's other texts by their comparison keys into a clear and a confusable pool, draws
 * three of them and slips the right one in at a random place. Every random decision goes through
 * the caller's RandomDraw, and nothing is kept between calls.
 */
#include "quiz/AnswerChoice.h"

#include <QSet>
#include <algorithm>

namespace {
// n must be at least 1. With n = 5 a draw of 0.79 gives 3; the upper bound keeps a draw of exactly
// 1.0 from yielding n.
int drawBelow(const RandomDraw &draw, qsizetype n)
{
    return qBound(0, static_cast<int>(draw() * double(n)), int(n) - 1);
}

bool sharesAnAlternative(const QString &text, const QStringList &rightKeys, const CompareOptions &options)
{
    const QStringList answers = RightAnswers(text, options);
    return std::any_of(answers.cbegin(), answers.cend(), [&](const QString &answer) {
        return rightKeys.contains(ComparisonKey(answer, options));
    });
}
} // namespace

QStringList ExpectedTexts(const QuestionLibrary &library, bool swapped)
{
    QStringList texts;
    texts.reserve(library.records.size());
    for (const QString &record : library.records)
        texts.append(swapped ? QuestionPart(record) : AnswerPart(record));
    return texts;
}

int DistinctAnswerCount(const QuestionLibrary &library, bool swapped, const CompareOptions &options)
{
    QSet<QString> keys;
    for (const QString &text : ExpectedTexts(library, swapped))
        keys.insert(ComparisonKey(text, options));
    return int(keys.size());
}

std::optional<AnswerChoice> MakeAnswerChoice(const QuestionLibrary &library, int position, bool swapped,
                                             const CompareOptions &options, const RandomDraw &draw)
{
    const QString record = library.record(position);
    if (record.isEmpty())
        return std::nullopt;
    const QString right = swapped ? QuestionPart(record) : AnswerPart(record);
    const QString rightKey = ComparisonKey(right, options);
    QStringList rightKeys;
    for (const QString &answer : RightAnswers(right, options))
        rightKeys.append(ComparisonKey(answer, options));

    // Each other answer once, in library order: first those that cannot be mistaken for the right
    // one, then those that share an alternative with it.
    QStringList clear;
    QStringList close;
    // Starting with the right key drops the record itself and its duplicates.
    QSet<QString> seen{rightKey};
    for (const QString &text : ExpectedTexts(library, swapped)) {
        const QString key = ComparisonKey(text, options);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        (sharesAnAlternative(text, rightKeys, options) ? close : clear).append(text);
    }
    if (clear.size() + close.size() < kChoiceCount - 1)
        return std::nullopt;

    AnswerChoice choice;
    // A partial shuffle: each draw takes one of the answers not yet taken.
    for (QStringList *pool : {&clear, &close}) {
        // takeAt removes what it returns, so no text is offered twice; the close pool is touched
        // only once the clear one is empty.
        while (choice.options.size() < kChoiceCount - 1 && !pool->isEmpty())
            choice.options.append(pool->takeAt(drawBelow(draw, pool->size())));
    }
    choice.right = drawBelow(draw, kChoiceCount);
    // Three texts are in the list by now, so places 0 to 3 are all valid; 3 appends.
    choice.options.insert(choice.right, right);
    return choice;
}
