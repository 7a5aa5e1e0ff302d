// What must hold for any question library and any settings file the trainer meets. Used by the
// fuzz targets and, over the inputs kept in fuzz/regressions, by the normal test suite. Each check
// returns an empty text when every invariant holds, else what broke.
#pragma once

#include "library/LibraryText.h"
#include "library/QuestionLibrary.h"
#include "library/TrainerMessages.h"
#include "quiz/TrainerSettings.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace FragoloChecks {

// Keeps each box as one text with its kind in front, so that comparing two lists compares kind,
// wording and order at once.
class RecordedMessages : public TrainerMessages
{
public:
    QStringList boxes;
    void showBox(BoxKind kind, const QString &text) override
    {
        boxes << (kind == BoxKind::Error ? QStringLiteral("E:") : QStringLiteral("H:")) + text;
    }
};

// True only when every byte was taken. Truncating matters because the same file is written again
// for each input: the rest of a longer earlier one would otherwise stay behind.
inline bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened gives the same empty array as an empty file, so a comparison with
// non-empty input fails in that case.
inline QByteArray ReadBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A record as the quiz takes it: a question and an answer of 1 to 69 characters, split at the
// first separator, no blanks around the line (other white space is the user's text).
inline bool ValidRecord(const QString &record)
{
    // "a_b_c" splits at position 1 into "a" and "b_c", so an answer may hold separators of its
    // own; "_b" has an empty question and is no record.
    const qsizetype p = record.indexOf(QLatin1Char('_'));
    if (p < 0 || record.startsWith(QLatin1Char(' ')) || record.endsWith(QLatin1Char(' ')))
        return false;
    const qsizetype q = CharacterCount(QStringView(record).left(p));
    const qsizetype a = CharacterCount(QStringView(record).mid(p + 1));
    return q >= 1 && q <= kMaxPartLength && a >= 1 && a <= kMaxPartLength;
}

// Writes the input to a file, reads it by several routes that must agree, and then appends a
// record to an accepted library and reads it again. The order matters: later steps rely on what
// earlier ones have established, and the first broken rule is the one returned.
inline QString CheckLibraryBytes(const QByteArray &bytes)
{
    // One folder and one file name serve all calls in the process, so two calls must not run at
    // the same time.
    static QTemporaryDir dir;
    if (!dir.isValid())
        return QStringLiteral("no temporary folder");
    const QString path = dir.filePath(QStringLiteral("fuzz.bib"));
    if (!WriteBytes(path, bytes))
        return QStringLiteral("cannot write the input file");

    // The quiz's reader and the editor's scan agree, box for box.
    QuestionLibrary library;
    // Filled with known content first, so that a refused read which touches the caller's library
    // shows up against the copy in `before`.
    library.generalQuestion = QStringLiteral("unverändert");
    library.records = QStringList{QStringLiteral("a_b")};
    library.count = 1;
    const QuestionLibrary before = library;
    RecordedMessages readBoxes, scanBoxes;
    const bool read = ReadLibrary(path, library, readBoxes);
    const std::optional<LibraryScan> scan = ScanLibrary(path, scanBoxes);
    // Once this holds, `scan` has a value wherever `read` is true, which the dereferences further
    // down depend on.
    if (read != scan.has_value())
        return QStringLiteral("ReadLibrary %1, ScanLibrary %2")
            .arg(read ? "reads" : "refuses", scan ? "accepts" : "refuses");
    if (readBoxes.boxes != scanBoxes.boxes)
        return QStringLiteral("ReadLibrary shows %1, ScanLibrary %2")
            .arg(readBoxes.boxes.join(QLatin1Char('|')), scanBoxes.boxes.join(QLatin1Char('|')));
    // The file read as a stream and the whole text checked at once agree.
    const LibraryCheck whole = CheckLibraryLines(SplitLibraryLines(DecodeLibraryText(bytes)), true);
    // Both the error and its line must match, so the two routes have to stop at the same place and
    // not merely both refuse.
    const LibraryCheck streamed = CheckLibraryFile(path, true);
    if (whole.error != streamed.error || whole.line != streamed.line)
        return QStringLiteral("the whole text gives error %1 at line %2, the file %3 at line %4")
            .arg(whole.error)
            .arg(whole.line)
            .arg(streamed.error)
            .arg(streamed.line);
    // A refusal passes when it showed a box and left the old library as it was; only an unreadable
    // file may be refused without one. There is nothing to append to, so the check ends here.
    if (!read) {
        if (readBoxes.boxes.isEmpty() && streamed.error != UnreadableFileError)
            return QStringLiteral("a refused library shows no box");
        if (library.generalQuestion != before.generalQuestion || library.records != before.records
            || library.count != before.count || library.path != before.path)
            return QStringLiteral("a refused library changed the loaded one");
        return {};
    }
    if (!readBoxes.boxes.isEmpty())
        return QStringLiteral("an accepted library showed a box");
    if (scan->count != library.count || scan->generalQuestion != library.generalQuestion)
        return QStringLiteral("ReadLibrary counts %1, ScanLibrary %2").arg(library.count).arg(scan->count);
    if (whole.records != library.records)
        return QStringLiteral("the whole text and the file give other records");
    // The count is stored beside the list, so it must match the list's size as well as lie between
    // 1 and kMaxRecords.
    if (library.count < 1 || library.count > kMaxRecords || library.records.size() != library.count)
        return QStringLiteral("an accepted library of %1 records (%2 kept)")
            .arg(library.count)
            .arg(library.records.size());
    const qsizetype g = CharacterCount(library.generalQuestion);
    if (g < 1 || g > kMaxPartLength)
        return QStringLiteral("an accepted general question of %1 characters").arg(g);
    for (const QString &record : library.records) {
        if (!ValidRecord(record))
            return QStringLiteral("an accepted record that is none: \"%1\"").arg(record);
    }

    // One record more: the old ones unchanged, the new one last, in the file's own encoding.
    const QString question = QStringLiteral("Frage");
    // The answer carries a separator and letters outside ASCII, so the append is tested both for
    // splitting at the first "_" and for writing in the file's encoding.
    const QString answer = QStringLiteral("Antwört_ß");
    const LibraryWrite append = AppendRecord(path, question, answer);
    RecordedMessages againBoxes;
    QuestionLibrary again;
    // A full library must refuse the record and keep its bytes; for any smaller one the append has
    // to succeed or give its reason.
    if (library.count == kMaxRecords) {
        if (append.status != LibraryWrite::Refused)
            return QStringLiteral("a record beyond the last was not refused");
        if (ReadBytes(path) != bytes)
            return QStringLiteral("a refused append changed the file");
        return {};
    }
    if (append.status == LibraryWrite::Refused) {
        // A defined refusal (a UTF-16 file ending in a single byte): said why, touched nothing.
        if (append.text.isEmpty())
            return QStringLiteral("an append was refused without a reason");
        if (ReadBytes(path) != bytes)
            return QStringLiteral("a refused append changed the file");
        return {};
    }
    if (append.status != LibraryWrite::Written)
        return QStringLiteral("appending to a valid library failed: %1").arg(append.text);
    // Read into a fresh library, so that `library` still holds the state before the append for the
    // comparisons below.
    if (!ReadLibrary(path, again, againBoxes))
        return QStringLiteral("the library is refused after an append: %1")
            .arg(againBoxes.boxes.join(QLatin1Char('|')));
    if (again.count != library.count + 1 || again.generalQuestion != library.generalQuestion)
        return QStringLiteral("after an append %1 records instead of %2")
            .arg(again.count)
            .arg(library.count + 1);
    // The old list has at least one record, so a match here also proves the new list is not empty,
    // which last() needs.
    if (again.records.mid(0, library.count) != library.records)
        return QStringLiteral("an append changed the old records");
    if (again.records.last() != question + QLatin1Char('_') + answer)
        return QStringLiteral("the appended record reads back as \"%1\"").arg(again.records.last());
    // Equal records are not enough: the old bytes must be an exact prefix of the new file, so even
    // line ends and a mark at the start have to stay as they were.
    const QByteArray after = ReadBytes(path);
    if (!after.startsWith(bytes))
        return QStringLiteral("an append rewrote the old bytes");
    // Detected from the whole new content, the added letters included, so an append that tips the
    // detection the other way is caught.
    if (DetectTextEncoding(after) != DetectTextEncoding(bytes))
        return QStringLiteral("an append changed the file's encoding");
    return {};
}

