// The running quiz: which record is asked next, what is shown, how an answer (typed, chosen or told
// on a flashcard) is judged and counted. The windows provide the fields, boxes, sounds and side
// windows through QuizFrontend.
#pragma once

#include "library/QuestionLibrary.h"
#include "library/TrainerMessages.h"
#include "quiz/AnswerChoice.h"
#include "quiz/AnswerJudge.h"
#include "quiz/TrainerSettings.h"

#include <QList>
#include <QString>
#include <functional>

class QuizFrontend;

// Chooses the record after `current` instead of the query mode (the Lernkartei); it may tell the
// learner something through the frontend.
class QuizOrder
{
public:
    virtual ~QuizOrder() = default;
    virtual int nextPosition(int current, QuizFrontend &frontend) = 0;
};

struct QuizState
{
    QuestionLibrary library;
    int position = 0; // 1 .. count while asking; 0 or count + 1 just before the first question
    int answered = 0;
    int right = 0;
    int wrong = 0;
    int errorFlag = 1; // 1: no usable library, Enter in the answer field does nothing
    QString prompt;

    // Records (positions, ascending) answered wrongly since the library was loaded; a record
    // leaves the list once it is answered right in a repeat round.
    QList<int> mistakes;
    // The repeat round: while it runs only its open records (ascending) are asked, until each was
    // answered right once; then the quiz asks again the record it showed when the round began.
    bool repeating = false;
    QList<int> repeatOpen;
    int resumePosition = 0;

    // How the current question is asked: the way chosen in the settings, or typed when the loaded
    // library cannot be asked by choice.
    int asking = TypedAsking;
    AnswerChoice choice;     // the four answers offered, while asking by choice
    bool cardTurned = false; // the flashcard shows its answer
    bool hintUsed = false;   // "Tipp" was asked for the current question

    // Not owned; while set, NextPosition asks it for the next record.
    QuizOrder *order = nullptr;
};

// The main window's fields and labels the quiz writes.
enum class QuizField {
    GeneralQuestion, // FeldGlobFrage
    Question,        // FeldFrage
    Answer,          // FeldAntwort
    Position,        // FeldBibPos
    Total,           // FeldFragenGesamt
    Answered,        // FeldBeantwortet
    Right,           // FeldRichtig
    Wrong,           // FeldFalsch
    CardAnswer,      // the answer on the flashcard, empty while the card is not turned
};

// What the solution window shows after a wrong answer: the designed three texts, and for a typed
// answer what was wrong in it.
struct ShownSolution
{
    QString prompt;
    QString given; // typed, or the answer chosen
    QString expected;
    bool typed = true;
    AnswerDifference difference; // typed answers only
    bool hintUsed = false;
};

class QuizFrontend : public TrainerMessages
{
public:
    virtual void setField(QuizField field, const QString &text) = 0;
    // Plays one of the four sounds to its end (see PlayMelody).
    virtual void playMelody(int melody) = 0;
    // Shows the solution window beside the main window, its OK button focused.
    virtual void showSolution(const ShownSolution &solution) = 0;
    virtual void updateStatistics(int answered, int right, int wrong) = 0;
    // The mode label during a repeat round, with the number of records still open; 0 when the
    // round is over and the label names the query mode again.
    virtual void showRepeatRound(int open) = 0;
    // Each new question: how it is asked, with the four answers when by choice.
    virtual void showAsking(int asking, const QStringList &choice)
    {
        Q_UNUSED(asking);
        Q_UNUSED(choice);
    }
    // A library was read without faults; its first question is asked next.
    virtual void libraryRead(const QString &path) { Q_UNUSED(path); }
    // Every judged answer, in every order and in the repeat round, before the quiz moves on.
    virtual void answerJudged(int position, bool right)
    {
        Q_UNUSED(position);
        Q_UNUSED(right);
    }
};

// Seeds a generator from a clock of nanosecond resolution for every draw.
double ClockSeededDraw();

void NextPosition(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend,
                  const RandomDraw &draw = ClockSeededDraw);
// Shows the current record's prompt and how it is asked (a new choice of four, a card not turned).
void ShowPrompt(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend,
                const RandomDraw &draw = ClockSeededDraw);
// After a successful load: general question, first record, labels, counters to zero.
void StartQuiz(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend,
               const RandomDraw &draw = ClockSeededDraw);
// Reads the library and, when it is sound, starts the quiz; a failed read sets the error flag and
// leaves position and counters alone.
bool LoadQuizLibrary(QuizState &quiz, const QString &path, const TrainerSettings &settings,
                     QuizFrontend &frontend, const RandomDraw &draw = ClockSeededDraw);
// Enter in the answer field. Returns false (and does nothing) without a usable library.
bool EvaluateAnswer(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend,
                    const QString &typed, const RandomDraw &draw = ClockSeededDraw);

// The comparison's switches as set.
CompareOptions AnswerOptions(const TrainerSettings &settings);
// The expected text of the current record (the answer part, or the question part when swapped).
QString ExpectedAnswer(const QuizState &quiz, const TrainerSettings &settings);
// Decides how the loaded library is asked: as set, but typed when the settings ask by choice and
// the library has fewer than four distinct answers, which a box says. Runs at the start of a
// quiz and when the settings change.
void ChooseAsking(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend);
QString TooFewForChoiceText();
// "Auswahl": the option at `index` (0 .. 3) is the answer. False (nothing done) unless a library
// is asked by choice.
bool ChooseAnswer(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend, int index,
                  const RandomDraw &draw = ClockSeededDraw);
// "Aufdecken": the flashcard shows its answer. False unless a card is asked and not yet turned.
bool TurnCard(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend);
// "Gewusst" / "Nicht gewusst" on a turned card: right or wrong as the learner says.
bool JudgeCard(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend, bool knew,
               const RandomDraw &draw = ClockSeededDraw);
// "Tipp": the answer field gets the next letter of the answer (HintText); the answer then counts
// as wrong, whatever is typed. False unless a library is asked by typing.
bool GiveHint(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend, const QString &typed);

// "Fehler wiederholen": starts a round of the records answered wrongly since the load, in the
// order of the query mode. Nothing to repeat, or a round already running, is said in a box and
// changes nothing; returns whether a round started.
bool StartRepeatRound(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend,
                      const RandomDraw &draw = ClockSeededDraw);
// Forgets the mistakes and ends a running round without its box: a new library is loaded, or
// none can be asked any more.
void ForgetMistakes(QuizState &quiz, QuizFrontend &frontend);

QString NothingToRepeatText();
QString RepeatRunningText();
QString RepeatFinishedText();
// The mode label during the round.
QString RepeatModeText(int open);

// The program's one quiz, its settings and its start-up values.
QuizState &Quiz();
TrainerSettings &Settings();
TrainerEnvironment &Environment();
