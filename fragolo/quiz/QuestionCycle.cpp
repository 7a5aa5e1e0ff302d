#include "quiz/QuestionCycle.h"
#include "quiz/Melody.h"

#include <QLocale>
#include <chrono>
#include <random>

double ClockSeededDraw()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    std::mt19937_64 generator(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

QString FormatCount(int value)
{
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(qAbs(value));
}

namespace {
// A draw mapped onto 1 .. n.
int drawIndex(const RandomDraw &draw, int n)
{
    const int index = static_cast<int>(draw() * n) + 1;
    return qBound(1, index, n);
}
} // namespace

void NextPosition(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend,
                  const RandomDraw &draw)
{
    const int count = quiz.library.count;
    if (count < 1)
        return;
    switch (settings.queryMode) {
    case ForwardMode:
        ++quiz.position;
        if (quiz.position >= count + 1 || quiz.position < 1) {
            quiz.position = 1;
            frontend.showBox(BoxKind::Hint, QStringLiteral("Es wurde das obere Bibliotheksende erreicht."));
        }
        break;
    case RandomMode: {
        // One draw among the other records: never the current one, and no waiting for a clock
        // to move on. The first question of a quiz may be any record.
        const int old = quiz.position;
        if (count == 1) {
            quiz.position = 1;
        } else if (old >= 1 && old <= count) {
            const int candidate = drawIndex(draw, count - 1);
            quiz.position = candidate >= old ? candidate + 1 : candidate;
        } else {
            quiz.position = drawIndex(draw, count);
        }
        break;
    }
    case BackwardMode:
        --quiz.position;
        if (quiz.position <= 0 || quiz.position > count) {
            quiz.position = count;
            frontend.showBox(BoxKind::Hint, QStringLiteral("Es wurde das untere Bibliotheksende erreicht."));
        }
        break;
    default:
        return;
    }
    frontend.setField(QuizField::Position, QStringLiteral("Position in BIB:") + FormatCount(quiz.position));
}

void ShowPrompt(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend)
{
    const QString record = quiz.library.record(quiz.position);
    if (record.isEmpty())
        return;
    quiz.prompt = settings.swapQuestionAnswer == 0 ? QuestionPart(record) : AnswerPart(record);
    frontend.setField(QuizField::Question, quiz.prompt);
}

void StartQuiz(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend,
               const RandomDraw &draw)
{
    frontend.setField(QuizField::GeneralQuestion, quiz.library.generalQuestion);
    if (settings.queryMode == ForwardMode)
        quiz.position = 0;
    else if (settings.queryMode == BackwardMode)
        quiz.position = quiz.library.count + 1;
    NextPosition(quiz, settings, frontend, draw);
    ShowPrompt(quiz, settings, frontend);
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
    if (!ReadLibrary(path, quiz.library, frontend)) {
        quiz.errorFlag = 1;
        return false;
    }
    quiz.errorFlag = 0;
    StartQuiz(quiz, settings, frontend, draw);
    return true;
}

QString UpperForComparison(const QString &text)
{
    QString upper = QLocale::system().toUpper(text);
    upper.replace(QChar(0x00DF), QStringLiteral("SS"));  // in case the locale keeps "ß"
    upper.replace(QChar(0x1E9E), QStringLiteral("SS"));
    return upper;
}

bool AnswersMatch(const QString &typed, const QString &expected, bool caseSensitive)
{
    if (caseSensitive)
        return typed == expected;
    return UpperForComparison(typed) == UpperForComparison(expected);
}

bool EvaluateAnswer(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend,
                    const QString &typed, const RandomDraw &draw)
{
    if (quiz.errorFlag != 0)
        return false;
    const QString record = quiz.library.record(quiz.position);
    if (record.isEmpty())
        return false;
    const QString expected = settings.swapQuestionAnswer == 0 ? AnswerPart(record) : QuestionPart(record);
    const bool right = AnswersMatch(typed, expected, settings.caseSensitive == 1);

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
    if (settings.showCorrection == 1 && !right)
        frontend.showSolution(quiz.prompt, typed, expected);
    ++quiz.answered;

    frontend.setField(QuizField::Answered, QStringLiteral("Beantwortet:") + FormatCount(quiz.answered));
    frontend.setField(QuizField::Right, QStringLiteral("Richtig:") + FormatCount(quiz.right));
    frontend.setField(QuizField::Wrong, QStringLiteral("Falsch:") + FormatCount(quiz.wrong));
    frontend.setField(QuizField::Answer, QString());
    NextPosition(quiz, settings, frontend, draw);
    ShowPrompt(quiz, settings, frontend);
    frontend.updateStatistics(quiz.answered, quiz.right, quiz.wrong);
    return true;
}

QuizState &Quiz()
{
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
