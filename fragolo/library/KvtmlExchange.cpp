/*
 * Turns KVTML 2 data into records with their learning grades, and a library back into KVTML.
 * ParseKvtml() goes over the bytes twice: first to refuse entities and broken XML, then to gather
 * title, languages and entries; the records are built after the last entry is read. The helpers
 * start on an open element and leave the reader at its end tag, which the calling loops depend on.
 * Refusing the file discards everything gathered, while a bad entry is listed and left out.
 * FormatKvtml() writes the ids and date form that ParseKvtml() understands.
 */
#include "library/KvtmlExchange.h"
#include "library/Codepage1252.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

namespace {
const QString kNoKvtml = QStringLiteral("Die Datei ist keine KVTML-2-Datei (KWordQuiz, Parley) !");

struct Translation
{
    QString text;
    // Stays false for a missing text as well as for one of blanks alone, so later checks need not
    // tell the two apart.
    bool hasText = false;
    KvtmlGrade grade;
};

// The number inside an element such as <count>3</count>; 0 when it holds none.
int numberIn(QXmlStreamReader &xml)
{
    // readElementText() moves on to the end tag, so the caller's loop continues with the next
    // sibling. Negative numbers and numbers too large for an int also give 0.
    bool ok = false;
    const int value = xml.readElementText().trimmed().toInt(&ok);
    return ok ? std::max(0, value) : 0;
}

KvtmlGrade readGrade(QXmlStreamReader &xml)
{
    KvtmlGrade grade;
    // Set as soon as the element exists, so even an empty <grade/> counts as present.
    grade.present = true;
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        if (name == u"currentgrade") {
            grade.box = numberIn(xml);
        } else if (name == u"count") {
            grade.count = numberIn(xml);
        } else if (name == u"errorcount") {
            grade.errors = numberIn(xml);
        } else if (name == u"date") {
            const QString text = xml.readElementText().trimmed();
            QDateTime when = QDateTime::fromString(text, Qt::ISODate);
            // When the whole text is no valid date and time, its first ten characters are tried
            // alone, so a good date with an unreadable time still counts. The day is kept as a
            // Julian day number, 0 standing for no date.
            const QDate date = when.isValid() ? when.date() : QDate::fromString(text.left(10), Qt::ISODate);
            grade.day = date.isValid() ? int(date.toJulianDay()) : 0;
        } else {
            xml.skipCurrentElement();
        }
    }
    return grade;
}

Translation readTranslation(QXmlStreamReader &xml)
{
    Translation translation;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"text") {
            translation.text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            translation.hasText = !translation.text.isEmpty();
        } else if (xml.name() == u"grade") {
            // A later KVTML keeps one grade per direction inside the translation; any of them will do.
            const KvtmlGrade grade = readGrade(xml);
            // The first grade is taken even without a date; after that only a later day replaces
            // it. With days 2460000, 2460010 and 2460010 the second grade stays.
            if (!translation.grade.present || grade.day > translation.grade.day)
                translation.grade = grade;
        } else {
            xml.skipCurrentElement();
        }
    }
    return translation;
}
} // namespace

bool LooksLikeKvtml(QByteArrayView bytes, const QString &path)
{
    // The file name alone is enough here; such a file is claimed whatever it contains, and
    // ParseKvtml() then says what is wrong with it.
    if (QFileInfo(path).suffix().compare(QLatin1String("kvtml"), Qt::CaseInsensitive) == 0)
        return true;
    // Parsing at most 65536 bytes keeps the test cheap for big files of other kinds. The cut does
    // no harm, because the first start element already decides.
    QXmlStreamReader xml(bytes.first(std::min<qsizetype>(bytes.size(), 64 * 1024)).toByteArray());
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return xml.name() == u"kvtml";
        if (xml.hasError())
            return false;
    }
    return false;
}

