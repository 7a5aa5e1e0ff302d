#include "app/ProjectCommands.h"

#include "curves/PumpCurve.h"
#include "model/Project.h"
#include "model/ProjectFile.h"
#include "model/RecentProjects.h"
#include "results/Ausgabe.h"
#include "results/ResultTableModel.h"
#include "widgets/UiServices.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Both cases: names are case-sensitive here, and ".PIP" is the extension the program appends.
const QString kProjectFilter = QStringLiteral("Projektdateien (*.pip *.PIP)");

// A file in the same folder whose name differs from the path's only in letter case; the path
// itself when it exists. Names are case-sensitive here, but not on the system the files come from,
// where "anlage" and "ANLAGE.PIP" are one file.
QString existingFileIgnoringCase(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.absoluteFilePath();
    const QDir folder = info.absoluteDir();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return folder.absoluteFilePath(name);
    }
    return {};
}

} // namespace

ProjectCommands::ProjectCommands(QWidget *window, const QList<QAction *> &recent, QAction *recentSeparator)
    : QObject(window),
      m_window(window),
      m_recent(recent),
      m_recentSeparator(recentSeparator)
{
}

bool ProjectCommands::maybeSaveBeforeClosing()
{
    if (!Project::current().isModified() || !Ausgabe_Fenster || !Ausgabe_Fenster->hasElementColumns())
        return true;
    const auto answer = UiServices::instance().message(m_window, QMessageBox::Question,
                                                       QStringLiteral("Achtung!"),
                                                       QStringLiteral("Vorhandenes Projekt speichern?"),
                                                       QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // A save that did not happen (the file dialog cancelled, a write error) keeps the program open
    // with its table: closing would lose the project without a further word.
    return answer != QMessageBox::Yes || save();
}

bool ProjectCommands::maybeSave()
{
    const auto answer = UiServices::instance().message(
        m_window, QMessageBox::Question, QStringLiteral("Achtung!"),
        QStringLiteral("Vorhandenes Projekt speichern?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
    if (answer == QMessageBox::Cancel)
        return false;
    // A new or opened project replaces the table: one whose saving did not happen (the file dialog
    // cancelled, a write error) is kept.
    return answer != QMessageBox::Yes || save();
}

void ProjectCommands::open()
{
    if (!maybeSave())
        return;

    const QString path = UiServices::instance().openFileName(m_window, tr("Öffnen"), QString(),
                                                             kProjectFilter);
    if (path.isEmpty())
        return;
    if (openFile(path))
        rememberProject(path);
}

void ProjectCommands::openRecent(const QString &path)
{
    if (path.isEmpty())
        return;
    if (!QFileInfo(path).isFile()) {
        QString problem;
        ForgetRecentProject(path, &problem);
        reportRecentProjectsProblem(problem);
        showRecentProjects();
        UiServices::error(m_window, tr("Die Projektdatei \"%1\" ist nicht mehr vorhanden.\n"
                                       "Sie wird aus der Liste der zuletzt verwendeten Projekte entfernt.")
                                        .arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!maybeSave())
        return;
    if (openFile(path))
        rememberProject(path);
}

void ProjectCommands::rememberProject(const QString &path)
{
    QString problem;
    RememberRecentProject(QFileInfo(path).absoluteFilePath(), &problem);
    reportRecentProjectsProblem(problem);
    showRecentProjects();
}

void ProjectCommands::reportRecentProjectsProblem(const QString &problem)
{
    // Told once: the same fault at every save would only be in the way of the work.
    if (problem.isEmpty() || m_recentProblemsTold.contains(problem))
        return;
    m_recentProblemsTold << problem;
    UiServices::warning(m_window, problem);
}

void ProjectCommands::showRecentProjects()
{
    QString problem;
    const QStringList list = LoadRecentProjects(&problem);
    reportRecentProjectsProblem(problem);
    for (int i = 0; i < m_recent.size(); ++i) {
        QAction *entry = m_recent[i];
        const QString path = list.value(i);
        entry->setData(path);
        // An ampersand of the name is shown, not taken for the access key.
        entry->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(
            QDir::toNativeSeparators(path).replace(QLatin1Char('&'), QStringLiteral("&&"))));
        entry->setVisible(!path.isEmpty());
    }
    m_recentSeparator->setVisible(!list.isEmpty());
}

bool ProjectCommands::openFile(const QString &path)
{
    const bool opened = showProjectFile(path);
#ifdef __GLIBC__
    // Reading a large project leaves its file text and line lists freed between the table's
    // strings; handed back, they do not count against the program for as long as it runs.
    malloc_trim(0);
#endif
    return opened;
}

bool ProjectCommands::showProjectFile(const QString &path)
{
    // The whole file is read and checked before the current table is given up.
    QString error;
    // Taken before reading: a change while the file is read counts as one made since.
    const FileStamp stamp = StampOfFile(path);
    // Read beside the window; Abbrechen keeps the current project.
    FileProgress progress;
    std::optional<ProjectData> project;
    RunWithProgress(
        m_window, tr("Projekt wird geöffnet..."), 0, [&progress] { return int(progress.done / 1024); },
        progress.cancel, [&] { project = ReadProjectFile(path, error, &progress); }, {},
        [&progress] { return int(progress.total / 1024); });
    if (progress.cancelled) {
        UiServices::information(m_window, tr("Das Öffnen des Projekts wurde abgebrochen.\n"
                                             "Das aktuelle Projekt bleibt unverändert."));
        return false;
    }
    if (!project) {
        UiServices::error(m_window, error);
        return false;
    }
    noteProjectFile(path, stamp);

    createResultsWindow();
    // The pump curve kept beside the project; a faulty one is named, the project opens without it.
    QString pumpError;
    QString pumpNote;
    LoadProjectPump(path, pumpError, &pumpNote);
    TAusgabe_Fenster *table = Ausgabe_Fenster;
    Project::current().setPath(QFileInfo(path).absoluteFilePath());
    const int columns = int(project->columns.size());
    table->setColCount(columns + 2);
    table->setColumns(1, project->columns);
    // The empty last column is numbered like the one a calculation leaves behind.
    table->setCell(columns + 1, 0, QString::number(columns + 1));
    table->setTableSettings(project->settings);
    table->UpdateSum();
    table->updateActions(table->hasElementColumns());
    if (!pumpNote.isEmpty())
        UiServices::information(m_window, pumpNote);
    if (!pumpError.isEmpty())
        UiServices::warning(m_window, pumpError);
    return true;
}

bool ProjectCommands::save()
{
    TAusgabe_Fenster *table = Ausgabe_Fenster;
    if (!table || !table->hasElementColumns()) {
        UiServices::information(m_window,
                                QStringLiteral("Im Projekt sind noch keine Daten vorhanden, ein Speichern "
                                               "ist deshalb nicht nötig!"));
        // Nothing is lost by going on without a file.
        return true;
    }
    if (Project::current().isUntitled())
        return saveAs();
    if (!writeProject(Project::current().path()))
        return false;
    Project::current().setModified(false);
    return true;
}

bool ProjectCommands::saveAs()
{
    QString path = UiServices::instance().saveFileName(m_window, tr("Speichern unter"), m_lastSaveName,
                                                       kProjectFilter);
    // A cancelled dialog saves nothing, so the project keeps counting as unsaved.
    if (path.isEmpty())
        return false;
    // The default extension. The dialog only asked about overwriting the name as typed.
    const bool asked = !QFileInfo(path).suffix().isEmpty() && QFileInfo::exists(path);
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".PIP");
    if (!asked) {
        const QString existing = existingFileIgnoringCase(path);
        if (!existing.isEmpty()) {
            const auto answer = UiServices::instance().message(
                m_window, QMessageBox::Question, tr("Speichern unter"),
                tr("%1 ist bereits vorhanden.\nMöchten Sie die Datei ersetzen?")
                    .arg(QDir::toNativeSeparators(existing)),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (answer != QMessageBox::Yes)
                return false;
            // Replaced under its own name, not joined by a second file that differs only in case.
            path = existing;
        }
    }
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    m_lastSaveName = fullPath;
    if (!writeProject(fullPath))
        return false;
    Project::current().setPath(fullPath);
    Project::current().setModified(false);
    return true;
}

bool ProjectCommands::writeProject(const QString &path)
{
    const TAusgabe_Fenster *table = Ausgabe_Fenster;
    if (!table)
        return false;
    // The element columns, without the captions and the empty last column, read in place.
    const ResultTableModel &cells = *table->StringGrid1->table();
    if (!confirmReplacingChangedFile(path)) {
        Project::current().setModified(true);
        return false;
    }
    QString error;
    // Written beside the window, which only paints meanwhile (its input waits); Abbrechen leaves
    // the file as it was.
    FileProgress progress;
    bool written = false;
    const int columns = table->colCount() - 2;
    const ProjectTableSettings settings = table->tableSettings();
    RunWithProgress(
        m_window, tr("Projekt wird gespeichert..."), columns, [&progress] { return int(progress.done); },
        progress.cancel,
        [&] {
            written = WriteProjectFile(
                path, columns, [&cells](int col, int row) { return cells.textView(col + 1, row); }, settings,
                error, &progress);
        });
    if (progress.cancelled) {
        UiServices::information(m_window, tr("Das Speichern wurde abgebrochen.\n"
                                             "Eine bereits vorhandene Datei bleibt unverändert."));
        Project::current().setModified(true);
        return false;
    }
    if (!written || !SaveProjectPump(path, error)) {
        UiServices::error(m_window, error);
        Project::current().setModified(true);
        return false;
    }
    noteProjectFile(path, StampOfFile(path));
    rememberProject(path);
    return true;
}

void ProjectCommands::noteProjectFile(const QString &path, const FileStamp &stamp)
{
    m_projectStampPath = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    m_projectStamp = stamp;
}

bool ProjectCommands::confirmReplacingChangedFile(const QString &path)
{
    if (m_projectStampPath.isEmpty() || !SameProjectFile(m_projectStampPath, path))
        return true;
    const FileStamp now = StampOfFile(path);
    if (!now.exists || now == m_projectStamp)
        return true;
    const auto answer = UiServices::instance().message(
        m_window, QMessageBox::Question, QStringLiteral("Achtung!"),
        tr("Die Datei %1 wurde inzwischen von einem anderen Programm geändert. Trotzdem speichern?")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

void ProjectCommands::newProject()
{
    if (!maybeSave())
        return;
    createResultsWindow();
    ClearProjectPump();
    noteProjectFile(QString(), FileStamp());
}
