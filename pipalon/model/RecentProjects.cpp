/*
 * Keeps the recent project paths as one value of an INI file and carries the file's other lines
 * through each change. Reading goes from LoadRecentProjects through RecentProjectsFromIni to
 * unescapedList; writing goes from StoreRecentProjects through IniWithRecentProjects to escaped,
 * and the two ends must agree on quoting, escapes and the "@" marks. RememberRecentProject and
 * ForgetRecentProject load first and store only when that load reported no problem. Paths are
 * compared by fileKey but stored as given. The folder set by SetRecentProjectsFolder applies to
 * every later read and write.
 */
#include "model/RecentProjects.h"

#include "model/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstring>
#include <optional>

namespace {

const QByteArray kSection = QByteArrayLiteral("Projekte");
const QByteArray kKey = QByteArrayLiteral("Zuletzt");

// Held inside a function, so it is constructed at first use and does not depend on the order in
// which static objects of other files are set up.
QString &folderOverride()
{
    static QString folder;
    return folder;
}

QString fileKey(const QString &path)
{
    const QFileInfo info(path);
    // Empty when the file does not exist. The cleaned absolute path then serves as key, so the
    // entry of a deleted project can still be matched and removed: "/a/./p" and "/a/b/../p" both
    // give "/a/p".
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool isHexDigit(char32_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// One text as an INI value: quoted when it holds a separator or starts or ends with a blank,
// control characters and quotes escaped, anything else in UTF-8.
QByteArray escaped(const QString &text)
{
    QByteArray out;
    bool quotes = false;
    bool hexBefore = false;
    // Taken by code point, not by UTF-16 unit: a character outside the basic plane is two units,
    // which could not be turned into UTF-8 one at a time.
    for (const char32_t c : text.toUcs4()) {
        if (c == ';' || c == ',' || c == '=')
            quotes = true;
        // A digit after a hex escape would be read as part of it.
        if (hexBefore && isHexDigit(c)) {
            // hexBefore stays set here, since this too ends in a hex escape: the character 1
            // followed by "ab" becomes \x1\x61\x62.
            out += "\\x" + QByteArray::number(quint32(c), 16);
            continue;
        }
        hexBefore = false;
        switch (c) {
        case '\0':
            out += "\\0";
            // The reader takes "\0" as the start of an octal number, so a digit after it needs the
            // same care: NUL and "7" are written \0\x37, not \07.
            hexBefore = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += char(c);
            break;
        default:
            // Control characters without a short escape, for example 0x1b as \x1b.
            if (c <= 0x1f || c == 0x7f) {
                out += "\\x" + QByteArray::number(quint32(c), 16);
                hexBefore = true;
            } else {
                out += QString::fromUcs4(&c, 1).toUtf8();
            }
        }
    }
    if (quotes || out.startsWith(' ') || out.endsWith(' '))
        out = '"' + out + '"';
    return out;
}

// The texts of an INI value: separated by commas outside quotes, escapes undone.
QStringList unescapedList(const QByteArray &value, bool &isList)
{
    // Decoded before parsing; this is safe for the syntax, as the separators, quotes and backslash
    // are all ASCII and never occur inside a longer UTF-8 sequence.
    const QString text = QString::fromUtf8(value);
    QStringList items;
    QString current;
    bool inQuotes = false;
    bool quoted = false;
    isList = false;
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
            ++i;
    };
    const auto finish = [&] {
        // Blanks at the end of an unquoted item are padding, but those of an item with quotes
        // belong to the text: `a , "b "` gives "a" and "b ".
        if (!quoted) {
            while (current.endsWith(QLatin1Char(' ')) || current.endsWith(QLatin1Char('\t')))
                current.chop(1);
        }
        items << current;
        current.clear();
        quoted = false;
    };
    skipBlanks();
    while (i < text.size()) {
        const QChar c = text[i++];
        // A backslash that is the value's last character has nothing to escape and is kept as an
        // ordinary character.
        if (c == QLatin1Char('\\') && i < text.size()) {
            const QChar e = text[i++];
            const char escapes[] = "abfnrtv";
            const char values[] = "\a\b\f\n\r\t\v";
            // The limit of 128 keeps the cast to char from turning another character into one of
            // the letters. strchr also finds the terminating zero when asked for NUL, which `*at`
            // rules out.
            if (const char *at = e.unicode() < 128 ? strchr(escapes, char(e.unicode())) : nullptr;
                at && *at) {
                current += QLatin1Char(values[at - escapes]);
            } else if (e == QLatin1Char('x')) {
                char32_t code = 0;
                // Takes as many hex digits as follow, with no fixed length; this is why escaped()
                // writes a digit after such an escape as an escape too.
                while (i < text.size() && isHexDigit(text[i].unicode()))
                    code = code * 16 + char32_t(QString(text[i++]).toUInt(nullptr, 16));
                current += QString::fromUcs4(&code, 1);
            } else if (e >= QLatin1Char('0') && e <= QLatin1Char('7')) {
                char32_t code = char32_t(e.unicode() - '0');
                while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('7'))
                    code = code * 8 + char32_t(text[i++].unicode() - '0');
                current += QString::fromUcs4(&code, 1);
            } else {
                current += e;
            }
        } else if (c == QLatin1Char('"')) {
            inQuotes = !inQuotes;
            quoted = true;
        } else if (c == QLatin1Char(',') && !inQuotes) {
            isList = true;
            finish();
            skipBlanks();
        } else if (c == QLatin1Char(';') && !inQuotes) {
            break; // a comment
        } else {
            current += c;
        }
    }
    // The last item has no comma after it. The result therefore has at least one item, an empty
    // one for an empty value.
    finish();
    return items;
}

// The section of a line "[name]", or nothing.
std::optional<QByteArray> sectionOf(const QByteArray &line)
{
    const QByteArray t = line.trimmed();
    if (t.startsWith('[') && t.endsWith(']'))
        return t.mid(1, t.size() - 2).trimmed();
    return std::nullopt;
}

// The key of a line "key=value" in our section.
bool isOurKey(const QByteArray &line, QByteArray *value)
{
    // Only the first "=" separates, so later ones stay in the value. The section is not looked at
    // here: callers test it first.
    const qsizetype eq = line.indexOf('=');
    if (eq < 0 || line.left(eq).trimmed() != kKey)
        return false;
    if (value)
        *value = line.mid(eq + 1);
    return true;
}

QList<QByteArray> iniLines(const QByteArray &ini)
{
    // A line feed at the end yields one empty piece too many. Without removing it, each save would
    // add a blank line, as IniWithRecentProjects ends its text with a line feed.
    QList<QByteArray> lines = ini.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

QString problemText(const QString &what, const QString &reason)
{
    // One arg() call for all three texts, so that a "%1" or "%3" within a path is not itself
    // replaced.
    return QStringLiteral("%1\n%2\n%3").arg(what, QDir::toNativeSeparators(RecentProjectsFile()), reason);
}

} // namespace

bool SameProjectFile(const QString &a, const QString &b)
{
    return fileKey(a) == fileKey(b);
}

QStringList WithRecentProject(const QStringList &list, const QString &path)
{
    // Removing before adding moves a known project to the front instead of listing it twice. With
    // four other names in the list, the last of them drops out.
    QStringList result = WithoutRecentProject(list, path);
    result.prepend(path);
    return result.mid(0, kRecentProjectCount);
}

QStringList WithoutRecentProject(const QStringList &list, const QString &path)
{
    QStringList result;
    for (const QString &entry : list) {
        if (!entry.isEmpty() && !SameProjectFile(entry, path))
            result << entry;
    }
    return result;
}

QString RecentProjectsFile()
{
    const QString folder = folderOverride().isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                               : folderOverride();
    return QDir(folder).filePath(QStringLiteral("Pipalon/Pipalon.conf"));
}

void SetRecentProjectsFolder(const QString &folder)
{
    folderOverride() = folder;
}

QStringList RecentProjectsFromIni(const QByteArray &ini)
{
    QByteArray section;
    QByteArray value;
    bool found = false;
    for (const QByteArray &line : iniLines(ini)) {
        if (const auto name = sectionOf(line)) {
            section = *name;
            continue;
        }
        // The last one counts, as for Qt's reader.
        if (section == kSection && isOurKey(line, &value))
            found = true;
    }
    if (!found)
        return {};
    bool isList = false;
    QStringList items = unescapedList(value, isList);
    // Without a comma outside quotes the value is a single text. "@Invalid()" is what Qt writes
    // for a value that is not set; it stands for the empty list here.
    if (!isList) {
        const QString single = items.value(0);
        if (single == QLatin1String("@Invalid()") || single.isEmpty())
            return {};
        items = QStringList{single};
    }
    for (QString &item : items)
        if (item.startsWith(QLatin1String("@@")))
            item.remove(0, 1);
    return items;
}

QByteArray IniWithRecentProjects(const QByteArray &ini, const QStringList &list)
{
    QByteArray value;
    if (list.isEmpty()) {
        value = "@Invalid()";
    } else {
        for (int i = 0; i < list.size(); ++i) {
            if (i > 0)
                value += ", ";
            // A leading "@" marks Qt's special values, so a text's own is doubled: "@a" is stored
            // as "@@a", and RecentProjectsFromIni takes one off again.
            value += escaped(list[i].startsWith(QLatin1Char('@')) ? QLatin1Char('@') + list[i] : list[i]);
        }
    }
    const QByteArray entry = kKey + '=' + value;
    QList<QByteArray> lines = iniLines(ini);
    QByteArray section;
    qsizetype sectionEnd = -1;
    bool written = false;
    QList<QByteArray> out;
    for (const QByteArray &line : lines) {
        if (const auto name = sectionOf(line)) {
            section = *name;
        } else if (section == kSection && isOurKey(line, nullptr)) {
            // Once, where the value stood; a second one of a file edited by hand goes.
            if (!written)
                out << entry;
            written = true;
            continue;
        }
        out << line;
        // Points behind the section's last line that is not blank, its header included. For
        // "[Projekte]", "A=1", "", "[X]" it is 2, so a new entry goes below "A=1" and the blank
        // line still parts the sections.
        if (section == kSection && !line.trimmed().isEmpty())
            sectionEnd = out.size();
    }
    if (!written) {
        if (sectionEnd >= 0) {
            out.insert(sectionEnd, entry);
        } else {
            if (!out.isEmpty() && !out.last().trimmed().isEmpty())
                out << QByteArray();
            out << '[' + kSection + ']' << entry;
        }
    }
    QByteArray text = out.join('\n');
    text += '\n';
    return text;
}

QStringList LoadRecentProjects(QString *problem)
{
    const QString file = RecentProjectsFile();
    // exists() follows links and is false for one whose target is missing. Such a link goes on to
    // ReadRegularFile instead of passing for a list not yet stored.
    if (!QFileInfo::exists(file) && !QFileInfo(file).isSymLink())
        return {};
    QString reason;
    const std::optional<QByteArray> ini = ReadRegularFile(file, kMaxRecentProjectsFileBytes, &reason);
    if (!ini) {
        if (problem)
            *problem = problemText(
                QStringLiteral("Die Liste der zuletzt verwendeten Projekte kann nicht gelesen werden:"),
                reason);
        return {};
    }
    // A list edited by hand may hold empty entries, doubles or more than four names.
    QStringList list;
    const QStringList stored = RecentProjectsFromIni(*ini);
    // Goes from oldest to newest because each name is put in front: A, B, A ends as A, B, and of
    // six names the first four remain.
    for (auto it = stored.crbegin(); it != stored.crend(); ++it) {
        if (!it->isEmpty())
            list = WithRecentProject(list, *it);
    }
    return list;
}

bool StoreRecentProjects(const QStringList &list, QString *problem)
{
    const QString file = RecentProjectsFile();
    QString reason;
    QByteArray old;
    if (QFileInfo::exists(file) || QFileInfo(file).isSymLink()) {
        const std::optional<QByteArray> ini = ReadRegularFile(file, kMaxRecentProjectsFileBytes, &reason);
        // The other lines of a file that cannot be read are not thrown away by writing ours.
        if (!ini) {
            if (problem)
                *problem = problemText(
                    QStringLiteral(
                        "Die Liste der zuletzt verwendeten Projekte kann nicht gespeichert werden:"),
                    reason);
            return false;
        }
        // Stays empty when there is no file yet; the text then consists of the section and its
        // entry alone.
        old = *ini;
    } else if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        if (problem)
            *problem = problemText(
                QStringLiteral("Die Liste der zuletzt verwendeten Projekte kann nicht gespeichert werden:"),
                QStringLiteral("Der Ordner kann nicht angelegt werden."));
        return false;
    }
    if (!WriteFileSafely(file, IniWithRecentProjects(old, list), &reason)) {
        if (problem)
            *problem = problemText(
                QStringLiteral("Die Liste der zuletzt verwendeten Projekte kann nicht gespeichert werden:"),
                reason);
        return false;
    }
    return true;
}

bool RememberRecentProject(const QString &path, QString *problem)
{
    // A local text, as LoadRecentProjects leaves `problem` untouched on success and the caller's
    // may already hold something. The empty list it returns can mean "none stored" or "not
    // readable"; only this text tells which.
    QString readProblem;
    const QStringList list = LoadRecentProjects(&readProblem);
    if (!readProblem.isEmpty()) {
        if (problem)
            *problem = readProblem;
        return false;
    }
    return StoreRecentProjects(WithRecentProject(list, path), problem);
}

bool ForgetRecentProject(const QString &path, QString *problem)
{
    QString readProblem;
    const QStringList list = LoadRecentProjects(&readProblem);
    if (!readProblem.isEmpty()) {
        if (problem)
            *problem = readProblem;
        return false;
    }
    // Removing the last name still writes the key, with "@Invalid()" as its value.
    return StoreRecentProjects(WithoutRecentProject(list, path), problem);
}
