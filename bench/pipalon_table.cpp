// Speed of the results table with large projects: 100, 1,000 and 10,000 typical calculated
// columns, each command as the user gives it in the results window (offscreen).
//
// Run with --rss=<columns> instead of the benchmarks to open one such project, let the window
// paint, and print the resident memory then (VmRSS) and at its peak (VmHWM).
#include "app/Hauptfe.h"
#include "app/Startup.h"
#include "engine/CalcState.h"
#include "model/ProjectFile.h"
#include "results/Ausgabe.h"
#include "results/TablePainter.h"
#include "widgets/UiServices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPicture>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Answers every question with its default and keeps the clipboard text; never blocks.
class SilentServices : public UiServices
{
public:
    QMessageBox::StandardButton message(QWidget *, QMessageBox::Icon, const QString &, const QString &,
                                        QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton defaultButton) override
    {
        // Without a default button the answer is Ok, so a plain notice is confirmed.
        return defaultButton == QMessageBox::NoButton ? QMessageBox::Ok : defaultButton;
    }
    // The dialogs below behave as if cancelled: 0 is QDialog::Rejected, the file names are empty,
    // and no font or printer is chosen.
    int execModal(QDialog &) override { return 0; }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QFont> chooseFont(QWidget *, const QFont &) override { return std::nullopt; }
    bool choosePrinter(QWidget *, QPrinter &) override { return false; }
    // The text stays in this object, so copying does not depend on a system clipboard and
    // BM_CopyTable can read it back.
    void setClipboardText(const QString &text) override { clipboard = text; }
    QString clipboardText() override { return clipboard; }
    void showHelp(const QString &) override { }
    void quitHelp() override { }

    QString clipboard;
};

// A straight water pipe as a calculation writes it, numbered and with slightly varied values.
QStringList typicalColumn(int number)
{
    const QString n = QString::number(number);
    const QString length = QString::number(5 + number % 40);
    return {n,
            QStringLiteral("Wasser 20°C/flü."),
            QStringLiteral("12,5"),
            QStringLiteral("998,2"),
            QStringLiteral("1,004"),
            QString(),
            QStringLiteral("Strang ") + n,
            QStringLiteral("Gerades Rohr/1"),
            QStringLiteral("Rohrinnendurchmesser in mm: 53,1"),
            QStringLiteral("Rohrlänge in m: ") + length,
            QString(),
            QString(),
            QString(),
            QStringLiteral("1,568"),
            QStringLiteral("82 919"),
            QString(),
            QString(),
            QStringLiteral("turbulent"),
            QStringLiteral("0,1"),
            QStringLiteral("0,0243"),
            QString(),
            QString(),
            QString(),
            QStringLiteral("%1").arg(5.643 * (5 + number % 40) / 10, 0, 'f', 3).replace('.', ','),
            QStringLiteral("%1").arg(0.005643 * (5 + number % 40) / 10, 0, 'f', 6).replace('.', ',')};
}

// Writes the project on the first request for a column count and returns the same file afterwards.
// The static folder lasts until the program ends, so the benchmarks can share the files.
QString projectPath(int columns)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("P%1.PIP").arg(columns));
    if (!QFile::exists(path)) {
        ProjectData data;
        for (int col = 1; col <= columns; ++col)
            data.columns << typicalColumn(col);
        QString error;
        if (!WriteProjectFile(path, data, error))
            qFatal("%s", qPrintable(error));
    }
    return path;
}

