// Exchange with spreadsheets and other trainers: plain text of one question and answer a line,
// separated by a tab or a semicolon, as they export and import word lists. A library is imported
// into a new ".bib" through the writer's own checks and exported as tab-separated UTF-8.
#pragma once

#include "library/QuestionLibrary.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// A line of the text that is not taken over, and why (the text its box shows).
struct ExchangeRefusal
{
    int line = 0;   // 1-based, as an editor counts the lines of the file
    QString reason;
};

struct ExchangeImport
{
    QString generalQuestion;
    bool generalQuestionFromText = false;   // a first line "#..." gave it, not the file name
    QChar separator;                        // tab or semicolon
    QList<LibraryRecordText> records;
    QList<ExchangeRefusal> refused;
};

// Reads the text (UTF-8 with or without a byte-order mark, UTF-16 with one, else Windows-1252).
// A first line beginning with "#" is the general question, as in a library and in our export;
// without one `fallbackGeneralQuestion` is taken. The separator is the tab when any record line
// holds one, else the semicolon. A field may be quoted as spreadsheets do ("a;b", "" for a quote);
// blanks around an unquoted field are removed. Empty rows are passed over. Every other line
// becomes a record when the writer would take it, else it is listed with its reason; records
// beyond the reader's 2048 are listed too.
ExchangeImport ParseExchangeText(QByteArrayView bytes, const QString &fallbackGeneralQuestion);

// The library as text: UTF-8 with a byte-order mark (so spreadsheets know it), "#" + general
// question on the first line, then question, tab, answer on each line, lines ended by CR LF.
// A field that holds a tab, begins with a quotation mark or has blanks at its ends is quoted.
QByteArray FormatExchangeText(const QuestionLibrary &library);

// The general question made from a file's name when the text brings none.
QString GeneralQuestionFromFileName(const QString &path);
// Same folder and name, the other extension: "englisch.bib" <-> "englisch.txt".
QString ExportFileName(const QString &libraryPath);
QString ImportLibraryName(const QString &textPath);
