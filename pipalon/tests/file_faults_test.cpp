// The calculator's files under hostile conditions: every writer refuses a device, a FIFO, a socket
// or a folder in the file's place (also behind a link) and writes a link to a regular file where it
// points; failures give German reasons; huge and binary files are given up at once; the recent
// list is read and written without QSettings, in the file and format it always had.
#include "curves/PumpCurve.h"
#include "media/MediaDatabase.h"
#include "model/ProjectFile.h"
#include "model/RecentProjects.h"
#include "model/SafeFile.h"
#include "support/ShortWrite.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

ProjectData oneColumn()
{
    ProjectData data;
    data.columns << QStringList(ProjectData::RowsPerColumn, QStringLiteral("x"));
    return data;
}

// One writer of the program: false and the message when it refused.
struct Writer
{
    const char *name;
    std::function<bool(const QString &path, QString &message)> write;
};

QList<Writer> writers()
{
    return {
        {"project",
         [](const QString &path, QString &message) { return WriteProjectFile(path, oneColumn(), message); }},
        {"BENU.DAT",
         [](const QString &path, QString &message) {
             UserMedium medium;
             medium.name = QStringLiteral("Sole");
             return WriteUserMedia(path, {medium}, &message);
         }},
        {"pump file",
         [](const QString &path, QString &message) {
             return WritePumpFile(path, {{0, 40}, {100, 30}, {200, 0}}, message);
         }},
        {"export",
         [](const QString &path, QString &message) {
             return WriteFileSafely(path, CurveCsvBytes({{1, 0.1}}, std::nullopt), &message);
         }},
        {"recent list",
         [](const QString &path, QString &message) {
             SetRecentProjectsFolder(QFileInfo(path).absolutePath() + QStringLiteral("/config"));
             QDir().mkpath(QFileInfo(RecentProjectsFile()).absolutePath());
             QFile::remove(RecentProjectsFile());
             if (!QFile::link(path, RecentProjectsFile()))
                 return true; // reported as a failure of the test
             const bool stored = StoreRecentProjects({QStringLiteral("/p/a.PIP")}, &message);
             QFile::remove(RecentProjectsFile());
             SetRecentProjectsFolder(QString());
             return stored;
         }},
    };
}

// Things that must never be replaced by a file: made in the folder, named by what they are.
struct Node
{
    const char *name;
    std::function<bool(const QString &path)> make;
    QString reason;
    bool rootOnly;
};

QList<Node> nodes()
{
    return {
        {"FIFO", [](const QString &p) { return mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
         QStringLiteral("eine benannte Pipe (FIFO)"), false},
        {"character device",
         [](const QString &p) {
             return mknod(QFile::encodeName(p).constData(), S_IFCHR | 0600, makedev(1, 5)) == 0;
         },
         QStringLiteral("ein Gerät"), true},
        {"folder", [](const QString &p) { return QDir().mkdir(p); }, QStringLiteral("ein Ordner"), false},
        {"socket",
         [](const QString &p) {
             const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             const QByteArray native = QFile::encodeName(p);
             if (fd < 0 || size_t(native.size()) >= sizeof(address.sun_path))
                 return false;
             std::copy(native.cbegin(), native.cend(), address.sun_path);
             const bool bound = bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
             close(fd);
             return bound;
         },
         QStringLiteral("ein Socket"), false},
    };
}

mode_t typeOf(const QString &path)
{
    struct stat st;
    return lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

} // namespace

// A device, FIFO, socket or folder, named directly or behind a link, stays what it is, and the
// writer says why it did not write.
TEST(WritersRefuse, NonRegularTargetsDirectlyAndBehindLinks)
{
    for (const Node &node : nodes()) {
        if (node.rootOnly && geteuid() != 0) {
            std::cout << "skipped without root: " << node.name << "\n";
            continue;
        }
        for (const Writer &writer : writers()) {
            for (const bool behindLink : {false, true}) {
                SCOPED_TRACE(std::string(node.name) + " / " + writer.name + (behindLink ? " / link" : ""));
                QTemporaryDir dir;
                ASSERT_TRUE(dir.isValid());
                const QString target = dir.filePath(QStringLiteral("ziel"));
                ASSERT_TRUE(node.make(target));
                const mode_t type = typeOf(target);
                QString path = target;
                if (behindLink) {
                    path = dir.filePath(QStringLiteral("verknuepfung"));
                    ASSERT_TRUE(QFile::link(target, path));
                }
                // The recent list goes through its own link to `path`.
                QString message;
                const int result = runInChild([&] { return writer.write(path, message) ? 1 : 0; });
                EXPECT_EQ(result, 0) << "1: written, -1: hung or crashed";
                EXPECT_FALSE(writer.write(path, message));
                const bool named = message.contains(
                                       QStringLiteral("Dort steht keine gewöhnliche Datei, sondern %1.")
                                           .arg(node.reason))
                                   || message.contains(QStringLiteral("ist keine gewöhnliche Datei"));
                EXPECT_TRUE(named) << message.toStdString();
                EXPECT_EQ(typeOf(target), type);
                if (behindLink) {
                    EXPECT_EQ(typeOf(path), mode_t(S_IFLNK));
                }
                QDir(dir.path()).removeRecursively();
            }
        }
    }
}

// A link to a regular file is written where it points and stays a link.
TEST(WritersRefuse, LinkToRegularFileIsWrittenWhereItPoints)
{
    for (const Writer &writer : writers()) {
        if (QByteArray(writer.name) == "recent list")
            continue; // below, through its own file
        SCOPED_TRACE(writer.name);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("ziel"));
        const QString link = dir.filePath(QStringLiteral("verknuepfung"));
        put(target, "alt");
        ASSERT_TRUE(QFile::link(target, link));
        QString message;
        EXPECT_TRUE(writer.write(link, message)) << message.toStdString();
        EXPECT_EQ(typeOf(link), mode_t(S_IFLNK));
        EXPECT_NE(bytesOf(target), QByteArray("alt"));
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            (QStringList{QStringLiteral("verknuepfung"), QStringLiteral("ziel")}));
    }
    // A replaced file keeps its permissions.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.PIP"));
    put(path, "alt");
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0640), 0);
    EXPECT_TRUE(WriteFileSafely(path, "neu"));
    struct stat st;
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode_t(0640));
}

