/*
 * Reads and writes whole files through POSIX calls and turns each failure into a German sentence
 * for the user. Writing follows links to the real target, fills a temporary file in the target's
 * folder and renames it into place; reading checks the kind of the file by name and again on the
 * open descriptor before a QFile takes it over. Failures pass through fail(), mostly with a text
 * built from errno, so errno has to be read before another system call can change it. The text
 * helpers at the end test by a round trip through the code page whether a text can be stored, and
 * name the character that cannot.
 */
#include "model/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The encoder and the decoder have to use the same code page, because FirstUnwritableCharacter
// compares a text with its own round trip.
constexpr const char *kCodePage = "windows-1252";
// Links after links: as many as the system itself follows.
constexpr int kMaxLinkHops = 40;

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

// An empty result means a regular file, and callers rely on that. The words carry their German
// article because NonRegularReason puts them into a sentence unchanged.
QString kindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QStringLiteral("ein Ordner");
    if (S_ISFIFO(mode))
        return QStringLiteral("eine benannte Pipe (FIFO)");
    if (S_ISSOCK(mode))
        return QStringLiteral("ein Socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("ein Gerät");
    return QStringLiteral("ein besonderer Eintrag des Systems");
}

// The name a write goes to: links followed to their end, also a link to a file not yet there.
// False with errno set when a link cannot be read or the chain does not end.
bool resolveLinks(const QString &path, QString &target)
{
    // Made absolute first, so that the later steps do not depend on the working directory.
    target = QFileInfo(path).absoluteFilePath();
    // Each turn looks at one name: a link to a link to a file takes three turns. A circle of links
    // uses up the turns and ends in ELOOP.
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st;
        // ENOENT is a success here: nothing stands under the name yet, and target is where the new
        // file goes. A missing folder passes too and shows when the temporary file is opened.
        if (::lstat(nativePath(target).constData(), &st) != 0)
            return errno == ENOENT;
        if (!S_ISLNK(st.st_mode))
            return true;
        const QString next = QFile::symLinkTarget(target);
        if (next.isEmpty()) {
            // Set by hand, because the caller builds its message from errno and Qt reports the
            // unreadable link just as an empty string.
            errno = EINVAL;
            return false;
        }
        target = QDir::cleanPath(next);
    }
    errno = ELOOP;
    return false;
}

// Returns false in each case, so that a bool function can store the reason and leave in one
// statement. A null reason is allowed.
bool fail(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
    return false;
}

// write() may take fewer bytes than asked: if 4096 of 10000 are taken, the next call starts at
// offset 4096 with 5904 left. An interrupted call is repeated at the same offset, and empty input
// succeeds without a call.
bool writeAll(int fd, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A call that writes nothing sets no errno, so the caller would otherwise report a
            // stale one.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        written += n;
    }
    return true;
}

} // namespace

