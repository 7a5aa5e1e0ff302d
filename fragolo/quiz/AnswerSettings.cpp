/*
 * Keeps the four answer settings as name=value lines, driven by one table that ties a name to its
 * field and its highest value. Reading first puts the four fields back to their defaults, then
 * applies the lines it knows. Writing leaves out a value equal to its default, which that reset
 * restores on the next reading. The lines share one file with the learning settings, so saving
 * writes both parts together.
 */
#include "quiz/AnswerSettings.h"
#include "library/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
struct Entry
{
    const char *name;
    int TrainerSettings::*field;
    int highest;
};

constexpr Entry kEntries[] = {
    {"AkzenteIgnorieren", &TrainerSettings::ignoreAccents, 1},
    {"MehrereAntworten", &TrainerSettings::alternativeAnswers, 1},
    {"SatzzeichenIgnorieren", &TrainerSettings::ignoreFinalPunctuation, 1},
    {"Abfrageart", &TrainerSettings::askingKind, CardAsking},
};

// One digit from 0 to `highest`, blanks around it allowed.
bool readDigit(QByteArrayView text, int highest, int &value)
{
    text = text.trimmed();
    // Refused text leaves `value` as it was. With `highest` 1, " 1 " gives 1, while "2", "01" and
    // an empty text are refused. As one character is compared, `highest` must stay below 10.
    if (text.size() != 1 || text[0] < '0' || text[0] > '0' + highest)
        return false;
    value = text[0] - '0';
    return true;
}
} // namespace

void ParseAnswerSettings(const QByteArray &text, TrainerSettings &settings)
{
    const TrainerSettings defaults;
    for (const Entry &entry : kEntries)
        settings.*entry.field = defaults.*entry.field;
    QByteArray normalised = text;
    normalised.replace('\r', '\n');
    for (const QByteArray &line : normalised.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray name = line.left(equals).trimmed();
        // A name that comes twice is applied twice, so its last valid line wins.
        for (const Entry &entry : kEntries) {
            if (name == entry.name)
                readDigit(QByteArrayView(line).sliced(equals + 1), entry.highest, settings.*entry.field);
        }
    }
}

QByteArray FormatAnswerSettings(const TrainerSettings &settings)
{
    const TrainerSettings defaults;
    QByteArray text;
    for (const Entry &entry : kEntries) {
        if (settings.*entry.field != defaults.*entry.field)
            text += QByteArray(entry.name) + '=' + QByteArray::number(settings.*entry.field) + "\r\n";
    }
    return text;
}

void LoadAnswerSettings(TrainerSettings &settings, const TrainerEnvironment &environment)
{
    QFile file(LearningSettingsReadPath(environment));
    // Without a path or a file that opens, empty text is parsed, which still resets the four
    // fields.
    ParseAnswerSettings(!file.fileName().isEmpty() && OpenRegularFile(file) ? file.read(4096) : QByteArray(),
                        settings);
}

bool SaveSettingsBesideTheSix(const LearningSettings &learning, const TrainerSettings &settings,
                              const TrainerEnvironment &environment, QString *errorText)
{
    const QString path = LearningSettingsWritePath(environment);
    if (!environment.userDirectory.isEmpty() && QFileInfo(path).dir() == QDir(environment.userDirectory))
        QDir().mkpath(environment.userDirectory);
    return WriteFileSafely(path, FormatLearningSettings(learning) + FormatAnswerSettings(settings),
                           errorText);
}
