// Test double of the quiz's frontend: records every box, field text, sound and side-window call.
#pragma once

#include "quiz/Melody.h"
#include "quiz/QuestionCycle.h"

#include <QMap>
#include <QStringList>
#include <vector>

struct RecordedBox
{
    BoxKind kind;
    QString text;
};

class RecordingFrontend : public QuizFrontend
{
public:
    std::vector<RecordedBox> boxes;
    QMap<QuizField, QString> fields;
    std::vector<int> melodies;
    QStringList solution;        // prompt, typed, expected of the last showing
    ShownSolution shownSolution; // all of the last showing
    int solutionShown = 0;
    std::vector<int> askings;    // how each question was asked
    QStringList choice;          // the four answers of the last question asked by choice
    std::vector<int> statistics; // answered, right, wrong of the last update
    int statisticsUpdates = 0;

    void showBox(BoxKind kind, const QString &text) override { boxes.push_back({kind, text}); }
    void setField(QuizField field, const QString &text) override { fields[field] = text; }
    void playMelody(int melody) override { melodies.push_back(melody); }
    void showSolution(const ShownSolution &shown) override
    {
        solution = {shown.prompt, shown.given, shown.expected};
        shownSolution = shown;
        ++solutionShown;
    }
    void showAsking(int asking, const QStringList &options) override
    {
        askings.push_back(asking);
        choice = options;
    }
    void updateStatistics(int answered, int right, int wrong) override
    {
        statistics = {answered, right, wrong};
        ++statisticsUpdates;
    }
    std::vector<int> repeatRound; // every showing of the round's label, 0 for its end
    void showRepeatRound(int open) override { repeatRound.push_back(open); }

    QStringList boxTexts() const
    {
        QStringList texts;
        for (const RecordedBox &box : boxes)
            texts.append(box.text);
        return texts;
    }
};

// Plays nothing; records the files and pauses in order.
class RecordingSoundOutput : public SoundOutput
{
public:
    QStringList played;
    std::vector<int> pauses;
    void playFile(const QString &path) override { played.append(path); }
    void pause(int milliseconds) override { pauses.push_back(milliseconds); }
};
