// What every writer of the trainer does with a name that is no regular file: a FIFO, a device,
// a socket or a folder (also behind a link) is refused and left as it was, while a link to a
// regular file is written where it points. And the reasons of failed writes in German.
#include "library/FileAccess.h"
#include "library/QuestionLibrary.h"
#include "quiz/TrainerSettings.h"
#include "ShortWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// The writers of the program are brought to one shape, a path in and success or a reason out, so
// that the same loops can run them all. makeNode puts something other than a regular file in their
// way, typeOf and strayFiles then show whether the folder was left as it was. The later tests look
// at CheckWriteTarget itself, whose refusal text WriteFileSafely passes on, and at the German
// reasons for failed writes. Each test works in its own temporary folder.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed ASSERT leaves only this helper, and the calling test goes on. It also requires the
    // helper to return void.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

mode_t typeOf(const QString &path)
{
    struct stat info
    {
    };
    // lstat looks at the name itself, so a link shows as a link. A missing name gives 0, which is
    // none of the types.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

// The names in `folder` that are neither `kept` nor the writer's own (a temporary file left
// behind would show here).
QStringList strayFiles(const QString &folder, const QStringList &kept)
{
    // Without Hidden and System the listing would leave out dot files, FIFOs, sockets and links
    // that lead nowhere.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                               | QDir::NoDotAndDotDot);
    for (const QString &name : kept)
        names.removeAll(name);
    return names;
}

// One writer of the program, pointed at `path`; true when it reported success, and the text it
// said otherwise.
struct Writer
{
    const char *name;
    // The reason pointer must not be null, as several of the writers assign through it without
    // asking.
    std::function<bool(const QString &path, QString *reason)> write;
};

// Valid contents to start from, so that "append" has a library to add to. Each writer's result
// differs from it.
const QByteArray kLibrary = "#Alt\r\nalt_old\r\n";

std::vector<Writer> writers()
{
    return {
        {"export",
         [](const QString &path, QString *reason) {
             return WriteFileSafely(path, "#Englisch\r\ncar\tAuto\r\n", reason);
         }},
        {"settings",
         [](const QString &path, QString *reason) {
             // The settings file is always "fragolo.set" in its folder.
             TrainerEnvironment environment;
             // Only the folder of the path is used here, so the caller has to pass a path that
             // ends in "fragolo.set" or it will check a file that was not written.
             environment.programDirectory = QFileInfo(path).absolutePath();
             return SaveSettings(TrainerSettings::defaults(), environment, reason);
         }},
        {"new library",
         [](const QString &path, QString *reason) {
             const LibraryWrite written = CreateLibraryFile(path, QStringLiteral("Englisch"),
                                                            QStringLiteral("car"), QStringLiteral("Auto"));
             *reason = written.text;
             return bool(written);
         }},
        {"imported library",
         [](const QString &path, QString *reason) {
             // The same function with a list of records in place of one question and answer.
             const LibraryWrite written = CreateLibraryFile(
                 path, QStringLiteral("Englisch"),
                 QList<LibraryRecordText>{{QStringLiteral("car"), QStringLiteral("Auto")}});
             *reason = written.text;
             return bool(written);
         }},
        {"append",
         [](const QString &path, QString *reason) {
             const LibraryWrite written = AppendRecord(path, QStringLiteral("tree"), QStringLiteral("Baum"));
             *reason = written.text;
             return bool(written);
         }},
    };
}

// How a hostile name is made in the folder: directly or through a link.
enum class Node { Fifo, CharDevice, Socket, Folder };

bool makeNode(Node node, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (node) {
    case Node::Fifo:
        return ::mkfifo(name.constData(), 0666) == 0;
    case Node::CharDevice:
        return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 5)) == 0; // as /dev/zero
    case Node::Folder:
        return QDir().mkdir(path);
    case Node::Socket: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The name must be shorter than sun_path, so that at least one zero byte of the cleared
        // structure remains behind it as its end.
        if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        // bind creates the name in the file system, and it stays there after the descriptor is
        // closed.
        const bool made = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        ::close(fd);
        return made;
    }
    }
    return false;
}

// `type` is what typeOf must still report after the attempt, and `kind` is the German wording that
// the refusal has to contain.
struct NodeCase
{
    const char *name;
    Node node;
    mode_t type;
    const char *kind;
};

const NodeCase kNodes[] = {
    {"FIFO", Node::Fifo, S_IFIFO, "eine Pipe (FIFO)"},
    {"character device", Node::CharDevice, S_IFCHR, "ein Gerät"},
    {"socket", Node::Socket, S_IFSOCK, "ein Socket"},
    {"folder", Node::Folder, S_IFDIR, "ein Ordner"},
};
} // namespace

