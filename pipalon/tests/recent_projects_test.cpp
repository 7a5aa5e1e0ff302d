// The list of recent projects: most recent first, each file once, at most four, and the stored
// list as the user's configuration keeps it.
#include "model/RecentProjects.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class RecentProjects : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QTemporaryDir config;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(config.isValid());
        SetRecentProjectsFolder(config.path());
    }

    QString file(const QString &name)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return path;
    }
};

} // namespace

TEST_F(RecentProjects, MostRecentFirstEachOnceAtMostFour)
{
    QStringList list;
    for (const char *name : {"a.PIP", "b.PIP", "c.PIP"})
        list = WithRecentProject(list, file(name));
    EXPECT_EQ(list, (QStringList{dir.filePath("c.PIP"), dir.filePath("b.PIP"), dir.filePath("a.PIP")}));

    // Again: it moves to the front, not in twice.
    list = WithRecentProject(list, dir.filePath("a.PIP"));
    EXPECT_EQ(list, (QStringList{dir.filePath("a.PIP"), dir.filePath("c.PIP"), dir.filePath("b.PIP")}));

    list = WithRecentProject(list, file("d.PIP"));
    list = WithRecentProject(list, file("e.PIP"));
    EXPECT_EQ(list, (QStringList{dir.filePath("e.PIP"), dir.filePath("d.PIP"), dir.filePath("a.PIP"),
                                 dir.filePath("c.PIP")}));
}

TEST_F(RecentProjects, OtherNamesOfTheSameFileAreOneEntry)
{
    const QString real = file("anlage.PIP");
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    ASSERT_TRUE(QFile::link(real, dir.filePath("verweis.PIP")));
    QStringList list = WithRecentProject({}, real);
    list = WithRecentProject(list, dir.filePath("sub/../anlage.PIP"));
    EXPECT_EQ(list.size(), 1);
    list = WithRecentProject(list, dir.filePath("verweis.PIP"));
    EXPECT_EQ(list, QStringList{dir.filePath("verweis.PIP")});
    // A file that is gone is still found under its own name.
    list = WithRecentProject(list, dir.filePath("weg.PIP"));
    EXPECT_EQ(WithoutRecentProject(list, dir.filePath("sub/../weg.PIP")),
              QStringList{dir.filePath("verweis.PIP")});
}

TEST_F(RecentProjects, StoredListSurvivesAndIsCleanedWhenRead)
{
    EXPECT_TRUE(LoadRecentProjects().isEmpty());
    RememberRecentProject(file("a.PIP"));
    RememberRecentProject(file("b.PIP"));
    EXPECT_EQ(LoadRecentProjects(), (QStringList{dir.filePath("b.PIP"), dir.filePath("a.PIP")}));
    ForgetRecentProject(dir.filePath("b.PIP"));
    EXPECT_EQ(LoadRecentProjects(), QStringList{dir.filePath("a.PIP")});

    // A list edited by hand: empty entries, doubles and too many names.
    StoreRecentProjects({"", "/p/1.PIP", "/p/1.PIP", "/p/2.PIP", "", "/p/3.PIP", "/p/4.PIP", "/p/5.PIP"});
    EXPECT_EQ(LoadRecentProjects(), (QStringList{"/p/1.PIP", "/p/2.PIP", "/p/3.PIP", "/p/4.PIP"}));
}
