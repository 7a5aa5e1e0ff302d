// The project the calculator works on: its file, whether it holds anything unsaved, and its pump
// points. The results table is its cells (the results window's table); the commands that open and
// save it are the main window's (app/ProjectCommands). Every other window asks here instead of
// reading the results window's caption or the calculation state's flag.
#pragma once

#include "model/PumpPoints.h"

#include <QObject>
#include <QString>

// The caption and file name of a project that has no file yet.
inline constexpr const char *UntitledProjectName = "UNBENANNT.PIP";

class Project : public QObject
{
    Q_OBJECT
public:
    // The program's one project.
    static Project &current();

    // The project file's absolute path; empty while the project is untitled.
    QString path() const { return m_path; }
    bool isUntitled() const { return m_path.isEmpty(); }
    // The results window's caption: the path, or "UNBENANNT.PIP".
    QString caption() const;
    // An empty path or the untitled name make the project untitled.
    void setPath(const QString &path);

    // The table holds something its file does not (the calculation state's ProjectSaved, the
    // design's flag, cleared).
    bool isModified() const;
    void setModified(bool modified);

    PumpProject &pump() { return m_pump; }

signals:
    void pathChanged(const QString &caption);
    void modifiedChanged(bool modified);

private:
    Project() = default;
    QString m_path;
    PumpProject m_pump;
};