TEST(WriteTargets, EveryWriterRefusesWhatIsNoRegularFileAndLeavesItAsItWas)
{
    // Five writers, four nodes and two ways to reach them make 40 combinations, or 30 without the
    // device nodes.
    for (const Writer &writer : writers()) {
        for (const NodeCase &node : kNodes) {
            for (const bool throughLink : {false, true}) {
                SCOPED_TRACE(std::string(writer.name) + ", " + node.name
                             + (throughLink ? " behind a link" : ""));
                if (node.node == Node::CharDevice && ::geteuid() != 0) {
                    // Only the superuser makes device nodes; the FIFO cases still run.
                    continue;
                }
                // A new folder for each combination, so that nothing left by one writer is blamed
                // on the next.
                QTemporaryDir dir;
                // The settings writer names its file itself.
                const QString name = std::string(writer.name) == "settings" ? QStringLiteral("fragolo.set")
                                                                            : QStringLiteral("ziel.bib");
                const QString path = dir.filePath(name);
                // Behind a link the node gets its own name and `path` becomes the link. Otherwise
                // the node lies at `path` itself.
                const QString nodePath = throughLink ? dir.filePath(QStringLiteral("knoten")) : path;
                ASSERT_TRUE(makeNode(node.node, nodePath)) << std::strerror(errno);
                if (throughLink) {
                    // The target is relative, so it is resolved from the folder the link lies in.
                    ASSERT_TRUE(QFile::link(QStringLiteral("knoten"), path));
                }

                QString reason;
                // The check has to come before the opening: opening a FIFO for writing normally
                // waits until somebody reads from it, and the test would hang here.
                EXPECT_FALSE(writer.write(path, &reason));
                // Only the common part is compared, because behind a link the sentence begins with
                // the link and its target.
                EXPECT_TRUE(reason.contains(QStringLiteral("keine gewöhnliche Datei, sondern ")
                                            + QString::fromUtf8(node.kind)))
                    << reason.toStdString();
                EXPECT_EQ(typeOf(nodePath), node.type);
                if (throughLink) {
                    EXPECT_EQ(typeOf(path), mode_t(S_IFLNK));
                }
                // What the test made itself is expected, so whatever else is listed was left by
                // the writer.
                QStringList kept{name};
                if (throughLink)
                    kept << QStringLiteral("knoten");
                EXPECT_EQ(strayFiles(dir.path(), kept), QStringList());
            }
        }
    }
}

TEST(WriteTargets, ALinkToARegularFileIsWrittenWhereItPoints)
{
    for (const Writer &writer : writers()) {
        SCOPED_TRACE(writer.name);
        QTemporaryDir dir;
        // The target lies in a different folder from the link, so a writer that worked on the
        // link's own name would be noticed.
        QDir().mkdir(dir.filePath(QStringLiteral("daten")));
        const QString name = std::string(writer.name) == "settings" ? QStringLiteral("fragolo.set")
                                                                    : QStringLiteral("ziel.bib");
        const QString real = dir.filePath(QStringLiteral("daten/echt.bib"));
        writeAll(real, kLibrary);
        ASSERT_TRUE(QFile::link(QStringLiteral("daten/echt.bib"), dir.filePath(name)));
        QString reason;
        EXPECT_TRUE(writer.write(dir.filePath(name), &reason)) << reason.toStdString();
        // A successful write alone would not show this: the link could have been replaced by a
        // regular file of the same name.
        EXPECT_EQ(typeOf(dir.filePath(name)), mode_t(S_IFLNK));
        EXPECT_NE(readAll(real), kLibrary);
        // A temporary file left beside the real target would turn up in this folder.
        EXPECT_EQ(strayFiles(dir.filePath(QStringLiteral("daten")), {QStringLiteral("echt.bib")}),
                  QStringList());
    }
}

TEST(WriteTargets, TheCheckFollowsLinksAndNamesTheTarget)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("rohr"));
    ASSERT_TRUE(makeNode(Node::Fifo, fifo));
    ASSERT_TRUE(QFile::link(QStringLiteral("rohr"), dir.filePath(QStringLiteral("a"))));
    // "b" leads to "a" and "a" to "rohr", the first by an absolute target and the second by a
    // relative one. Both forms have to be followed.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("a")), dir.filePath(QStringLiteral("b"))));
    const WriteTarget chained = CheckWriteTarget(dir.filePath(QStringLiteral("b")));
    EXPECT_FALSE(chained);
    EXPECT_EQ(chained.path, fifo);
    // The message names the path that was asked for and the end of the chain. The link between
    // them is left out.
    EXPECT_EQ(chained.refusal,
              QStringLiteral("%1 verweist auf %2, und das ist keine gewöhnliche Datei, sondern eine "
                             "Pipe (FIFO): dorthin wird nicht geschrieben !")
                  .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("b"))),
                       QDir::toNativeSeparators(fifo)));

    // Nothing there yet, also behind a link: the write creates it where the link points.
    ASSERT_TRUE(QFile::link(QStringLiteral("neu.db"), dir.filePath(QStringLiteral("lernstand.db"))));
    const WriteTarget fresh = CheckWriteTarget(dir.filePath(QStringLiteral("lernstand.db")));
    EXPECT_TRUE(fresh);
    // A target that does not exist yet is accepted, so callers tell a new file from an old one by
    // `exists` and not by the result as a whole.
    EXPECT_FALSE(fresh.exists);
    EXPECT_EQ(fresh.path, dir.filePath(QStringLiteral("neu.db")));

    // Links in a circle lead nowhere.
    ASSERT_TRUE(QFile::link(QStringLiteral("kreis2"), dir.filePath(QStringLiteral("kreis1"))));
    // The first link could be made while its target was still missing. This second one closes the
    // circle, which has no end that could be written.
    ASSERT_TRUE(QFile::link(QStringLiteral("kreis1"), dir.filePath(QStringLiteral("kreis2"))));
    const WriteTarget circle = CheckWriteTarget(dir.filePath(QStringLiteral("kreis1")));
    EXPECT_FALSE(circle);
    EXPECT_EQ(circle.refusal,
              QStringLiteral("Die Verknüpfung %1 führt zu keiner Datei: dorthin wird nicht geschrieben !")
                  .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("kreis1")))));
    QString reason;
    // The write gives the same reason as the check, word for word.
    EXPECT_FALSE(WriteFileSafely(dir.filePath(QStringLiteral("kreis1")), "x", &reason));
    EXPECT_EQ(reason, circle.refusal);
}