// Any failure of stat, not just a missing file, gives the default stamp with exists false, and two
// such stamps compare equal.
FileStamp StampOfFile(const QString &path)
{
    FileStamp stamp;
    struct stat st;
    if (::stat(nativePath(path).constData(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = quint64(st.st_dev);
    stamp.inode = quint64(st.st_ino);
    stamp.size = qint64(st.st_size);
    // Widened to 64 bits before multiplying, as nanoseconds since 1970 do not fit into 32 bits.
    // 1.5 seconds become 1500000000.
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    // The change time also moves when permissions change or the modification time is set back, so
    // it shows changes that the modification time alone would miss.
    stamp.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return stamp;
}

// Empty also when stat fails for another reason, such as a folder without access, so an empty
// result does not prove that the file can be read.
QString NonRegularKind(const QString &path)
{
    struct stat st;
    if (::stat(nativePath(path).constData(), &st) != 0)
        return {};
    return kindOfMode(st.st_mode);
}

bool IsNonRegularFile(const QString &path)
{
    return !NonRegularKind(path).isEmpty();
}

QString NonRegularReason(const QString &kind)
{
    return QStringLiteral("Dort steht keine gewöhnliche Datei, sondern %1.").arg(kind);
}

// The writing flag matters where one errno means different things: on writing, ENOENT can only
// mean the folder, since the file itself would be created.
QString SystemErrorReason(int error, bool writing)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei.");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("Ihr Speicherplatz-Kontingent (Quota) auf dem Datenträger ist erschöpft.");
#endif
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case EACCES:
    case EPERM:
        return writing ? QStringLiteral("Keine Berechtigung, die Datei in diesem Ordner zu schreiben.")
                       : QStringLiteral("Keine Berechtigung, die Datei zu lesen.");
    case ENOENT:
        return writing ? QStringLiteral("Der Ordner existiert nicht.")
                       : QStringLiteral("Die Datei oder ihr Ordner existiert nicht.");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfades ist kein Ordner.");
    case EISDIR:
        return NonRegularReason(QStringLiteral("ein Ordner"));
    case EFBIG:
        return QStringLiteral("Die Datei würde größer, als der Datenträger oder das System erlaubt.");
    case ENAMETOOLONG:
        return QStringLiteral("Der Dateiname ist zu lang.");
    case ELOOP:
        return QStringLiteral("Zu viele symbolische Verknüpfungen hintereinander.");
    case EIO:
        return QStringLiteral("Beim Zugriff auf den Datenträger ist ein Ein-/Ausgabefehler aufgetreten.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Es sind zu viele Dateien gleichzeitig geöffnet.");
    default:
        return QStringLiteral("Systemfehler %1 (%2).")
            .arg(error)
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

bool WriteFileSafely(const QString &path, const QByteArray &bytes, QString *reason)
{
    QString target;
    // Without this step the rename below would replace the link itself and leave the file it
    // points to unchanged.
    if (!resolveLinks(path, target))
        return fail(reason, SystemErrorReason(errno));
    const QByteArray native = nativePath(target);
    struct stat old;
    const bool exists = ::lstat(native.constData(), &old) == 0;
    // Writing into a FIFO or a device would block or scatter the file, and renaming over one
    // would put a file in the place of, say, /dev/zero.
    if (exists && !S_ISREG(old.st_mode))
        return fail(reason, NonRegularReason(kindOfMode(old.st_mode)));

    const QFileInfo info(target);
    // The temporary file goes into the target's own folder because rename() does not work across
    // file systems.
    const QString folder = info.absolutePath();
    int fd = -1;
    QByteArray temporary;
    // O_EXCL refuses a name that is taken, and only that failure leads to another random number.
    // The number is padded to eight hex digits, as in ".a.txt.0000beef.tmp".
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = nativePath(
            QDir(folder).filePath(QStringLiteral(".%1.%2.tmp")
                                      .arg(info.fileName())
                                      .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))));
        // A new file gets the user's usual permissions (the umask applies), a replaced one keeps its own.
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return fail(reason, SystemErrorReason(errno));
    }
    if (fd < 0)
        return fail(reason, SystemErrorReason(EEXIST));
    // The error comes in as an argument, so errno is read before close() and unlink() can change
    // it. fd is captured by reference: once it is -1 the descriptor is not closed a second time.
    const auto abandon = [&](int error) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.constData());
        return fail(reason, SystemErrorReason(error));
    };
    // The temporary file starts with 0600, so nobody else can read the contents before the old
    // permissions are copied. Where the system refuses this with EPERM, the write goes on with the
    // mode it has.
    if (exists && ::fchmod(fd, old.st_mode & 07777) != 0 && errno != EPERM)
        return abandon(errno);
    // Every byte checked, then on the disk before the name is given to it: a full disk or a
    // file-size limit shows here, not later as a cut file.
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0)
        return abandon(errno);
    // Some file systems report a failed write only on close. The descriptor is given up even then,
    // so fd is cleared before abandon can run.
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return abandon(errno);
    // Looked at again right before the rename: something else may have been put there meanwhile.
    struct stat now;
    if (::lstat(native.constData(), &now) == 0 && !S_ISREG(now.st_mode)) {
        ::unlink(temporary.constData());
        return fail(reason, NonRegularReason(kindOfMode(now.st_mode)));
    }
    // The rename swaps the name in one step: another program sees either the whole old file or the
    // whole new one.
    if (::rename(temporary.constData(), native.constData()) != 0)
        return abandon(errno);
    return true;
}

