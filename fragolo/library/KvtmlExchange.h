// KVTML 2, the XML vocabulary files of KWordQuiz and Parley: read into a new library (entries with
// two translations become question and answer, each with the Leitner grade it had), and a library
// written as KVTML 2 with the grades of what was learnt. The reader is strict where an XML file
// could harm: malformed XML, declared entities (an entity bomb) and files beyond 2048 entries are
// refused whole, and nothing is written from them.
#pragma once

#include "library/LibraryExchange.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// A translation's grade: its Leitner box (0: not learnt), how often it was asked and answered
// wrongly, and the day (Julian day number) it was last asked.
struct KvtmlGrade
{
    bool present = false;
    int box = 0;
    int count = 0;
    int errors = 0;
    int day = 0;
    bool operator==(const KvtmlGrade &) const = default;
};

struct KvtmlImport
{
    // Not empty: the file is refused whole, and this says why; nothing else is filled.
    QString refusal;
    // The records taken (with their entries' lines, refusals and notes, as a text import has them).
    ExchangeImport taken;
    QList<KvtmlGrade> grades; // one for each record taken
};

// Whether the file is KVTML: its extension ".kvtml", or an XML text whose root element is kvtml.
bool LooksLikeKvtml(QByteArrayView bytes, const QString &path);

// The general question is the title, else the first identifier's name (the question's language),
// else `fallbackGeneralQuestion`. The grade of a record is the answer's translation's, else the
// question's. Blanks around a text are removed; an entry without two texts is listed as refused.
KvtmlImport ParseKvtml(QByteArrayView bytes, const QString &fallbackGeneralQuestion);

// The library as KVTML 2 in UTF-8: the general question as the title, two identifiers "Frage" and
// "Antwort", one entry a record; `grades` (by position, may be shorter) where a record was learnt.
QByteArray FormatKvtml(const QuestionLibrary &library, const QList<KvtmlGrade> &grades);