// The reasons of the common failures in German, whatever the system's language.
TEST(SystemReasons, CommonFailuresInGerman)
{
    const struct
    {
        int error;
        const char *text;
    } cases[] = {
        {ENOSPC, "Auf dem Datenträger ist kein Platz mehr frei."},
        {EROFS, "Der Datenträger ist schreibgeschützt."},
        {EACCES, "Keine Berechtigung, die Datei in diesem Ordner zu schreiben."},
        {EPERM, "Keine Berechtigung, die Datei in diesem Ordner zu schreiben."},
        {ENOENT, "Der Ordner existiert nicht."},
        {EDQUOT, "Ihr Speicherplatz-Kontingent (Quota) auf dem Datenträger ist erschöpft."},
        {EFBIG, "Die Datei würde größer, als der Datenträger oder das System erlaubt."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SystemErrorReason(c.error), QString::fromUtf8(c.text)) << c.error;
    EXPECT_EQ(SystemErrorReason(ENOENT, false), QStringLiteral("Die Datei oder ihr Ordner existiert nicht."));

    // Through the writers: a missing folder, and (as far as root is stopped) a folder without rights.
    QTemporaryDir dir;
    QString message;
    EXPECT_FALSE(WriteProjectFile(dir.filePath(QStringLiteral("fehlt/a.PIP")), oneColumn(), message));
    EXPECT_TRUE(message.contains(QStringLiteral("\nDer Ordner existiert nicht.\n"))) << message.toStdString();
    if (geteuid() != 0) {
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("zu")));
        ASSERT_EQ(chmod(QFile::encodeName(dir.filePath(QStringLiteral("zu"))).constData(), 0500), 0);
        EXPECT_FALSE(
            WritePumpFile(dir.filePath(QStringLiteral("zu/a.PKL")), {{0, 1}, {1, 1}, {2, 0}}, message));
        EXPECT_TRUE(message.contains(QStringLiteral("Keine Berechtigung"))) << message.toStdString();
    }
}

// A 2 GiB file of zeros (sparse, so the test costs nothing) is no project and no pump file: given up
// at the first byte or by its size, not read into memory; nor is a file of one endless line.
TEST(HugeFiles, ProjectFilesAreGivenUpAtOnce)
{
    QTemporaryDir dir;
    const QString zeros = dir.filePath(QStringLiteral("nullen.PIP"));
    {
        QFile file(zeros);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64(2) * 1024 * 1024 * 1024));
    }
    const QString notProject = QStringLiteral("Die Datei \"%1\" ist keine Projektdatei oder ist "
                                              "beschädigt.\nDas aktuelle Projekt bleibt unverändert.");
    // A child with 512 MiB of address space at most: reading the whole file would fail there. The
    // address sanitizer reserves far more for itself, so its build checks the refusals alone.
#if defined(__SANITIZE_ADDRESS__)
    constexpr bool limitMemory = false;
#else
    constexpr bool limitMemory = true;