// The query mode must lie between ForwardMode and BackwardMode; the other five are stored as
// numbers but may only be 0 or 1.
inline bool InRange(const TrainerSettings &s)
{
    auto flag = [](int v) { return v == 0 || v == 1; };
    return s.queryMode >= ForwardMode && s.queryMode <= BackwardMode && flag(s.caseSensitive)
           && flag(s.countResults) && flag(s.showCorrection) && flag(s.playMelodies)
           && flag(s.swapQuestionAnswer);
}

// Any bytes, even empty or senseless ones, must parse to values in range. The input itself is not
// compared with what is written, since it need not be in the program's own format; the round trip
// starts from the parsed values.
inline QString CheckSettingsBytes(const QByteArray &bytes)
{
    const TrainerSettings parsed = ParseSettings(bytes);
    if (!InRange(parsed))
        return QStringLiteral("a value out of range: %1 %2 %3 %4 %5 %6")
            .arg(parsed.queryMode)
            .arg(parsed.caseSensitive)
            .arg(parsed.countResults)
            .arg(parsed.showCorrection)
            .arg(parsed.playMelodies)
            .arg(parsed.swapQuestionAnswer);
    const QByteArray written = FormatSettings(parsed);
    const TrainerSettings again = ParseSettings(written);
    if (!(again == parsed))
        return QStringLiteral("the settings read back differently from \"%1\"")
            .arg(QString::fromLatin1(written));
    // Equal values must also give equal bytes, so saving unchanged settings leaves the same
    // content.
    if (FormatSettings(again) != written)
        return QStringLiteral("writing the settings again gives other bytes");
    // Six lines in the print format: blank or minus, digits, blank, CR LF.
    const QList<QByteArray> lines = written.split('\n');
    // Six lines that each end in LF split into seven parts, the last one empty; a missing final LF
    // would leave only six.
    if (lines.size() != 7 || !lines.last().isEmpty())
        return QStringLiteral("the settings file is not six lines");
    for (int i = 0; i < 6; ++i) {
        const QByteArray &l = lines[i];
        // Without its LF a value of 1 is the four bytes " 1 " and CR. A second digit makes the
        // line five bytes long, and a minus fails at the first byte, so just one digit without a
        // sign passes.
        if (l.size() != 4 || l[0] != ' ' || l[1] < '0' || l[1] > '9' || l[2] != ' ' || l[3] != '\r')
            return QStringLiteral("line %1 of the settings file is \"%2\"")
                .arg(i + 1)
                .arg(QString::fromLatin1(l));
    }
    return {};
}

} // namespace FragoloChecks
