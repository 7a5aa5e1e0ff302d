// Question library files (".bib"): a line "#" + general question, then up to 2048 lines
// "question_answer", Windows-1252, CR LF. The reader is strict and names the first faulty line,
// because libraries are also written by hand in any text editor.
#pragma once

#include "library/LibraryText.h"
#include "library/TrainerMessages.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

inline constexpr int kMaxRecords = 2048;
inline constexpr int kMaxPartLength = 69;   // question, answer and general question
inline constexpr int kMaxHeaderLength = 70; // "#" + general question

struct QuestionLibrary
{
    QString generalQuestion;
    QStringList records; // whole lines "question_answer", in file order
    int count = 0;
    QString path;

    // position runs from 1 to count
    QString record(int position) const;
};

// The reader's findings; the values are the codes users see in the manual.
enum LibraryError {
    NoLibraryError = 0,
    EmptyLineError = 1,
    NoRecordsError = 2,
    TooManyRecordsError = 3,
    EmptyFileError = 4,
    NoHashError = 5,
    GeneralTooLongError = 6,
    GeneralEmptyError = 7,
    NoSeparatorError = 8,
    QuestionEmptyError = 9,
    QuestionTooLongError = 10,
    AnswerTooLongError = 11,
    AnswerEmptyError = 12,
    UnreadableFileError = 13, // the file could not be opened or read at all
    // A control character other than the tab (a NUL, an escape): no learner can type it, so a
    // record holding one could never be answered. Judged after the twelve checks above.
    ControlCharacterError = 14,
};

struct LibraryCheck
{
    LibraryError error = NoLibraryError;
    int line = 0; // line named in the abort box
    QString generalQuestion;
    QStringList records; // only when asked to keep them
    int count = 0;
};

// A file's text split into lines; CR LF, a lone CR and a lone LF each end a line, and a final
// line end does not start another (empty) line.
QStringList SplitLibraryLines(const QString &text);

// The checks on lines already read, in their fixed order.
LibraryCheck CheckLibraryLines(const QStringList &lines, bool keepRecords);
// The same reading over a text in memory (a file's bytes already decoded): what a writer is about
// to write is judged so, line by line as the file will be.
LibraryCheck CheckLibraryText(QStringView text, bool keepRecords);
// Reads the file (Windows-1252, or a recognised Unicode text) line by line and checks it, stopping
// at the line that decides; a file that cannot be opened or read, or that is no regular file (a
// FIFO, a device), gives UnreadableFileError.
LibraryCheck CheckLibraryFile(const QString &path, bool keepRecords);

QString LibraryErrorText(LibraryError error);
QString LibraryAbortText(int line);
// Shows the finding's boxes: its message, then (for the twelve format errors) the abort line.
void ReportLibraryError(const LibraryCheck &check, const QString &path, TrainerMessages &messages);

// Loads a library for the quiz. On failure the boxes are shown, `library` is left untouched and
// false is returned (the caller sets the quiz error flag).
bool ReadLibrary(const QString &path, QuestionLibrary &library, TrainerMessages &messages);

struct LibraryScan
{
    QString generalQuestion;
    int count = 0;
};
// The editor's check before it appends: the same checks and boxes, no records kept.
std::optional<LibraryScan> ScanLibrary(const QString &path, TrainerMessages &messages);

// What a write came to. A refused write touched nothing: the text says why, as the box shows it.
struct LibraryWrite
{
    enum Status { Written, Refused, Failed };
    Status status = Failed;
    QString text;  // Refused: the whole message; Failed: the system's reason
    int count = 0; // Written: the records the file holds now, as read under the lock
    explicit operator bool() const { return status == Written; }
};

// Whether a create may replace a file found under the lock: the editor and the import make new
// libraries only, and another trainer may have made one of that name meanwhile.
enum class LibraryCreation { MayReplace, NewOnly };

// The lock file beside a library (its name with ".lock" added, links followed) that every writer
// of the library holds while it reads the file anew and replaces it, so that two trainers
// writing one library take turns and no record is lost.
QString LibraryLockPath(const QString &path);

// The writer. Lines end with CR LF; texts are written as given (the editor limits them), but
// nothing is written that the reader would not take back: a character the file's encoding cannot
// hold, a line the reader refuses or a record beyond the last it reads is refused before writing.
// Both replace the file safely (temporary file, then rename), so a failed write leaves the old one,
// and both write under the library's lock.
LibraryWrite CreateLibraryFile(const QString &path, const QString &generalQuestion, const QString &question,
                               const QString &answer, LibraryCreation creation = LibraryCreation::MayReplace);
// Adds one record in the file's own encoding, to the file as it is when the lock is held (what
// another trainer appended meanwhile stays); a last line without its line end is ended first, so
// the new record never joins it.
LibraryWrite AppendRecord(const QString &path, const QString &question, const QString &answer);

// One record as it is to be written.
struct LibraryRecordText
{
    QString question;
    QString answer;
};

// A line as the reader takes it: only blanks are removed at its ends, as the format says; tabs
// stay part of the text.
QString TrimLibraryBlanks(const QString &line);
// The reader's check of one line, its blanks around it removed first: line 1 is the general
// question line, any other line a record.
LibraryError CheckLibraryLine(const QString &line, int lineIndex);
// Why the writer would not write this record or general question (the text of its box), or an
// empty text when it would: the same checks a typed record passes. A library in UTF-8 holds any
// character; one in Windows-1252 only those of its code page.
QString RecordRefusal(const QString &question, const QString &answer,
                      TextEncoding encoding = TextEncoding::Windows1252);
// What a typed record must pass whatever the file's encoding: no separator in the question, and
// the reader's checks of a record line (the blanks around it are the reader's to remove).
QString RecordFormatRefusal(const QString &question, const QString &answer);
QString GeneralQuestionRefusal(const QString &generalQuestion,
                               TextEncoding encoding = TextEncoding::Windows1252);
// A new library with all its records at once, written safely only when the reader takes every
// record back as meant; refused (nothing written) otherwise. In UTF-8 it begins with a
// byte-order mark, so that no reader takes it for Windows-1252.
LibraryWrite CreateLibraryFile(const QString &path, const QString &generalQuestion,
                               const QList<LibraryRecordText> &records,
                               TextEncoding encoding = TextEncoding::Windows1252,
                               LibraryCreation creation = LibraryCreation::MayReplace);

// Splitting a record at its first separator.
QString QuestionPart(const QString &record);
QString AnswerPart(const QString &record);
