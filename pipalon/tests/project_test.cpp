// The project: its file and caption, and its unsaved state with the signal that tells of a change.
#include "engine/CalcState.h"
#include "model/Project.h"

#include <gtest/gtest.h>

TEST(Project, ModifiedIsTheCalculationStatesFlagAndSignalsEachChange)
{
    Project &project = Project::current();
    project.setModified(false);
    QList<bool> told;
    const QMetaObject::Connection connection = QObject::connect(&project, &Project::modifiedChanged,
                                                                [&told](bool modified) { told << modified; });

    project.setModified(true);
    EXPECT_TRUE(project.isModified());
    EXPECT_FALSE(Calc().ProjectSaved);
    project.setModified(true);  // no change, no signal
    Calc().ProjectSaved = true; // the flag itself is the state
    EXPECT_FALSE(project.isModified());
    project.setModified(false);
    EXPECT_EQ(told, (QList<bool>{true}));
    project.setModified(true);
    project.setModified(false);
    EXPECT_EQ(told, (QList<bool>{true, true, false}));
    QObject::disconnect(connection);
}

TEST(Project, UntitledUntilItHasAFile)
{
    Project &project = Project::current();
    project.setPath(QString());
    EXPECT_TRUE(project.isUntitled());
    EXPECT_EQ(project.caption(), QStringLiteral("UNBENANNT.PIP"));

    QStringList captions;
    const QMetaObject::Connection connection = QObject::connect(
        &project, &Project::pathChanged, [&captions](const QString &caption) { captions << caption; });
    project.setPath(QStringLiteral("/tmp/anlage.PIP"));
    project.setPath(QStringLiteral("/tmp/anlage.PIP"));
    EXPECT_EQ(project.path(), QStringLiteral("/tmp/anlage.PIP"));
    EXPECT_EQ(project.caption(), QStringLiteral("/tmp/anlage.PIP"));
    // The untitled caption, set as a caption, is no file of that name.
    project.setPath(QStringLiteral("UNBENANNT.PIP"));
    EXPECT_TRUE(project.isUntitled());
    EXPECT_EQ(captions, (QStringList{QStringLiteral("/tmp/anlage.PIP"), QStringLiteral("UNBENANNT.PIP")}));
    QObject::disconnect(connection);
}