void settle()
{
    // processEvents() alone does not carry out deletions requested with deleteLater(), so they are
    // sent explicitly; otherwise discarded objects would pile up over the passes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Opens the project into the results window and lets it paint.
void openProject(int columns)
{
    if (!MyWindow->openProjectFile(projectPath(columns)))
        qFatal("project not opened");
    settle();
}

void BM_Open(benchmark::State &state)
{
    const int columns = int(state.range(0));
    // Makes the file before the loop; openProject then finds it there, and writing it is not part
    // of the time.
    projectPath(columns);
    for (auto _ : state)
        openProject(columns);
}

void BM_Save(benchmark::State &state)
{
    // Opened once, outside the time; every pass saves the project that is already loaded.
    openProject(int(state.range(0)));
    for (auto _ : state) {
        if (!MyWindow->Speichern1Click())
            state.SkipWithError("not saved");
    }
}

// One pass is both commands. The events are handled after each one, so the repainting of both
// steps is in the time.
void BM_ZoomInAndOut(benchmark::State &state)
{
    openProject(int(state.range(0)));
    for (auto _ : state) {
        Ausgabe_Fenster->SpeedButton3Click();
        settle();
        Ausgabe_Fenster->SpeedButton4Click();
        settle();
    }
}

void BM_RemoveFirstColumn(benchmark::State &state)
{
    const int columns = int(state.range(0));
    for (auto _ : state) {
        // Each pass changes the table, so the project is opened afresh with the clock stopped.
        // Column 0 holds the captions, which makes column 1 the first to remove.
        state.PauseTiming();
        openProject(columns);
        Ausgabe_Fenster->StringGrid1->setCurrentCell(1, 1);
        state.ResumeTiming();
        Ausgabe_Fenster->SpeedButton6Click();
        settle();
    }
}

void BM_CopyTable(benchmark::State &state)
{
    openProject(int(state.range(0)));
    for (auto _ : state) {
        Ausgabe_Fenster->SpeedButton9Click();
        // Reads the text back from the services installed in main, so the copy has a result that
        // is used.
        benchmark::DoNotOptimize(UiServices::instance().clipboardText().size());
    }
}

// Every print page painted into a recording, with the window's own table texts; the time per page
// is given as a counter.
void BM_PrintPages(benchmark::State &state)
{
    openProject(int(state.range(0)));
    int pages = 0;
    for (auto _ : state) {
        // A new recording for each pass, since a used one would already contain the pages of the
        // pass before.
        QPicture picture;
        QPainter painter(&picture);
        // A4 at the recording's own resolution, transposed to landscape.
        const QSize page = QPageSize(QPageSize::A4).sizePixels(picture.logicalDpiX()).transposed();
        const PrintedTable table = Ausgabe_Fenster->printedTable();
        // Laid out once per pass and used for all pages, so its cost is spread over them in the
        // time per page. Pages are numbered from 1.
        const TablePrintLayout layout = layoutTableOnPage(painter, page, table);
        for (int p = 1; p <= layout.pages; ++p)
            paintTablePage(painter, QRect(QPoint(0, 0), page), layout, table, p);
        painter.end();
        pages = layout.pages;
    }
    state.counters["pages"] = pages;
    // The inverted rate gives seconds per page: 40 pages in 10 passes taking 2 s make 0.005 s.
    state.counters["per_page"] = benchmark::Counter(
        double(pages) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Times the call alone; events it leaves waiting are not handled inside the loop, unlike in the
// zoom benchmark.
void BM_Sum(benchmark::State &state)
{
    openProject(int(state.range(0)));
    for (auto _ : state)
        Ausgabe_Fenster->UpdateSum();
}

void columnCounts(benchmark::internal::Benchmark *b)
{
    b->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
}

// These lines run before main. The benchmark bodies use the windows, so they may run only after
// createPipalonWindows, which main sees to.
BENCHMARK(BM_Open)->Apply(columnCounts);
BENCHMARK(BM_Save)->Apply(columnCounts);
BENCHMARK(BM_ZoomInAndOut)->Apply(columnCounts);
BENCHMARK(BM_RemoveFirstColumn)->Apply(columnCounts);
BENCHMARK(BM_CopyTable)->Apply(columnCounts);
BENCHMARK(BM_PrintPages)->Apply(columnCounts);
BENCHMARK(BM_Sum)->Apply(columnCounts);

// Resident memory in kB for a /proc/self/status field.
long statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The colon makes the whole field name match. From a line such as "VmRSS:   1234 kB" the first
    // word after it is taken, 1234. The result is -1 if the file or the field cannot be found.
    const QByteArray key = QByteArray(field) + ':';
    // Files under /proc report a size of 0, so the content is read in one go instead of up to a
    // known end.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    // The memory a user's program has: the project file is made by a child process first, so that
    // making it leaves nothing behind in this one.
    QString rssProject;
    // Stays 0 without --rss; a value above 0 selects the memory run further down.
    int rssColumns = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rss=", 6) == 0) {
            rssColumns = std::atoi(argv[i] + 6);
            // The process number keeps simultaneous runs apart. The name is made before the fork,
            // so parent and child use the same one.
            rssProject = QDir::temp().filePath(
                QStringLiteral("pipalon_bench_%1_%2.PIP").arg(rssColumns).arg(getpid()));
            // Forked before the QApplication exists, so the child inherits no windows or event
            // handling.
            const pid_t child = fork();
            if (child == 0) {
                ProjectData data;
                for (int col = 1; col <= rssColumns; ++col)
                    data.columns << typicalColumn(col);
                QString error;
                // _exit skips the exit handlers and static destructors the child has copied from
                // its parent. The exit code tells the parent whether the file was written.
                _exit(WriteProjectFile(rssProject, data, error) ? 0 : 1);
            }
            int status = 0;
            // Goes on only if the child was started, waited for, ended normally and returned 0.
            if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)
                || WEXITSTATUS(status) != 0)
                return 1;
        }
    }

    // Must come before the QApplication, whose constructor picks the platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Saving lists the project among the user's recent projects: here in a folder of its own.
    QTemporaryDir userConfig;
    // Set before the windows are created, so that settings they open are already looked up in the
    // temporary folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userConfig.path());
    SilentServices services;
    // Installed before the windows exist, so that a question asked while they are set up is
    // answered too.
    UiServices::install(&services);
    createPipalonWindows();
    settle();

    if (rssColumns > 0) {
        // Read after the windows have settled, so the difference to the later value is what the
        // opened project adds.
        const long before = statusKilobytes("VmRSS");
        const bool opened = MyWindow->openProjectFile(rssProject);
        // Lets the window paint before the memory is read. VmHWM is the peak since the process
        // began, so it includes the start-up as well.
        settle();
        std::printf("columns %d: VmRSS %ld kB (before opening %ld kB), VmHWM %ld kB\n", rssColumns,
                    statusKilobytes("VmRSS"), before, statusKilobytes("VmHWM"));
        QFile::remove(rssProject);
        destroyPipalonWindows();
        // The services are a local object, so the windows that use them go first and the pointer
        // is cleared before main returns.
        UiServices::install(nullptr);
        return opened ? 0 : 1;
    }

    benchmark::Initialize(&argc, argv);
    // Initialize takes the options it knows out of argv; anything left over ends the program with
    // 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    destroyPipalonWindows();
    // Carries out deletions still waiting while the application and the services exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    UiServices::install(nullptr);
    return 0;
}
