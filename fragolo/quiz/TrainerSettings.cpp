/*
 * Keeps six of the trainer's settings as lines of whole numbers in a small text file, and decides
 * where that file lies. LoadSettings records the directories in the environment and reads the
 * file; SaveSettings relies on those directories, so loading comes first. The lines carry no
 * names: their order alone ties a number to its setting.
 */
#include "quiz/TrainerSettings.h"
#include "library/FileAccess.h"
#include "quiz/Melody.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <optional>

namespace {
std::optional<int> parseWholeNumber(QByteArrayView text)
{
    // Accepts blanks around the number and one sign, so " 1 " gives 1 and "-12" gives -12; a sign
    // alone gives nothing.
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool negative = false;
    if (text.front() == '-' || text.front() == '+') {
        negative = text.front() == '-';
        text = text.sliced(1);
    }
    // Six digits at most keep the sum below within an int.
    if (text.isEmpty() || text.size() > 6)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

QByteArray printFormat(int value)
{
    // A positive number gets a blank where the minus would stand, so 1 becomes " 1 " and CR LF.
    // ParseSettings trims the blanks again.
    return (value < 0 ? QByteArray("-") : QByteArray(" ")) + QByteArray::number(qAbs(value))
           + QByteArray(" \r\n");
}
} // namespace

TrainerSettings TrainerSettings::defaults()
{
    TrainerSettings s;
    s.queryMode = RandomMode;
    s.caseSensitive = 0;
    s.countResults = 1;
    s.showCorrection = 1;
    s.playMelodies = 1;
    s.swapQuestionAnswer = 0;
    return s;
}

QString QueryModeLabel(int mode)
{
    switch (mode) {
    case ForwardMode:
        return QStringLiteral("A - > E");
    case RandomMode:
        return QStringLiteral("Zufall");
    case BackwardMode:
        return QStringLiteral("E - > A");
    default:
        return QString();
    }
}

QString SettingsFilePath(const QString &directory)
{
    return directory + QStringLiteral("/fragolo.set");
}

namespace {
bool canWriteSettingsIn(const QString &directory)
{
    const QFileInfo folder(directory);
    const QFileInfo file(SettingsFilePath(directory));
    // An existing file must itself be writable; for a new one the folder is enough.
    return folder.isDir() && folder.isWritable() && (!file.exists() || file.isWritable());
}
} // namespace

QString SettingsWritePath(const TrainerEnvironment &environment)
{
    // The program directory wins when it can be written, and is also used when no user directory
    // is known.
    if (environment.userDirectory.isEmpty() || canWriteSettingsIn(environment.programDirectory))
        return SettingsFilePath(environment.programDirectory);
    return SettingsFilePath(environment.userDirectory);
}

QString SettingsReadPath(const TrainerEnvironment &environment)
{
    const QString written = SettingsWritePath(environment);
    // The place of the next save comes first, so saved settings are found again. If nothing was
    // saved there yet, a file in the program directory supplies the values.
    QStringList candidates{written, SettingsFilePath(environment.programDirectory)};
    if (!environment.userDirectory.isEmpty())
        candidates << SettingsFilePath(environment.userDirectory);
    for (const QString &path : candidates) {
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

TrainerSettings ParseSettings(const QByteArray &text)
{
    TrainerSettings settings = TrainerSettings::defaults();
    // This order must match the one in FormatSettings, or values would change places.
    int *const fields[] = {&settings.queryMode,      &settings.caseSensitive, &settings.countResults,
                           &settings.showCorrection, &settings.playMelodies,  &settings.swapQuestionAnswer};
    // Lines may end in CR LF, LF or CR; empty lines hold no value and are passed over.
    QList<QByteArray> values;
    QByteArray normalised = text;
    // CR LF turns into two line ends here; the empty line between them is dropped below.
    normalised.replace('\r', '\n');
    for (const QByteArray &line : normalised.split('\n')) {
        if (!line.trimmed().isEmpty())
            values.append(line);
    }
    for (int i = 0; i < 6 && i < values.size(); ++i) {
        const std::optional<int> value = parseWholeNumber(values[i]);
        // A faulty line still takes up its place, so the later values stay with their settings and
        // this one keeps its default.
        if (!value)
            continue;
        const bool valid = i == 0 ? (*value >= ForwardMode && *value <= BackwardMode)
                                  : (*value == 0 || *value == 1);
        if (valid)
            *fields[i] = *value;
    }
    return settings;
}

QByteArray FormatSettings(const TrainerSettings &settings)
{
    return printFormat(settings.queryMode) + printFormat(settings.caseSensitive)
           + printFormat(settings.countResults) + printFormat(settings.showCorrection)
           + printFormat(settings.playMelodies) + printFormat(settings.swapQuestionAnswer);
}

void LoadSettings(TrainerSettings &settings, TrainerEnvironment &environment, const QString &programDirectory,
                  int audioOutputCount, const QString &userDirectory)
{
    QString directory = programDirectory;
    // SettingsFilePath adds its own slash. A lone "/" is kept, as it is the root directory.
    while (directory.size() > 1 && directory.endsWith(QLatin1Char('/')))
        directory.chop(1);
    environment.programDirectory = directory;
    environment.userDirectory = userDirectory;

    // Regular files only (a FIFO would block the start), and no further than six values can
    // reach: a larger file is no settings file and counts as faulty, as one that holds no values.
    settings = TrainerSettings::defaults();
    // The path depends on the directories stored above.
    QFile file(SettingsReadPath(environment));
    if (!file.fileName().isEmpty() && OpenRegularFile(file)) {
        // Reading one byte more than allowed shows whether the file is too large.
        const QByteArray text = file.read(kLargestSettingsFile + 1);
        if (file.error() == QFileDevice::NoError && text.size() <= kLargestSettingsFile)
            settings = ParseSettings(text);
    }

    environment.soundAvailable = SoundAvailableFor(audioOutputCount);
}

bool SaveSettings(const TrainerSettings &settings, const TrainerEnvironment &environment, QString *errorText)
{
    const QString path = SettingsWritePath(environment);
    // The user's configuration folder may not exist yet; a missing program directory stays missing.
    if (!environment.userDirectory.isEmpty() && path == SettingsFilePath(environment.userDirectory))
        QDir().mkpath(environment.userDirectory);
    // A failed write is reported to the caller through the result.
    return WriteFileSafely(path, FormatSettings(settings), errorText);
}
