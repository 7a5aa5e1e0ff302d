/*
 * Names the sound file of each melody, plays it through the given output, measures a WAVE file's
 * length and finds the directory with the sounds. A melody without a name is silently not played.
 * The length comes from the file's headers alone, without reading the samples, and a file that
 * doesn't fit the expected form gives no value.
 */
#include "quiz/Melody.h"
#include "library/FileAccess.h"

#include <QFile>
#include <QtEndian>

#include <QDir>
#include <QFileInfo>

QString MelodyFileName(int melody)
{
    switch (melody) {
    case EntryMelody:
        return QStringLiteral("eingabe.wav");
    case RightMelody:
        return QStringLiteral("richtig.wav");
    case WrongMelody:
        return QStringLiteral("falsch.wav");
    case LogoMelody:
        return QStringLiteral("logo.wav");
    default:
        return QString();
    }
}

int SoundAvailableFor(int audioOutputCount)
{
    return audioOutputCount >= 1 ? 1 : 0;
}

void PlayMelody(int melody, const TrainerEnvironment &environment, SoundOutput &output)
{
    const QString name = MelodyFileName(melody);
    // Checked before anything is queued, so a silent call leaves no pause behind either.
    if (name.isEmpty() || environment.soundAvailable == 0)
        return;
    const QString &directory = environment.soundDirectory.isEmpty() ? environment.programDirectory
                                                                    : environment.soundDirectory;
    output.playFile(directory + QLatin1Char('/') + name);
    // The entry click follows typing closely; the others get a pause so repeats stay apart.
    output.pause(melody == EntryMelody ? 20 : 200);
}

std::optional<int> WaveMilliseconds(const QString &path)
{
    QFile file(path);
    if (!OpenRegularFile(file))
        return std::nullopt;
    const QByteArray riff = file.read(12);
    // Bytes 0 to 3 and 8 to 11 are the marks; the size between them is not used.
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return std::nullopt;
    // Chunks are walked in the file itself, wherever they lie; a file of endless chunks is no sound.
    constexpr int kMaxChunks = 64;
    // Stays 0 until the format chunk is read, so sound data that comes before it gives no length
    // and no division by zero.
    quint32 bytesPerSecond = 0;
    qint64 at = 12;
    for (int chunk = 0; chunk < kMaxChunks; ++chunk) {
        // Reading a header or format moves the file position, so each round goes to its chunk's
        // start by itself.
        if (!file.seek(at))
            return std::nullopt;
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            return std::nullopt;
        const quint32 size = qFromLittleEndian<quint32>(header.constData() + 4);
        if (header.startsWith("fmt ")) {
            // The byte rate is the fourth field: bytes at + 16 up to at + 20 must all be there.
            const QByteArray format = file.read(12);
            if (size < 12 || format.size() < 12)
                return std::nullopt;
            bytesPerSecond = qFromLittleEndian<quint32>(format.constData() + 8);
        } else if (header.startsWith("data")) {
            if (bytesPerSecond == 0)
                return std::nullopt;
            // Widened to 64 bits before the multiplication, which would overflow 32 bits from
            // about 4.3 million bytes on. 88200 bytes at 44100 a second give 2000.
            return int(qint64(size) * 1000 / bytesPerSecond);
        }
        // Chunks begin at even offsets, so an odd size is followed by one filler byte: a size of 5
        // takes 8 + 5 + 1 = 14 bytes. Without it the next header would be read one byte too early.
        at += 8 + qint64(size) + (size & 1);
    }
    return std::nullopt;
}

QString FindSoundDirectory(const QString &programDirectory)
{
    // The entry sound stands for the whole set; the other files are not looked for.
    const QString first = MelodyFileName(EntryMelody);
    if (QFileInfo(QDir(programDirectory), first).isFile())
        return programDirectory;
    const QString installed = QDir::cleanPath(programDirectory
                                              + QStringLiteral("/" FRAGOLO_DATA_FROM_BINDIR));
    if (QFileInfo(QDir(installed), first).isFile())
        return installed;
    // With no sounds in either place the program's directory is returned all the same, so the
    // result doesn't prove that a file is there.
    return programDirectory;
}