#endif
    const rlimit memory{512u << 20, 512u << 20};
    const auto refusedInChild = [&](const QString &path) {
        return runInChild([&] {
            if (limitMemory)
                setrlimit(RLIMIT_AS, &memory);
            QString error;
            return !ReadProjectFile(path, error) && error == notProject.arg(path) ? 0 : 1;
        });
    };
    EXPECT_EQ(refusedInChild(zeros), 0);

    // Zeros within the limit: stopped at the first one.
    QByteArray start = QByteArray(100, 'a') + QByteArray(1024 * 1024, '\0');
    const QString small = dir.filePath(QStringLiteral("binaer.PIP"));
    put(small, start);
    EXPECT_EQ(refusedInChild(small), 0);

    // One line longer than any cell.
    const QString longLine = dir.filePath(QStringLiteral("zeile.PIP"));
    put(longLine, QByteArray(MaxProjectLineLength + 1, 'a'));
    EXPECT_EQ(refusedInChild(longLine), 0);
    EXPECT_FALSE(DecodeProject(QByteArray(MaxProjectLineLength + 1, 'a') + "\r\n"));
    // The longest cell still goes, there and back.
    ProjectData data = oneColumn();
    data.columns[0][6] = QString(MaxProjectLineLength, QLatin1Char('a'));
    QString error;
    const QString fits = dir.filePath(QStringLiteral("lang.PIP"));
    ASSERT_TRUE(WriteProjectFile(fits, data, error));
    EXPECT_TRUE(ReadProjectFile(fits, error));
    // A longer one is not written, as it could not be opened again.
    data.columns[0][6] += QLatin1Char('a');
    EXPECT_FALSE(WriteProjectFile(fits, data, error));
    EXPECT_EQ(error, QStringLiteral(
                         "Die Tabelle enthält in Spalte 1, Zeile 6 einen Text von mehr als 250000 Zeichen; "
                         "so lange Texte kann eine Projektdatei nicht aufnehmen.\nDas Projekt wurde nicht "
                         "gespeichert."));

    // The pump file beside it.
    QString pumpError;
    EXPECT_FALSE(ReadPumpFile(zeros, pumpError));
    EXPECT_TRUE(pumpError.endsWith(QStringLiteral("Die Datei ist zu groß."))) << pumpError.toStdString();
}

// BENU.DAT: 2 GiB of zeros would be 1.4 million empty records; reading stops after the most a
// database can have, and says so.
TEST(HugeFiles, MediaDatabaseStopsAtItsLimit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BENU.DAT"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64(2) * 1024 * 1024 * 1024));
    }
    const UserMediaLoad load = ReadUserMedia(path);
    EXPECT_EQ(load.status, UserMediaLoad::Status::TooLarge);
    EXPECT_EQ(load.media.size(), MaxUserMedia);
    EXPECT_EQ(UserMediaLoadProblem(load, QStringLiteral("BENU.DAT")),
              QStringLiteral(
                  "Die Datenbankdatei \"BENU.DAT\" enthält mehr als 10000 Datensätze, so viele kann keine "
                  "Datenbank dieses Programms haben.\nEs wurden die ersten 10000 Datensätze geladen. Wenn "
                  "Sie jetzt speichern, enthält die Datei nur noch diese Datensätze."));

    // Exactly the limit is a whole database; one more is not written.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(qint64(MaxUserMedia) * UserMediumSize));
    file.close();
    EXPECT_EQ(ReadUserMedia(path).status, UserMediaLoad::Status::Ok);
    QString reason;
    EXPECT_FALSE(WriteUserMedia(path, UserMediaList(MaxUserMedia + 1), &reason));
    EXPECT_EQ(reason, QStringLiteral("Die Datenbank kann höchstens 10000 Datensätze aufnehmen."));
}

// A file changed by another program since it was read: the stamp tells, also for a change of the
// same size.
TEST(ChangedFiles, StampSeesAnotherProgramsSave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BENU.DAT"));
    UserMediaDatabase database;
    database.load(path);
    EXPECT_FALSE(database.changedOnDisk(path)); // still missing
    UserMedium a;
    a.name = QStringLiteral("A");
    put(path, EncodeUserMedium(a));
    EXPECT_TRUE(database.changedOnDisk(path)); // made meanwhile
    database.load(path);
    EXPECT_FALSE(database.changedOnDisk(path));
    UserMediaDatabase other;
    other.load(path);
    other.appendEmpty();
    ASSERT_TRUE(other.save(path));
    EXPECT_TRUE(database.changedOnDisk(path));
    EXPECT_FALSE(other.changedOnDisk(path));
    ASSERT_TRUE(database.save(path));
    EXPECT_FALSE(database.changedOnDisk(path));
    EXPECT_EQ(ChangedMeanwhileQuestion(QStringLiteral("/a/BENU.DAT")),
              QStringLiteral("Die Datei /a/BENU.DAT wurde inzwischen von einem anderen Programm geändert. "
                             "Trotzdem speichern?"));
}

