// Exchange with spreadsheets and other trainers: plain text of one question and answer a record,
// separated by a tab, a semicolon or a comma, as they export and import word lists, also the
// plain-text export of flash-card programs with its "#key:value" settings lines. A library is
// imported into a new ".bib" through the writer's own checks and exported as tab-separated UTF-8.
#pragma once

#include "library/LibraryText.h"
#include "library/QuestionLibrary.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// A record of the text that is not taken over, and why (the text its box shows). A record runs
// over more than one line when a quoted field holds a line break.
struct ExchangeRefusal
{
    int line = 0;     // 1-based, as an editor counts the lines of the file
    int lastLine = 0; // the record's last line, `line` for a record of one line
    QString reason;
};

struct ExchangeImport
{
    // The bytes are no text (a NUL, or control characters throughout): nothing else is filled.
    bool binary = false;
    QString generalQuestion;
    bool generalQuestionFromText = false; // a first line "#..." gave it, not the file name
    QChar separator;                      // tab, semicolon or comma, or what a settings line named
    bool fromSettings = false;            // the text began with settings lines ("#separator:tab")
    // Windows-1252 unless a record or the general question holds a character the code page
    // cannot; the new library is then written as UTF-8.
    TextEncoding encoding = TextEncoding::Windows1252;
    QList<LibraryRecordText> records;
    QList<int> recordLines; // the first line of each record
    QList<ExchangeRefusal> refused;
    // Said before anything is written: columns left out, HTML turned into text, UTF-8 and why.
    QStringList notes;
    // A word list may begin with a heading row ("Deutsch;Englisch"); a vocabulary file's entries
    // never do.
    bool mayBeginWithHeading = true;
};

// Reads the text (UTF-8 with or without a byte-order mark, UTF-16 with one, else Windows-1252).
// Lines beginning with "#separator:" or "#html:" open a block of settings lines, as flash-card
// programs write them: the separator, whether fields are HTML (tags are then removed and
// entities decoded) and which columns hold tags, note types, decks or ids (left out, as is any
// column after question and answer); the general question is then `fallbackGeneralQuestion`.
// Otherwise a first line beginning with "#" is the general question, as in a library and in our
// export, and without one `fallbackGeneralQuestion` is taken. The separator is the one of tab,
// semicolon and comma that separates the most records outside quotes (tab before semicolon before
// comma when as many). A field may be quoted as spreadsheets do ("a;b", "" for a quote); a quoted
// field may run over several lines, and such a record is refused whole with its lines, as a
// library holds no line break. Blanks around an unquoted field are removed. Empty rows are
// passed over. Every other record is taken when the writer would take it, else it is listed with
// its reason; records beyond the reader's 2048 are listed too.
ExchangeImport ParseExchangeText(QByteArrayView bytes, const QString &fallbackGeneralQuestion);

// A field of HTML as text: tags removed (a line break or a block as a blank), entities such as
// "&nbsp;" and "&amp;" decoded, runs of white space one blank, none at the ends.
QString HtmlFieldText(const QString &html);

// The library as text: UTF-8 with a byte-order mark (so spreadsheets know it), "#" + general
// question on the first line, then question, tab, answer on each line, lines ended by CR LF.
// A field that holds a tab, begins with a quotation mark or has blanks at its ends is quoted.
QByteArray FormatExchangeText(const QuestionLibrary &library);

// The note that a new library is written in UTF-8 because of `character`.
QString Utf8LibraryNote(const QString &character);

// The general question made from a file's name when the text brings none.
QString GeneralQuestionFromFileName(const QString &path);
// Same folder and name, the other extension: "englisch.bib" <-> "englisch.txt".
QString ExportFileName(const QString &libraryPath);
QString ImportLibraryName(const QString &textPath);

// The learner's answer to the box before an import writes: not asked yet, every record, or all
// but the first (a heading row such as "Deutsch;Englisch" looks like any record).
enum class ImportChoice { NotAsked, All, WithoutFirst };

// One step of the editor's import once the text is read and parsed.
struct ImportStep
{
    QString refusal;                  // an error box: the import ends here
    QString question;                 // with a target, before any answer: the box shown
    bool asksFirstRecord = false;     // the box also asks whether the first record is written
    QList<LibraryRecordText> records; // with an answer: what is written
    QString writtenHint;              // with an answer: the hint once it is written
};

// The import's decisions between the parsed text and the write, without any box: called without
// a target it says whether the text can be imported at all; with the new library's path, what the
// box before writing asks; with the learner's answer too, what is written and said afterwards.
ImportStep PlanExchangeImport(const ExchangeImport &parsed, const QString &sourcePath,
                              const QString &targetPath = QString(),
                              ImportChoice choice = ImportChoice::NotAsked);
