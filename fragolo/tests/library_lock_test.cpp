// Two trainers writing one library: every write holds the lock file beside the library while it
// reads the file anew and replaces it, so appends made at the same moment are all kept.
#include "library/QuestionLibrary.h"
#include "ShortWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {
// Takes the place of the trainer's message boxes. Dropping the text hides no failure, because the
// tests check what ReadLibrary returns.
struct Silent : TrainerMessages
{
    void showBox(BoxKind, const QString &) override { }
};

// ASSERT macros need a function returning void. A failure here leaves only this helper; the
// calling test goes on.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Two writers with 40 records each, plus the one already in the file, make the 81 records expected
// at the end.
constexpr int kWriters = 2;
constexpr int kRecordsEach = 40;
} // namespace

TEST(LibraryLock, WritersAppendingAtOnceLoseNoRecord)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gemeinsam.bib"));
    writeAll(path, "#Gemeinsam\r\nstart_Anfang\r\n");

    // All writers start together when the pipe closes, then append as fast as they can.
    int gate[2];
    // The pipe is only a gate and never carries a byte. Reading from it blocks as long as any
    // process holds the write end open.
    ASSERT_EQ(::pipe(gate), 0);
    std::vector<pid_t> children;
    for (int writer = 0; writer < kWriters; ++writer) {
        // Empties the stdio buffers before the fork, so the child gets no copy of pending output
        // that could be printed twice.
        std::fflush(nullptr);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Ends a child that hangs, for instance on the lock, after 60 seconds. The parent then
            // sees a signal instead of an exit and reports a failure; without it waitpid could
            // block for good.
            alarm(60);
            ::close(gate[1]);
            char byte;
            // read() returns 0 once the last write end is closed. The child therefore had to close
            // its own copy first, or it would wait for itself.
            while (::read(gate[0], &byte, 1) > 0) { }
            int failures = 0;
            for (int i = 0; i < kRecordsEach; ++i) {
                const LibraryWrite written = AppendRecord(path, QStringLiteral("w%1-%2").arg(writer).arg(i),
                                                          QStringLiteral("x"));
                failures += written ? 0 : 1;
            }
            // _exit skips destructors, so the child does not delete the temporary directory the
            // others still use, and it never runs on into the rest of the test.
            _exit(failures == 0 ? 0 : 1);
        }
        children.push_back(pid);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "every append reported success";
    }

    QuestionLibrary library;
    Silent silent;
    ASSERT_TRUE(ReadLibrary(path, library, silent));
    EXPECT_EQ(library.count, 1 + kWriters * kRecordsEach);
    // The count alone could be right with one record lost and another doubled, so each name from
    // "w0-0" to "w1-39" is looked up as well.
    const QSet<QString> records(library.records.cbegin(), library.records.cend());
    for (int writer = 0; writer < kWriters; ++writer) {
        for (int i = 0; i < kRecordsEach; ++i)
            EXPECT_TRUE(records.contains(QStringLiteral("w%1-%2_x").arg(writer).arg(i)))
                << writer << " " << i;
    }
    // The last writer has to remove the lock file as well.
    EXPECT_FALSE(QFile::exists(LibraryLockPath(path)));
}

TEST(LibraryLock, AWriteReportsTheRecordsTheFileHoldsNow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zaehlen.bib"));
    const LibraryWrite created = CreateLibraryFile(path, QStringLiteral("Zahlen"), QStringLiteral("1"),
                                                   QStringLiteral("eins"), LibraryCreation::NewOnly);
    ASSERT_TRUE(created);
    EXPECT_EQ(created.count, 1);
    // The returned count includes the record just added, so a caller need not read the file again.
    EXPECT_EQ(AppendRecord(path, QStringLiteral("2"), QStringLiteral("zwei")).count, 2);

    // A new library whose name another program took meanwhile is not replaced.
    for (const LibraryWrite &again :
         {CreateLibraryFile(path, QStringLiteral("Andere"), QStringLiteral("a"), QStringLiteral("b"),
                            LibraryCreation::NewOnly),
          CreateLibraryFile(path, QStringLiteral("Andere"),
                            QList<LibraryRecordText>{{QStringLiteral("a"), QStringLiteral("b")}},
                            TextEncoding::Windows1252, LibraryCreation::NewOnly)}) {
        // Both overloads, one record and a list, have already run when the loop body starts, and
        // each must refuse.
        EXPECT_EQ(again.status, LibraryWrite::Refused);
        EXPECT_EQ(again.text,
                  QStringLiteral("Die Bibliothek %1 wurde inzwischen von einem anderen Programm angelegt und "
                                 "wird nicht überschrieben !")
                      .arg(path));
    }
    QuestionLibrary library;
    Silent silent;
    ASSERT_TRUE(ReadLibrary(path, library, silent));
    // Neither refused call may have touched the file: the first general question's two records are
    // still there, in order.
    EXPECT_EQ(library.records, (QStringList{QStringLiteral("1_eins"), QStringLiteral("2_zwei")}));
}

TEST(LibraryLock, ALinkedLibraryIsLockedWhereItLies)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("echt.bib"));
    writeAll(real, "#Echt\r\na_b\r\n");
    const QString link = dir.filePath(QStringLiteral("verknuepft.bib"));
    ASSERT_TRUE(QFile::link(real, link));
    // Both names lead to one lock file beside the real library. With a lock beside the link, two
    // writers using different names would not exclude each other.
    EXPECT_EQ(LibraryLockPath(link), real + QStringLiteral(".lock"));
    EXPECT_EQ(LibraryLockPath(real), real + QStringLiteral(".lock"));

    // A lock left by a program that ended without removing it does not stop the next write.
    const int child = runInChild([&] {
        // Only a process that has ended makes the lock stale. _exit skips the QLockFile
        // destructor, which would have removed the file.
        QLockFile lock(LibraryLockPath(real));
        if (!lock.tryLock(0))
            return 1;
        _exit(0); // ends holding the lock, as a crash would
    });
    ASSERT_EQ(child, 0);
    // Makes sure the lock really was left behind; otherwise the append below would prove nothing.
    ASSERT_TRUE(QFile::exists(LibraryLockPath(real)));
    EXPECT_TRUE(AppendRecord(link, QStringLiteral("c"), QStringLiteral("d")));
    EXPECT_FALSE(QFile::exists(LibraryLockPath(real)));
    // Replacing the library must act on the file the link points to, not put a plain file in the
    // link's place.
    EXPECT_EQ(QFileInfo(link).isSymLink(), true);
}