KvtmlImport ParseKvtml(QByteArrayView bytes, const QString &fallbackGeneralQuestion)
{
    KvtmlImport result;
    const auto refuse = [&result](const QString &why) {
        // Emptied first, so that a refusal never travels together with half-read records or
        // grades.
        result = KvtmlImport();
        result.refusal = why;
        return result;
    };
    // A first pass over every token: an entity is refused wherever it stands (also inside a text
    // the second pass reads whole), and so is a file that is no well-formed XML.
    {
        QXmlStreamReader check(bytes.toByteArray());
        while (!check.atEnd()) {
            const QXmlStreamReader::TokenType token = check.readNext();
            // An entity declared in the file could expand to any size (or reach outside it).
            if (token == QXmlStreamReader::DTD
                && (!check.entityDeclarations().isEmpty() || !check.notationDeclarations().isEmpty()
                    || check.text().contains(u"<!ENTITY")))
                return refuse(
                    QStringLiteral("Die Datei erklärt eigene XML-Entitäten (<!ENTITY ...>). Solche Dateien "
                                   "werden nicht gelesen, denn eine Entität kann sich ins Unermessliche "
                                   "vervielfachen !"));
            // The predefined entities such as &amp; reach this loop as plain characters and so are
            // not refused.
            if (token == QXmlStreamReader::EntityReference)
                return refuse(
                    QStringLiteral("Die Datei verwendet die unbekannte XML-Entität „&%1;“ (Zeile %2) !")
                        .arg(check.name().toString())
                        .arg(check.lineNumber()));
        }
        if (check.hasError()) {
            // An empty or blank input is an XML error too, but a line and column would tell the
            // user nothing.
            if (bytes.trimmed().isEmpty())
                return refuse(kNoKvtml);
            return refuse(QStringLiteral("Die Datei ist kein fehlerfreies XML: Zeile %1, Spalte %2 !")
                              .arg(check.lineNumber())
                              .arg(check.columnNumber()));
        }
    }
    QXmlStreamReader xml(bytes.toByteArray());
    QString title;
    // Filled in step with identifierNames: the same index means the same language, in the order of
    // the file.
    QStringList identifierIds;
    QStringList identifierNames;
    struct Entry
    {
        int line = 0;
        // Keyed by the translation's id; if an entry repeats an id, the last one stands.
        QHash<QString, Translation> translations;
    };
    QList<Entry> entries;
    bool root = false;
    QStringList path; // the open elements
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // Matches the append() calls below. Elements read or skipped whole never get here,
            // because their end tags are already consumed; appending one of those to the path
            // would leave it out of step.
            if (!path.isEmpty())
                path.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        if (!root) {
            // Version "2.0" passes; "1.5" or a missing version is refused.
            if (name != QLatin1String("kvtml")
                || !xml.attributes().value(QLatin1String("version")).startsWith(u"2"))
                return refuse(kNoKvtml);
            root = true;
            path.append(name);
            continue;
        }
        // The path cannot be empty here: the root stays open until the last start element of a
        // well-formed document has passed.
        const QString parent = path.constLast();
        if (parent == QLatin1String("information") && name == QLatin1String("title")) {
            title = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        } else if (parent == QLatin1String("identifiers") && name == QLatin1String("identifier")) {
            identifierIds.append(xml.attributes().value(QLatin1String("id")).toString().trimmed());
            QString identifierName;
            while (xml.readNextStartElement()) {
                if (xml.name() == u"name")
                    identifierName = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                else
                    xml.skipCurrentElement();
            }
            identifierNames.append(identifierName);
        } else if (parent == QLatin1String("entries") && name == QLatin1String("entry")) {
            // Counts entries as they stand in the file, including those that would be refused
            // later, and stops before reading one too many.
            if (entries.size() == kMaxRecords)
                return refuse(
                    QStringLiteral("Die Datei enthält mehr als %1 Einträge; eine Bibliothek fasst höchstens "
                                   "%1 Fragen !")
                        .arg(kMaxRecords));
            Entry entry;
            // Taken before the translations are read, since the reader's line number moves on with
            // them.
            entry.line = int(xml.lineNumber());
            while (xml.readNextStartElement()) {
                if (xml.name() == u"translation") {
                    const QString id = xml.attributes().value(QLatin1String("id")).toString().trimmed();
                    entry.translations.insert(id, readTranslation(xml));
                } else {
                    xml.skipCurrentElement();
                }
            }
            entries.append(entry);
        } else if (path.size() == 1 && name != QLatin1String("information")
                   && name != QLatin1String("identifiers") && name != QLatin1String("entries")) {
            // Lessons, word types, tenses: nothing a library holds.
            xml.skipCurrentElement();
        } else {
            // Entered rather than skipped, so that its children are compared with it as their
            // parent; its own text is ignored.
            path.append(name);
        }
    }
    // Input that passed the first reading can still fail here: readElementText() in numberIn()
    // raises an error when another element stands inside <count>.
    if (xml.hasError())
        return refuse(QStringLiteral("Die Datei ist kein fehlerfreies XML: Zeile %1, Spalte %2 !")
                          .arg(xml.lineNumber())
                          .arg(xml.columnNumber()));
    if (!root)
        return refuse(kNoKvtml);

    ExchangeImport &taken = result.taken;
    taken.separator = QChar();
    taken.mayBeginWithHeading = false;
    // The question is the first language, the answer the second.
    const QString questionId = identifierIds.value(0, QStringLiteral("0"));
    const QString answerId = identifierIds.value(1, QStringLiteral("1"));
    for (const QString &candidate : {title, identifierNames.value(0), fallbackGeneralQuestion}) {
        if (!candidate.isEmpty() && GeneralQuestionRefusal(candidate, TextEncoding::Utf8).isEmpty()) {
            taken.generalQuestion = candidate;
            // False also when the title happens to equal the fallback, as the texts are compared
            // and not their origin.
            taken.generalQuestionFromText = candidate != fallbackGeneralQuestion;
            break;
        }
    }
    QString unencodable = FirstUnencodableCharacter(taken.generalQuestion);
    for (const Entry &entry : std::as_const(entries)) {
        // An entry without this id yields an empty Translation, which has no text.
        const Translation question = entry.translations.value(questionId);
        const Translation answer = entry.translations.value(answerId);
        const auto refuseEntry = [&](const QString &reason) {
            taken.refused.append({entry.line, entry.line, reason});
        };
        if (!question.hasText && !answer.hasText) {
            refuseEntry(QStringLiteral("Der Eintrag ist leer !"));
            continue;
        }
        // Both missing was handled above, so exactly one is missing here and the message can name
        // it.
        if (!question.hasText || !answer.hasText) {
            refuseEntry(QStringLiteral("Dem Eintrag fehlt die Übersetzung „%1“ !")
                            .arg(!question.hasText ? identifierNames.value(0, QStringLiteral("Frage"))
                                                   : identifierNames.value(1, QStringLiteral("Antwort"))));
            continue;
        }
        const QString refusal = RecordRefusal(question.text, answer.text, TextEncoding::Utf8);
        if (!refusal.isEmpty()) {
            refuseEntry(refusal);
            continue;
        }
        // The search ends with the first find, as one such character settles the encoding. Refused
        // entries never reach this point and so cannot force UTF-8.
        if (unencodable.isEmpty())
            unencodable = FirstUnencodableCharacter(QString(question.text + answer.text));
        taken.records.append({question.text, answer.text});
        taken.recordLines.append(entry.line);
        result.grades.append(answer.grade.present ? answer.grade : question.grade);
    }
    if (!unencodable.isEmpty()) {
        taken.encoding = TextEncoding::Utf8;
        taken.notes.append(Utf8LibraryNote(unencodable));
    }
    return result;
}

