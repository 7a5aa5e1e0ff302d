#include "library/FileAccess.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

void setReason(QString *errorText, const QString &reason)
{
    if (errorText)
        *errorText = reason;
}

// Enough for any sensible chain of links; a longer one is taken for a loop.
constexpr int kMostLinks = 40;

#ifdef Q_OS_UNIX
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("ein Ordner");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("ein Gerät");
    if (S_ISFIFO(mode))
        return QStringLiteral("eine Pipe (FIFO)");
    if (S_ISSOCK(mode))
        return QStringLiteral("ein Socket");
    return QStringLiteral("etwas anderes");
}
#endif

QString notRegularText(const QString &given, const QString &target, const QString &kind)
{
    if (target == given)
        return QStringLiteral("%1 ist keine gewöhnliche Datei, sondern %2: dorthin wird nicht geschrieben !")
            .arg(shownPath(given), kind);
    return QStringLiteral(
               "%1 verweist auf %2, und das ist keine gewöhnliche Datei, sondern %3: dorthin wird nicht "
               "geschrieben !")
        .arg(shownPath(given), shownPath(target), kind);
}
} // namespace

bool OpenRegularFile(QFile &file)
{
#ifdef Q_OS_UNIX
    // O_NONBLOCK keeps open() from waiting on a FIFO; fstat then decides on what was opened, so
    // nothing can be swapped in between a check and the open.
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    if (!QFileInfo(file.fileName()).isFile())
        return false;
    return file.open(QIODevice::ReadOnly);
#endif
}

QString SystemErrorText(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei.");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("Der zugeteilte Speicherplatz (Quota) ist aufgebraucht.");
#endif
    case EROFS:
        return QStringLiteral("Das Dateisystem ist schreibgeschützt.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Keine Berechtigung für diese Datei oder diesen Ordner.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Der Ordner existiert nicht.");
    case EFBIG:
        return QStringLiteral("Die Datei wird größer, als hier erlaubt ist.");
    case EIO:
        return QStringLiteral("Beim Schreiben auf den Datenträger trat ein Ein-/Ausgabefehler auf.");
    default:
        return QStringLiteral("%1 (Fehler %2)").arg(QString::fromLocal8Bit(std::strerror(error))).arg(error);
    }
}

WriteTarget CheckWriteTarget(const QString &path)
{
    WriteTarget target;
    target.path = QFileInfo(path).absoluteFilePath();
#ifdef Q_OS_UNIX
    for (int links = 0;; ++links) {
        struct stat info
        {
        };
        if (::lstat(QFile::encodeName(target.path).constData(), &info) != 0) {
            const int error = errno;
            // Nothing there yet (or a link that names nothing yet): the write creates it; a
            // missing folder is said by the write itself.
            if (error != ENOENT)
                target.refusal = shownPath(path) + QStringLiteral(":\n") + SystemErrorText(error);
            return target;
        }
        if (S_ISREG(info.st_mode)) {
            target.exists = true;
            return target;
        }
        if (!S_ISLNK(info.st_mode)) {
            target.exists = true;
            target.refusal = notRegularText(QFileInfo(path).absoluteFilePath(), target.path,
                                            kindOf(info.st_mode));
            return target;
        }
        if (links == kMostLinks) {
            target.refusal = QStringLiteral(
                                 "Die Verknüpfung %1 führt zu keiner Datei: dorthin wird nicht geschrieben !")
                                 .arg(shownPath(path));
            return target;
        }
        // A relative link counts from the folder it lies in.
        const QFileInfo link(target.path);
        const QByteArray raw = QFile::encodeName(link.absoluteFilePath());
        char buffer[4096];
        const ssize_t length = ::readlink(raw.constData(), buffer, sizeof buffer - 1);
        if (length < 0) {
            target.refusal = shownPath(path) + QStringLiteral(":\n") + SystemErrorText(errno);
            return target;
        }
        const QString named = QFile::decodeName(QByteArray(buffer, length));
        // Left uncleaned: ".." after a linked folder is for the system to resolve, not the text.
        target.path = QDir(link.absolutePath()).absoluteFilePath(named);
    }
#else
    const QFileInfo info(path);
    target.exists = info.exists();
    if (info.isSymLink())
        target.path = info.symLinkTarget();
    if (target.exists && !QFileInfo(target.path).isFile())
        target.refusal = notRegularText(QFileInfo(path).absoluteFilePath(), target.path,
                                        QStringLiteral("keine Datei"));
    return target;
#endif
}

#ifdef Q_OS_UNIX
namespace {
// The temporary file beside the target: created anew (never opened through a link), with the
// permissions a new file gets; the caller then gives it those of the file it replaces.
int createTemporary(const QString &target, QByteArray &name)
{
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = QFile::encodeName(
            info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.')
            + QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".tmp"));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}
} // namespace
#endif

bool WriteFileSafely(const QString &path, const QByteArray &bytes, QString *errorText)
{
    const WriteTarget target = CheckWriteTarget(path);
    if (!target) {
        setReason(errorText, target.refusal);
        return false;
    }
#ifdef Q_OS_UNIX
    const QByteArray finalName = QFile::encodeName(target.path);
    struct stat old
    {
    };
    const bool replacing = ::stat(finalName.constData(), &old) == 0;
    // A file the user made read-only stays as it is, as an editor would keep it.
    if (replacing && ::access(finalName.constData(), W_OK) != 0) {
        setReason(errorText, SystemErrorText(errno));
        return false;
    }
    QByteArray temporary;
    const int fd = createTemporary(target.path, temporary);
    if (fd < 0) {
        setReason(errorText, SystemErrorText(errno));
        return false;
    }
    const auto fail = [&](int error) {
        ::unlink(temporary.constData());
        setReason(errorText, SystemErrorText(error));
        return false;
    };
    if (replacing)
        ::fchmod(fd, old.st_mode & 07777);
    // Every byte on the disk before the rename: a full disk or a file-size limit shows here, and
    // not after the old file is gone.
    if (!writeAll(fd, bytes) || (::fsync(fd) != 0 && errno != EINVAL)) {
        const int error = errno;
        ::close(fd);
        return fail(error);
    }
    if (::close(fd) != 0)
        return fail(errno);
    // What was checked may have been swapped meanwhile: a rename never replaces anything but a
    // regular file.
    const WriteTarget now = CheckWriteTarget(target.path);
    if (!now) {
        ::unlink(temporary.constData());
        setReason(errorText, now.refusal);
        return false;
    }
    if (::rename(temporary.constData(), finalName.constData()) != 0)
        return fail(errno);
    const QByteArray folder = QFile::encodeName(QFileInfo(target.path).absolutePath());
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
#else
    // Unbuffered: QSaveFile::commit() can report success although flushing its buffer failed
    // (full disk, file-size limit), and would then rename a truncated file over the good one.
    QSaveFile file(target.path);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (ok)
        ok = file.write(bytes) == bytes.size() && file.flush() && file.error() == QFileDevice::NoError;
    if (!ok) {
        setReason(errorText, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        setReason(errorText, file.errorString());
        return false;
    }
    return true;
#endif
}