TEST(SystemReasons, TheCommonFailuresAreSaidInGerman)
{
    // EACCES and EPERM share one text. ENOENT speaks of the folder, because a write creates a
    // missing file itself and fails this way when the folder is not there.
    const struct
    {
        int error;
        const char *text;
    } cases[] = {
        {ENOSPC, "Auf dem Datenträger ist kein Platz mehr frei."},
        {EDQUOT, "Der zugeteilte Speicherplatz (Quota) ist aufgebraucht."},
        {EROFS, "Das Dateisystem ist schreibgeschützt."},
        {EACCES, "Keine Berechtigung für diese Datei oder diesen Ordner."},
        {EPERM, "Keine Berechtigung für diese Datei oder diesen Ordner."},
        {ENOENT, "Der Ordner existiert nicht."},
        {EFBIG, "Die Datei wird größer, als hier erlaubt ist."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SystemErrorText(c.error), QString::fromUtf8(c.text)) << c.error;
    // Anything rarer keeps the system's words, with the number to look it up.
    EXPECT_TRUE(SystemErrorText(EXDEV).endsWith(QStringLiteral(" (Fehler %1)").arg(EXDEV)));
}

TEST(SystemReasons, AFailedWriteSaysWhyInGerman)
{
    QTemporaryDir dir;
    QString reason;
    // The missing folder is not created on the way.
    EXPECT_FALSE(WriteFileSafely(dir.filePath(QStringLiteral("fehlt/export.txt")), "x", &reason));
    EXPECT_EQ(reason, QStringLiteral("Der Ordner existiert nicht."));

    // A file-size limit as on a full disk: the write stops part-way and says so.
    const QString path = dir.filePath(QStringLiteral("gross.txt"));
    writeAll(path, "alt");
    // The limit holds for a whole process, so it is set in a child and cannot disturb the other
    // tests. The child returns 0 for the expected failure, 1 for any other outcome and 2 if the
    // limit could not be set.
    const int result = runInChild([&] {
        if (!limitFileSize(4))
            return 2;
        QString childReason;
        // 100 bytes against a limit of 4: the write can begin but not finish.
        const bool saved = WriteFileSafely(path, QByteArray(100, 'x'), &childReason);
        return !saved && childReason == QStringLiteral("Die Datei wird größer, als hier erlaubt ist.") ? 0
                                                                                                       : 1;
    });
    EXPECT_EQ(result, 0);
    // The old contents are still complete, so the failed write did not cut the file short, and the
    // next check shows that no partial file stayed behind.
    EXPECT_EQ(readAll(path), QByteArray("alt"));
    EXPECT_EQ(strayFiles(dir.path(), {QStringLiteral("gross.txt")}), QStringList());

    if (::geteuid() != 0) {
        // Folder permissions do not bind the superuser.
        const QString locked = dir.filePath(QStringLiteral("gesperrt"));
        QDir().mkdir(locked);
        // Read and execute still allow looking into the folder, but no new entry can be made
        // without the write permission.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_FALSE(WriteFileSafely(locked + QStringLiteral("/a.txt"), "x", &reason));
        EXPECT_EQ(reason, QStringLiteral("Keine Berechtigung für diese Datei oder diesen Ordner."));
        // Gives the permission back before the temporary folder is cleared away, as files in a
        // folder without it could not be deleted.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST(SystemReasons, AReplacedFileKeepsItsPermissions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("privat.bib"));
    writeAll(path, kLibrary);
    // Only the owner may read and write. A replacement created as a new file would get the default
    // permissions unless the writer carried these over.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(WriteFileSafely(path, "neu"));
    EXPECT_EQ(readAll(path), QByteArray("neu"));
    // Qt reports the owner's rights a second time as those of the current user, who owns the file
    // here. The four flags therefore stand for owner read and write, with nothing for group or
    // others.
    EXPECT_EQ(QFile::permissions(path),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}