class RecentListFile : public ::testing::Test
{
protected:
    QTemporaryDir config;
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        SetRecentProjectsFolder(config.path());
        ASSERT_TRUE(QDir().mkpath(config.filePath(QStringLiteral("Pipalon"))));
    }
    void TearDown() override { SetRecentProjectsFolder(QString()); }
    QString file() const { return config.filePath(QStringLiteral("Pipalon/Pipalon.conf")); }
};

// The list as QSettings wrote it is read, and what is written QSettings reads: names with commas,
// quotes, blanks, umlauts and a leading "@" included.
TEST_F(RecentListFile, SameFileAndFormatAsBefore)
{
    EXPECT_EQ(RecentProjectsFile(), file());
    const QStringList names{QStringLiteral("/p/Anlage, neu.PIP"), QStringLiteral("/p/\"Öl\" Kühlung.PIP"),
                            QStringLiteral("/p/ende "), QStringLiteral("@/p/x=1;2\\3.PIP")};
    for (const QStringList &list : {names, names.mid(0, 1), names.mid(1, 1), QStringList()}) {
        SCOPED_TRACE(list.join(QLatin1Char('|')).toStdString());
        QFile::remove(file());
        {
            QSettings old(file(), QSettings::IniFormat);
            old.setValue(QStringLiteral("Projekte/Zuletzt"), list);
        }
        EXPECT_EQ(RecentProjectsFromIni(bytesOf(file())), list);
        EXPECT_EQ(LoadRecentProjects(), list);

        QFile::remove(file());
        ASSERT_TRUE(StoreRecentProjects(list));
        QSettings back(file(), QSettings::IniFormat);
        EXPECT_EQ(back.value(QStringLiteral("Projekte/Zuletzt")).toStringList(), list);
    }
    // Other lines of the file stay as they were.
    put(file(), "; eigene Notiz\n[Fenster]\nBreite=3\n[Projekte]\nZuletzt=/p/a.PIP\nAnderes=1\n");
    ASSERT_TRUE(StoreRecentProjects({QStringLiteral("/p/b.PIP")}));
    EXPECT_EQ(bytesOf(file()),
              QByteArray("; eigene Notiz\n[Fenster]\nBreite=3\n[Projekte]\nZuletzt=/p/b.PIP\nAnderes=1\n"));
}

// A FIFO there neither hangs the program nor is replaced; a 2 GiB file is not read; a failed
// write leaves the old file and says why.
TEST_F(RecentListFile, HostileFilesAreRefusedWithAMessage)
{
    ASSERT_EQ(mkfifo(QFile::encodeName(file()).constData(), 0600), 0);
    const int result = runInChild(
        [] {
            QString problem;
            const QStringList list = LoadRecentProjects(&problem);
            const bool stored = StoreRecentProjects({QStringLiteral("/p/a.PIP")}, &problem);
            return list.isEmpty() && !stored && problem.contains(QStringLiteral("eine benannte Pipe (FIFO)"))
                       ? 0
                       : 1;
        },
        RLIM_INFINITY, 10);
    EXPECT_EQ(result, 0) << "-1: hung";
    EXPECT_EQ(typeOf(file()), mode_t(S_IFIFO));
    QFile::remove(file());

    {
        QFile huge(file());
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(qint64(2) * 1024 * 1024 * 1024));
    }
    QString problem;
    EXPECT_TRUE(LoadRecentProjects(&problem).isEmpty());
    EXPECT_EQ(problem,
              QStringLiteral("Die Liste der zuletzt verwendeten Projekte kann nicht gelesen werden:\n%1\n"
                             "Die Datei ist zu groß.")
                  .arg(file()));
    EXPECT_FALSE(StoreRecentProjects({QStringLiteral("/p/a.PIP")}, &problem));
    EXPECT_EQ(QFileInfo(file()).size(), qint64(2) * 1024 * 1024 * 1024);
    QFile::remove(file());

    ASSERT_TRUE(StoreRecentProjects({QStringLiteral("/p/a.PIP"), QStringLiteral("/p/b.PIP")}));
    const QByteArray before = bytesOf(file());
    const int shortWrite = runUnderFileSizeLimit(10, [] {
        QString childProblem;
        const bool stored = StoreRecentProjects({QStringLiteral("/p/lang/und/länger/c.PIP")}, &childProblem);
        return !stored
                       && childProblem.endsWith(
                           QStringLiteral("Die Datei würde größer, als der Datenträger oder das "
                                          "System erlaubt."))
                   ? 0
                   : 1;
    });
    EXPECT_EQ(shortWrite, 0);
    EXPECT_EQ(bytesOf(file()), before);
    EXPECT_EQ(LoadRecentProjects(), (QStringList{QStringLiteral("/p/a.PIP"), QStringLiteral("/p/b.PIP")}));
}