QByteArray FormatKvtml(const QuestionLibrary &library, const QList<KvtmlGrade> &grades)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    // Names an outside DTD but declares no entities, so ParseKvtml() accepts it.
    xml.writeDTD(
        QStringLiteral("<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">"));
    xml.writeStartElement(QStringLiteral("kvtml"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    xml.writeStartElement(QStringLiteral("information"));
    xml.writeTextElement(QStringLiteral("generator"), QStringLiteral("FRAGOLO"));
    xml.writeTextElement(QStringLiteral("title"), library.generalQuestion);
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("identifiers"));
    const QString names[] = {QStringLiteral("Frage"), QStringLiteral("Antwort")};
    for (int id = 0; id < 2; ++id) {
        xml.writeStartElement(QStringLiteral("identifier"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(id));
        xml.writeTextElement(QStringLiteral("name"), names[id]);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("entries"));
    // Library positions begin at 1, entry ids and grades at 0: position 1 is written as id 0 with
    // grades[0].
    for (int position = 1; position <= library.count; ++position) {
        const QString record = library.record(position);
        xml.writeStartElement(QStringLiteral("entry"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(position - 1));
        const QString texts[] = {QuestionPart(record), AnswerPart(record)};
        for (int id = 0; id < 2; ++id) {
            xml.writeStartElement(QStringLiteral("translation"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(id));
            xml.writeTextElement(QStringLiteral("text"), texts[id]);
            // value() gives a default grade past the end of the list, so `grades` may be shorter
            // than the library or empty.
            const KvtmlGrade grade = grades.value(position - 1);
            // The learning runs from the question to the answer: the answer's translation holds it.
            if (id == 1 && grade.present && grade.box > 0) {
                xml.writeStartElement(QStringLiteral("grade"));
                xml.writeAttribute(QStringLiteral("fromid"), QStringLiteral("0"));
                xml.writeTextElement(QStringLiteral("currentgrade"), QString::number(grade.box));
                xml.writeTextElement(QStringLiteral("count"), QString::number(grade.count));
                xml.writeTextElement(QStringLiteral("errorcount"), QString::number(grade.errors));
                // Written as midnight without a zone; day 2460000 becomes 2023-02-24T00:00:00, and
                // readGrade() takes the same day from it.
                xml.writeTextElement(QStringLiteral("date"),
                                     QDate::fromJulianDay(grade.day).startOfDay(Qt::UTC).toString(
                                         QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}
