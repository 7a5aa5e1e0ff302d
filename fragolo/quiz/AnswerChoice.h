// "Auswahl": the four answers offered for a question, the right one among three others of the
// same library.
#pragma once

#include "library/QuestionLibrary.h"
#include "quiz/AnswerJudge.h"

#include <QStringList>
#include <functional>
#include <optional>

// A number drawn uniformly from [0, 1).
using RandomDraw = std::function<double()>;

inline constexpr int kChoiceCount = 4;

struct AnswerChoice
{
    QStringList options; // kChoiceCount texts, in the order they are offered
    int right = -1;      // index of the right one
};

// The texts a question of the library is answered with: the answer parts, or with question and
// answer swapped the question parts.
QStringList ExpectedTexts(const QuestionLibrary &library, bool swapped);
// How many answers of the library differ from each other as the judge sees them.
int DistinctAnswerCount(const QuestionLibrary &library, bool swapped, const CompareOptions &options);
// The choice for the record at `position`: its own answer and three others that the judge tells
// apart from it and from each other, drawn at random and offered in random order. Others that
// share an alternative with the right answer come only when there are not enough without.
// Nothing when the library has fewer than four distinct answers.
std::optional<AnswerChoice> MakeAnswerChoice(const QuestionLibrary &library, int position, bool swapped,
                                             const CompareOptions &options, const RandomDraw &draw);
