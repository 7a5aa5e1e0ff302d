// The project commands of the main window: new, open, save, save as, the recent projects, and
// the questions before a project is replaced or the program closed. They work on the current
// Project and on the results window that shows its table.
#pragma once

#include "model/SafeFile.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QWidget;

class ProjectCommands : public QObject
{
    Q_OBJECT
public:
    // `window` is the parent of the questions and file dialogs; `recent` the Datei menu's entries
    // of the recent projects and `recentSeparator` the line below them.
    ProjectCommands(QWidget *window, const QList<QAction *> &recent, QAction *recentSeparator);

    // A new, empty, untitled project, after the question.
    void newProject();
    // The file dialog, then the chosen project, after the question.
    void open();
    // A project of the recent list like open, without the file dialog; a file that is gone is
    // reported and taken off the list.
    void openRecent(const QString &path);
    // Replaces the table with the project in the file, without questions and without a place in
    // the recent projects; a file that cannot be read is reported and the table kept. True when
    // it was opened.
    bool openFile(const QString &path);
    // Saves the project, under its name or, untitled, through save as; true when the table is
    // in its file afterwards (also when there is nothing to save).
    bool save();
    // The file dialog, then the project under the chosen name; true when it was written.
    bool saveAs();

    // The question before the table is replaced ("Vorhandenes Projekt speichern?", Yes/No/Cancel,
    // asked even for an empty table); false when the user cancelled or the save the user asked
    // for did not happen.
    bool maybeSave();
    // The question before the program closes, only for a modified project with columns (Yes/No);
    // false when the user asked for a save that did not happen.
    bool maybeSaveBeforeClosing();

    // Shows the recent projects in the Datei menu as the stored list has them.
    void showRecentProjects();

private:
    // Puts a project the user opened or saved in front of the recent projects.
    void rememberProject(const QString &path);
    void reportRecentProjectsProblem(const QString &problem);
    // The open command's work: the file read, checked and put into a new results window.
    bool showProjectFile(const QString &path);
    // Writes the table into the file; reports a failure and marks the project unsaved.
    bool writeProject(const QString &path);
    // The project file as this program last opened or saved it: a save over a file that another
    // program changed since then asks first.
    void noteProjectFile(const QString &path, const FileStamp &stamp);
    bool confirmReplacingChangedFile(const QString &path);

    QWidget *m_window;
    QList<QAction *> m_recent;
    QAction *m_recentSeparator;
    // The last name chosen in the save dialog, offered again next time.
    QString m_lastSaveName;
    QString m_projectStampPath;
    FileStamp m_projectStamp;
    QStringList m_recentProblemsTold;
};
