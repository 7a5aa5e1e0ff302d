/*
 * Moves one QuizState from question to question and reports what happens through QuizFrontend.
 * StartQuiz picks a record with NextPosition and shows it with ShowPrompt; EvaluateAnswer,
 * ChooseAnswer and JudgeCard then check that the question can be answered, fill a ShownSolution
 * and hand over to takeAnswer. That counts the answer, moves to another record by the query mode,
 * a QuizOrder or the repeat round, and calls ShowPrompt again. ShowPrompt has to follow a change
 * of position, because the prompt, the choice, the turned card and the hint flag belong to the
 * record on screen.
 */
#include "quiz/QuestionCycle.h"
#include "quiz/Melody.h"

#include <algorithm>
#include <chrono>
#include <random>

double ClockSeededDraw()
{
    // The generator lives for one draw, so nothing is kept between calls. The result is at least 0
    // and below 1, as drawIndex expects.
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    std::mt19937_64 generator(
        static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

namespace {
// A draw mapped onto 1 .. n.
int drawIndex(const RandomDraw &draw, int n)
{
    // With n = 4 a draw of 0.5 gives int(2.0) + 1 = 3. The bound below catches a draw of exactly
    // 1.0, which would give 5.
    const int index = static_cast<int>(draw() * n) + 1;
    return qBound(1, index, n);
}

// The round's next record after `from`, in the order of the query mode: forward and backward
// walk the open records and wrap around without a box; random takes one other than `from`
// unless it is the only one left.
int nextRepeatPosition(const QList<int> &open, int from, int mode, const RandomDraw &draw)
{
    // `open` must not be empty, which both callers check first. `from` need not be in it: a record
    // just answered right has already left the list, and then nothing is removed here. With 2, 5,
    // 9 open and `from` 5, a draw of 0.6 picks the second of 2 and 9, so 9.
    if (mode == RandomMode) {
        QList<int> others = open;
        others.removeOne(from);
        if (others.isEmpty())
            return open.constFirst();
        return others[drawIndex(draw, int(others.size())) - 1];
    }
    if (mode == BackwardMode) {
        // Searching from the end finds the largest open record below `from`. With 2, 5, 9 open, 5
        // leads to 2, and 2 finds nothing smaller and wraps to 9.
        for (auto it = open.crbegin(); it != open.crend(); ++it) {
            if (*it < from)
                return *it;
        }
        return open.constLast();
    }
    // The list is ascending, so the first larger entry is the nearest one; after the last record
    // the search wraps to the first.
    for (const int position : open) {
        if (position > from)
            return position;
    }
    return open.constFirst();
}

void showPosition(const QuizState &quiz, QuizFrontend &frontend)
{
    frontend.setField(QuizField::Position, QStringLiteral("Position in BIB:") + FormatCount(quiz.position));
}

void rememberMistake(QuizState &quiz)
{
    // Finds the first entry not below the position, which is either the record itself or the place
    // where it belongs. Inserting there keeps the list ascending and free of duplicates: 5 goes
    // between 2 and 9, and a second mistake at 5 changes nothing. The repeat round depends on that
    // order.
    const auto at = std::lower_bound(quiz.mistakes.begin(), quiz.mistakes.end(), quiz.position);
    if (at == quiz.mistakes.end() || *at != quiz.position)
        quiz.mistakes.insert(at, quiz.position);
}

// After an answer in the round: the next open record, or the end of the round with its box and
// the normal quiz back at the record it showed when the round began.
void nextInRound(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend,
                 const RandomDraw &draw)
{
    if (quiz.repeatOpen.isEmpty()) {
        // The label no longer counts a record that is done when the box says the round is over.
        quiz.repeating = false;
        frontend.showRepeatRound(0);
        frontend.showBox(BoxKind::Hint, RepeatFinishedText());
        // The position is restored, not advanced, so the record that was on screen when the round
        // began is asked again.
        quiz.position = quiz.resumePosition;
    } else {
        quiz.position = nextRepeatPosition(quiz.repeatOpen, quiz.position, settings.queryMode, draw);
        frontend.showRepeatRound(int(quiz.repeatOpen.size()));
    }
    showPosition(quiz, frontend);
}
} // namespace

void NextPosition(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend,
                  const RandomDraw &draw)
{
    // An empty library leaves the position as it is; the steps below need at least one record.
    const int count = quiz.library.count;
    if (count < 1)
        return;
    // An order that is set takes precedence over the query mode. Its answer is bounded to 1 ..
    // count, so that the position stays inside the library whatever it returns.
    if (quiz.order) {
        quiz.position = qBound(1, quiz.order->nextPosition(quiz.position, frontend), count);
        showPosition(quiz, frontend);
        return;
    }
    switch (settings.queryMode) {
    case ForwardMode:
        ++quiz.position;
        // From the last of 10 records the step gives 11, which wraps to 1 with the box. From the 0
        // set by StartQuiz it gives 1, so a quiz starts without the box.
        if (quiz.position >= count + 1 || quiz.position < 1) {
            quiz.position = 1;
            frontend.showBox(BoxKind::Hint, QStringLiteral("Es wurde das obere Bibliotheksende erreicht."));
        }
        break;
    case RandomMode: {
        // One draw among the other records: never the current one, and no waiting for a clock
        // to move on. The first question of a quiz may be any record.
        const int old = quiz.position;
        // A single record has no others to draw from: count - 1 would be an empty range for
        // drawIndex.
        if (count == 1) {
            quiz.position = 1;
        } else if (old >= 1 && old <= count) {
            // Draws from one number fewer and shifts the upper part past the current record. With
            // 5 records and record 3 showing, the draws 1, 2, 3, 4 become 1, 2, 4, 5, equally
            // likely.
            const int candidate = drawIndex(draw, count - 1);
            quiz.position = candidate >= old ? candidate + 1 : candidate;
        } else {
            quiz.position = drawIndex(draw, count);
        }
        break;
    }
    case BackwardMode:
        --quiz.position;
        // The mirror of the forward case: from count + 1 the first step lands on count without the
        // box, and from 1 it reaches 0 and wraps to count.
        if (quiz.position <= 0 || quiz.position > count) {
            quiz.position = count;
            frontend.showBox(BoxKind::Hint, QStringLiteral("Es wurde das untere Bibliotheksende erreicht."));
        }
        break;
    // An unknown mode changes neither the position nor its label.
    default:
        return;
    }
    showPosition(quiz, frontend);
}

void ShowPrompt(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend,
                const RandomDraw &draw)
{
    // Without a record the old prompt, choice and flags stay as they were.
    const QString record = quiz.library.record(quiz.position);
    if (record.isEmpty())
        return;
    quiz.prompt = settings.swapQuestionAnswer == 0 ? QuestionPart(record) : AnswerPart(record);
    frontend.setField(QuizField::Question, quiz.prompt);
    // These belong to one question. A hint flag carried over would make the next answer count as
    // wrong, and a card still marked as turned could be judged unseen.
    quiz.hintUsed = false;
    quiz.cardTurned = false;
    quiz.choice = AnswerChoice();
    if (quiz.asking == ChoiceAsking) {
        // The four answers are drawn anew for this record, with the same switches that judge typed
        // answers.
        if (std::optional<AnswerChoice> choice = MakeAnswerChoice(quiz.library, quiz.position,
                                                                  settings.swapQuestionAnswer == 1,
                                                                  AnswerOptions(settings), draw)) {
            quiz.choice = *choice;
        } else {
            quiz.asking = TypedAsking; // the library changed under the quiz; typing always works
        }
    }
    // Clears the previous card's answer before the new card is shown, which would otherwise give
    // an answer away.
    if (quiz.asking == CardAsking)
        frontend.setField(QuizField::CardAnswer, QString());
    frontend.showAsking(quiz.asking, quiz.choice.options);
}

void StartQuiz(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend,
               const RandomDraw &draw)
{
    frontend.setField(QuizField::GeneralQuestion, quiz.library.generalQuestion);
    // The way of asking has to be settled before ShowPrompt, which builds a choice or a card from
    // it.
    ChooseAsking(quiz, settings, frontend);
    // Starts one step outside the library, so that NextPosition lands on record 1 or on the last
    // one without reporting that an end was reached.
    if (settings.queryMode == ForwardMode)
        quiz.position = 0;
    else if (settings.queryMode == BackwardMode)
        quiz.position = quiz.library.count + 1;
    NextPosition(quiz, settings, frontend, draw);
    ShowPrompt(quiz, settings, frontend, draw);
    frontend.setField(QuizField::Answer, QString());
    frontend.setField(QuizField::Total, QStringLiteral("Fragen gesamt:") + FormatCount(quiz.library.count));
    frontend.setField(QuizField::Answered, QStringLiteral("Beantwortet: 0"));
    frontend.setField(QuizField::Right, QStringLiteral("Richtig: 0"));
    frontend.setField(QuizField::Wrong, QStringLiteral("Falsch: 0"));
    quiz.wrong = 0;
    quiz.right = 0;
    quiz.answered = 0;
}

bool LoadQuizLibrary(QuizState &quiz, const QString &path, const TrainerSettings &settings,
                     QuizFrontend &frontend, const RandomDraw &draw)
{
    // Whatever the outcome, the records remembered belong to the library asked so far.
    ForgetMistakes(quiz, frontend);
    // The error flag is what stops answers, cards, hints and repeat rounds after a failed read. It
    // is cleared before the quiz starts.
    if (!ReadLibrary(path, quiz.library, frontend)) {
        quiz.errorFlag = 1;
        return false;
    }
    quiz.errorFlag = 0;
    // The frontend hears of the new library before StartQuiz picks the first record, so what it
    // changes in response already applies to that question.
    frontend.libraryRead(path);
    StartQuiz(quiz, settings, frontend, draw);
    return true;
}

CompareOptions AnswerOptions(const TrainerSettings &settings)
{
    // Just the value 1 turns a switch on. Judging, hints, the choice and the count of distinct
    // answers take their options from here, so they compare texts by the same rules.
    CompareOptions options;
    options.caseSensitive = settings.caseSensitive == 1;
    options.ignoreAccents = settings.ignoreAccents == 1;
    options.alternatives = settings.alternativeAnswers == 1;
    options.ignoreFinalPunctuation = settings.ignoreFinalPunctuation == 1;
    return options;
}

QString ExpectedAnswer(const QuizState &quiz, const TrainerSettings &settings)
{
    // The counterpart of the selection in ShowPrompt: both test the swap setting against 0, so
    // prompt and answer are opposite parts of the record. The prompt is stored but the answer is
    // read afresh, so after a change of that setting ShowPrompt must run before the next answer.
    const QString record = quiz.library.record(quiz.position);
    return settings.swapQuestionAnswer == 0 ? AnswerPart(record) : QuestionPart(record);
}

QString TooFewForChoiceText()
{
    return QStringLiteral(
        "Die Bibliothek hat weniger als vier verschiedene Antworten, eine Auswahl ist nicht "
        "möglich. Die Antworten werden weiter eingegeben.");
}

void ChooseAsking(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend)
{
    // A value that is neither choice nor card falls back to typing, which makes no demands on the
    // library.
    quiz.asking = settings.askingKind == ChoiceAsking || settings.askingKind == CardAsking
                      ? settings.askingKind
                      : int(TypedAsking);
    if (quiz.asking == ChoiceAsking
        && DistinctAnswerCount(quiz.library, settings.swapQuestionAnswer == 1, AnswerOptions(settings))
               < kChoiceCount) {
        quiz.asking = TypedAsking;
        frontend.showBox(BoxKind::Hint, TooFewForChoiceText());
    }
}

namespace {
// Every answer, however it was given: remembered, counted, heard, shown, and the next question.
// An answer after a hint counts as wrong whatever it was.
void takeAnswer(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend, bool right,
                const ShownSolution &solution, const RandomDraw &draw)
{
    // This comes first because the mistake list, the counters, the sound and the solution below
    // all go by the corrected verdict.
    if (quiz.hintUsed)
        right = false;
    // A wrong answer in the round leaves the record in repeatOpen, so it comes up again. A right
    // one takes it out of both lists, while a right answer outside the round leaves an earlier
    // mistake remembered.
    if (!right) {
        rememberMistake(quiz);
    } else if (quiz.repeating) {
        quiz.repeatOpen.removeOne(quiz.position);
        quiz.mistakes.removeOne(quiz.position);
    }
    // Must run before the position moves on, since it names the record just answered.
    frontend.answerJudged(quiz.position, right);
    if (settings.countResults == 1) {
        if (right)
            ++quiz.right;
        else
            ++quiz.wrong;
    }
    if (settings.playMelodies == 1) {
        if (right) {
            frontend.playMelody(RightMelody);
        } else {
            frontend.playMelody(WrongMelody);
            frontend.playMelody(WrongMelody);
        }
    }
    // A flashcard has shown its answer already.
    if (settings.showCorrection == 1 && !right && quiz.asking != CardAsking)
        frontend.showSolution(solution);
    // Counted even when countResults is off, so right and wrong together can be less than
    // answered.
    ++quiz.answered;

    frontend.setField(QuizField::Answered, QStringLiteral("Beantwortet:") + FormatCount(quiz.answered));
    frontend.setField(QuizField::Right, QStringLiteral("Richtig:") + FormatCount(quiz.right));
    frontend.setField(QuizField::Wrong, QStringLiteral("Falsch:") + FormatCount(quiz.wrong));
    frontend.setField(QuizField::Answer, QString());
    // Runs after the record has left repeatOpen, since nextInRound sees from that list whether the
    // round is over. ShowPrompt then shows whichever record was chosen, also the resumed one.
    if (quiz.repeating)
        nextInRound(quiz, settings, frontend, draw);
    else
        NextPosition(quiz, settings, frontend, draw);
    ShowPrompt(quiz, settings, frontend, draw);
    frontend.updateStatistics(quiz.answered, quiz.right, quiz.wrong);
}

bool asking(const QuizState &quiz, int kind)
{
    // The common guard for choice, card and hint: a usable library, a record at the position, and
    // the question asked in just this way.
    return quiz.errorFlag == 0 && !quiz.library.record(quiz.position).isEmpty() && quiz.asking == kind;
}
} // namespace

bool EvaluateAnswer(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend,
                    const QString &typed, const RandomDraw &draw)
{
    if (quiz.errorFlag != 0)
        return false;
    const QString record = quiz.library.record(quiz.position);
    if (record.isEmpty())
        return false;
    const QString expected = ExpectedAnswer(quiz, settings);
    const CompareOptions options = AnswerOptions(settings);
    ShownSolution solution;
    solution.prompt = quiz.prompt;
    solution.given = typed;
    solution.expected = expected;
    solution.hintUsed = quiz.hintUsed;
    const bool right = AnswersMatch(typed, expected, options);
    // The difference is worked out just when a solution may be shown. That includes a matching
    // text typed after a hint, because takeAnswer turns it into a wrong answer.
    if (settings.showCorrection == 1 && (!right || quiz.hintUsed))
        solution.difference = CompareCharacters(typed, expected, options);
    takeAnswer(quiz, settings, frontend, right, solution, draw);
    return true;
}

bool ChooseAnswer(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend, int index,
                  const RandomDraw &draw)
{
    // The index is checked against the options on offer before it is used to read one of them.
    if (!asking(quiz, ChoiceAsking) || index < 0 || index >= quiz.choice.options.size())
        return false;
    ShownSolution solution;
    solution.prompt = quiz.prompt;
    solution.given = quiz.choice.options[index];
    solution.expected = ExpectedAnswer(quiz, settings);
    solution.typed = false;
    // Judged by the place in the list, not by comparing texts.
    takeAnswer(quiz, settings, frontend, index == quiz.choice.right, solution, draw);
    return true;
}

bool TurnCard(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend)
{
    // A card already turned is refused, so its answer is written to the field once per question.
    if (!asking(quiz, CardAsking) || quiz.cardTurned)
        return false;
    quiz.cardTurned = true;
    frontend.setField(QuizField::CardAnswer, ExpectedAnswer(quiz, settings));
    return true;
}

bool JudgeCard(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend, bool knew,
               const RandomDraw &draw)
{
    // A card can be judged only after TurnCard. ShowPrompt resets the flag, so the next card has
    // to be turned first as well.
    if (!asking(quiz, CardAsking) || !quiz.cardTurned)
        return false;
    ShownSolution solution;
    solution.prompt = quiz.prompt;
    solution.expected = ExpectedAnswer(quiz, settings);
    solution.typed = false;
    takeAnswer(quiz, settings, frontend, knew, solution, draw);
    return true;
}

bool GiveHint(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend, const QString &typed)
{
    if (!asking(quiz, TypedAsking))
        return false;
    // Stays set until ShowPrompt shows the next question, so further hints change nothing in the
    // verdict.
    quiz.hintUsed = true;
    frontend.setField(QuizField::Answer,
                      HintText(typed, ExpectedAnswer(quiz, settings), AnswerOptions(settings)));
    return true;
}

QString NothingToRepeatText()
{
    return QStringLiteral("Es gibt keine falsch beantworteten Fragen zum Wiederholen.");
}

QString RepeatRunningText()
{
    return QStringLiteral("Die falsch beantworteten Fragen werden bereits wiederholt.");
}

QString RepeatFinishedText()
{
    return QStringLiteral("Alle falsch beantworteten Fragen wurden einmal richtig beantwortet. Die Abfrage "
                          "geht nun an der alten Stelle weiter.");
}

QString RepeatModeText(int open)
{
    return QStringLiteral("Fragemodus: Fehlerrunde, noch") + FormatCount(open);
}

bool StartRepeatRound(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend,
                      const RandomDraw &draw)
{
    if (quiz.repeating) {
        frontend.showBox(BoxKind::Hint, RepeatRunningText());
        return false;
    }
    if (quiz.errorFlag != 0 || quiz.mistakes.isEmpty()) {
        frontend.showBox(BoxKind::Hint, NothingToRepeatText());
        return false;
    }
    quiz.repeating = true;
    // A copy, so that the round can shrink its own list. Both lists have to be filled before the
    // first answer, as takeAnswer removes from both.
    quiz.repeatOpen = quiz.mistakes;
    // Saved before the next step overwrites the position; nextInRound returns to it.
    quiz.resumePosition = quiz.position;
    // The first record of the round: the first in forward order, the last in backward order,
    // any one at random (no record of the library lies before 1 or after count).
    const int before = settings.queryMode == BackwardMode ? quiz.library.count + 1 : 0;
    // With mistakes at 3 and 8 in a library of 10, forward order searches from 0 and finds 3,
    // backward order searches from 11 and finds 8.
    quiz.position = nextRepeatPosition(quiz.repeatOpen, before, settings.queryMode, draw);
    frontend.showRepeatRound(int(quiz.repeatOpen.size()));
    showPosition(quiz, frontend);
    ShowPrompt(quiz, settings, frontend, draw);
    frontend.setField(QuizField::Answer, QString());
    return true;
}

void ForgetMistakes(QuizState &quiz, QuizFrontend &frontend)
{
    // Noted before the flag is cleared, so that the mode label is reset just when a round was
    // running.
    const bool wasRepeating = quiz.repeating;
    quiz.mistakes.clear();
    quiz.repeatOpen.clear();
    quiz.repeating = false;
    quiz.resumePosition = 0;
    if (wasRepeating)
        frontend.showRepeatRound(0);
}

QuizState &Quiz()
{
    // Created on the first call and shared by later callers, who get a reference to the same
    // object.
    static QuizState quiz;
    return quiz;
}

TrainerSettings &Settings()
{
    static TrainerSettings settings;
    return settings;
}

TrainerEnvironment &Environment()
{
    static TrainerEnvironment environment;
    return environment;
}
