/*
 * Finds, reads and writes the small text file with the three learning settings, and holds the
 * program's one set of them. The file is written beside the general settings file, but reading
 * also looks in the program and user directories. Parsing begins with the defaults and replaces a
 * value only by a whole number within its range, so a damaged line costs no more than its own
 * setting.
 */
#include "quiz/LearningSettings.h"
#include "library/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>

namespace {
const QString kFileName = QStringLiteral("lernkartei.set");

QString besideSettings(const QString &settingsPath)
{
    return QFileInfo(settingsPath).dir().filePath(kFileName);
}

bool readWhole(QByteArrayView text, int low, int high, int &value)
{
    text = text.trimmed();
    // Five digits reach 99999 at most, so the sum below can't overflow an int.
    if (text.isEmpty() || text.size() > 5)
        return false;
    int number = 0;
    for (const char c : text) {
        // Signs, decimal points and inner blanks are refused along with letters: "+90" and "9 0"
        // both fail.
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
    }
    if (number < low || number > high)
        return false;
    // Set only after all checks, so a refused text leaves the caller's default in place.
    value = number;
    return true;
}
} // namespace

QString LearningSettingsWritePath(const TrainerEnvironment &environment)
{
    return besideSettings(SettingsWritePath(environment));
}

QString LearningSettingsReadPath(const TrainerEnvironment &environment)
{
    // The order decides: a file where the next save goes hides older ones elsewhere, so what was
    // saved last is what is read. The same path may come twice, which costs just a second look.
    QStringList candidates{LearningSettingsWritePath(environment),
                           QDir(environment.programDirectory).filePath(kFileName)};
    if (!environment.userDirectory.isEmpty())
        candidates << QDir(environment.userDirectory).filePath(kFileName);
    for (const QString &path : candidates) {
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

LearningSettings ParseLearningSettings(const QByteArray &text)
{
    LearningSettings settings;
    QByteArray normalised = text;
    // The text may end its lines with CR, LF or both. CR LF leaves an empty line between, which
    // has no '=' and is passed over.
    normalised.replace('\r', '\n');
    for (const QByteArray &line : normalised.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray name = line.left(equals).trimmed();
        const QByteArrayView value = QByteArrayView(line).sliced(equals + 1);
        // "Behaltensquote=99" lies above 97 and leaves the retention at 90. If a name comes twice,
        // the last valid value stays.
        if (name == "Lernkartei")
            readWhole(value, 0, 1, settings.lernkartei);
        else if (name == "Behaltensquote")
            readWhole(value, LearningSettings::kMinRetention, LearningSettings::kMaxRetention,
                      settings.retentionPercent);
        else if (name == "NeueFragenProTag")
            readWhole(value, 0, LearningSettings::kMaxNewPerDay, settings.newPerDay);
    }
    return settings;
}

QByteArray FormatLearningSettings(const LearningSettings &settings)
{
    return "Lernkartei=" + QByteArray::number(settings.lernkartei)
           + "\r\nBehaltensquote=" + QByteArray::number(settings.retentionPercent)
           + "\r\nNeueFragenProTag=" + QByteArray::number(settings.newPerDay) + "\r\n";
}

void LoadLearningSettings(LearningSettings &settings, const TrainerEnvironment &environment)
{
    // An empty path means that no candidate exists. The whole set is replaced in either case, so
    // nothing of the former `settings` survives a failed read.
    QFile file(LearningSettingsReadPath(environment));
    if (!file.fileName().isEmpty() && OpenRegularFile(file))
        settings = ParseLearningSettings(file.read(4096));
    else
        settings = LearningSettings();
}

bool SaveLearningSettings(const LearningSettings &settings, const TrainerEnvironment &environment,
                          QString *errorText)
{
    const QString path = LearningSettingsWritePath(environment);
    // The user directory may not exist yet at the first save, so it is made, but only when the
    // file goes there.
    if (!environment.userDirectory.isEmpty() && path == QDir(environment.userDirectory).filePath(kFileName))
        QDir().mkpath(environment.userDirectory);
    return WriteFileSafely(path, FormatLearningSettings(settings), errorText);
}

LearningSettings &Learning()
{
    // Made at the first call and kept until the program ends; as a reference is returned, a change
    // by one caller is seen by the others.
    static LearningSettings settings;
    return settings;
}

QString DefaultLearningStorePath()
{
    // Gives the path only; neither the directory nor the file is created here.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/fragolo/lernstand.sqlite");
}