bool OpenRegularFile(const QString &path, QFile &file, QString *reason)
{
    const QByteArray native = nativePath(path);
    struct stat st;
    // Looked at before opening, because merely opening a device can already have an effect.
    if (::stat(native.constData(), &st) != 0)
        return fail(reason, SystemErrorReason(errno, false));
    if (!S_ISREG(st.st_mode))
        return fail(reason, NonRegularReason(kindOfMode(st.st_mode)));
    // Non-blocking: a FIFO put under the name after the look above opens at once and is refused.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fail(reason, SystemErrorReason(errno, false));
    // Asks the open descriptor, not the name, so what is checked here is exactly what will be
    // read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const QString kind = kindOfMode(st.st_mode);
        ::close(fd);
        // The kind can be empty when fstat itself failed and st still holds the regular mode of
        // the first look; the general wording then fills the sentence.
        return fail(
            reason,
            NonRegularReason(kind.isEmpty() ? QStringLiteral("ein besonderer Eintrag des Systems") : kind));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // From a successful open on, the QFile owns the descriptor and closes it. Until then it
    // belongs to this function, which closes it on failure.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(reason, SystemErrorReason(EIO, false));
    }
    return true;
}

std::optional<QByteArray> ReadRegularFile(const QString &path, qint64 maxBytes, QString *reason,
                                          bool *tooLarge)
{
    if (tooLarge)
        *tooLarge = false;
    QFile file;
    if (!OpenRegularFile(path, file, reason))
        return std::nullopt;
    // A first check by size saves reading a file that is too large anyway; the check after reading
    // catches one that grew. With a limit of 100, 101 bytes are asked for, and getting 101 means
    // refusal.
    if (file.size() > maxBytes) {
        if (tooLarge)
            *tooLarge = true;
        fail(reason, QStringLiteral("Die Datei ist zu groß."));
        return std::nullopt;
    }
    // At most one byte more than allowed: a file that grows meanwhile is not read without end.
    QByteArray bytes = file.read(maxBytes + 1);
    // read() gives an empty array for an error as well as for an empty file, so the error state
    // decides. An empty file is a valid result, not nullopt.
    if (file.error() != QFileDevice::NoError) {
        fail(reason, SystemErrorReason(EIO, false));
        return std::nullopt;
    }
    if (bytes.size() > maxBytes) {
        if (tooLarge)
            *tooLarge = true;
        fail(reason, QStringLiteral("Die Datei ist zu groß."));
        return std::nullopt;
    }
    return bytes;
}

std::optional<QString> FirstUnwritableCharacter(const QString &text, bool plainLine)
{
    const auto lineBreakOrControl = [plainLine](QChar c) {
        return plainLine && c.unicode() < 0x20 && c != QLatin1Char('\t');
    };
    if (std::none_of(text.cbegin(), text.cend(), lineBreakOrControl)) {
        QStringEncoder encode(kCodePage);
        QStringDecoder decode(kCodePage);
        const QByteArray encoded = encode(text);
        // The comparison also catches a character that the encoder replaces by a similar one
        // without reporting an error.
        if (!encode.hasError() && QString(decode(encoded)) == text)
            return std::nullopt;
    }
    // Found character by character only when the whole text does not go.
    QStringEncoder encode(kCodePage);
    QStringDecoder decode(kCodePage);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the basic plane is a pair of UTF-16 units, named as one.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        const QByteArray encoded = encode(character);
        if (lineBreakOrControl(text.at(i)) || encode.hasError() || QString(decode(encoded)) != character)
            return character;
        // The loop adds one itself, so a surrogate pair moves on by two units in all.
        i += length - 1;
    }
    return std::nullopt;
}

QString CharacterDescription(const QString &character)
{
    if (character == QLatin1String("\r") || character == QLatin1String("\n"))
        return QStringLiteral("einen Zeilenumbruch");
    // A surrogate pair becomes one code point here. An empty string gives 0 and is described as a
    // control character.
    const char32_t code = character.toUcs4().value(0);
    // At least four digits: a tab gives U+0009, while a character outside the basic plane keeps
    // its five or six.
    const QString number = QStringLiteral("U+%1").arg(quint32(code), 4, 16, QLatin1Char('0')).toUpper();
    if (code < 0x20 || (code >= 0x7f && code < 0xa0))
        return QStringLiteral("das Steuerzeichen %1").arg(number);
    return QStringLiteral("das Zeichen \"%1\" (%2)").arg(character, number);
}
