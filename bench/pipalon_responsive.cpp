// How long the window thread goes without handling its events while the system curve of a large
// project is calculated through the real windows (offscreen): a timer of the window thread every
// 5 ms records the largest gap between its firings, from the range dialog's "Berechnen" until the
// curve window opens. The real progress window is used; only the dialogs the command opens are
// answered by a script.
#include "app/Hauptfe.h"
#include "app/Startup.h"
#include "curves/Alkl.h"
#include "results/Ausgabe.h"
#include "widgets/UiServices.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

struct Watch
{
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 largestGap = 0;
    int ticks = 0;

    void start()
    {
        largestGap = 0;
        ticks = 0;
        clock.start();
        last = 0;
        timer.start();
    }
    void tick()
    {
        const qint64 now = clock.nsecsElapsed();
        largestGap = std::max(largestGap, now - last);
        last = now;
        ++ticks;
    }
    void stop()
    {
        tick();
        timer.stop();
    }
};

// The real services, but the range dialog is filled and confirmed and the curve window closed
// at once; messages take their default answer.
class ScriptedRun : public QtUiServices
{
public:
    QMessageBox::StandardButton message(QWidget *, QMessageBox::Icon, const QString &, const QString &,
                                        QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton defaultButton) override
    {
        ++messages;
        return defaultButton == QMessageBox::NoButton ? QMessageBox::Ok : defaultButton;
    }
    int execModal(QDialog &dialog) override
    {
        if (&dialog == Anlagenkennlinie_Dlg) {
            Anlagenkennlinie_Dlg->Edit_Von->setText(QStringLiteral("1"));
            Anlagenkennlinie_Dlg->Edit_Bis->setText(QStringLiteral("10"));
            Anlagenkennlinie_Dlg->Edit_Anzahl->setText(points);
            watch->start();
            Anlagenkennlinie_Dlg->OKBtn->click();
            return dialog.result();
        }
        watch->stop(); // the curve window
        ++curves;
        return QDialog::Accepted;
    }

    QString points;
    Watch *watch = nullptr;
    int messages = 0;
    int curves = 0;
};

ScriptedRun *services = nullptr;
int columnsInTable = 0;

void tableOfPipes(int columns)
{
    TAusgabe_Fenster *w = Ausgabe_Fenster;
    for (int c = columnsInTable; c < columns; ++c) {
        const int col = w->colCount() - 1;
        w->setCell(col, 7, QStringLiteral("kreisförmig/1"));
        w->setCell(col, 8, QStringLiteral("Rohrdurchmesser D in mm: 50"));
        w->setCell(col, 9, QStringLiteral("Rohrlänge L in Meter: %1").arg(5 + c % 40));
        w->setCell(col, 18, QStringLiteral("0,1"));
        w->setCell(col, 20, QStringLiteral("2,6"));
        w->appendEmptyColumn();
    }
    columnsInTable = std::max(columnsInTable, columns);
    // The results window lays out and paints its new columns before the watch starts.
    QCoreApplication::processEvents();
}

void BM_CurveWindowGap(benchmark::State &state)
{
    tableOfPipes(int(state.range(0)));
    Watch watch;
    watch.timer.setInterval(5);
    QObject::connect(&watch.timer, &QTimer::timeout, [&watch] { watch.tick(); });
    services->watch = &watch;
    services->points = QString::number(state.range(1));
    qint64 largest = 0;
    int ticks = 0;
    for (auto _ : state) {
        const int curves = services->curves;
        MyWindow->PipalonfVolulmenstrom1->trigger();
        if (services->curves != curves + 1)
            state.SkipWithError("no curve");
        largest = std::max(largest, watch.largestGap);
        ticks += watch.ticks;
    }
    state.counters["largest_gap_ms"] = double(largest) * 1e-6;
    state.counters["timer_ticks"] = double(ticks) / double(state.iterations());
}

} // namespace

BENCHMARK(BM_CurveWindowGap)
    ->Args({1000, 200})
    ->Args({10000, 20})
    ->Args({10000, 200})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir userConfig;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userConfig.path());
    ScriptedRun run;
    services = &run;
    UiServices::install(&run);
    createPipalonWindows();
    QCoreApplication::processEvents();
    MyWindow->Eingabe_Medium->setText(QStringLiteral("Wasser"));
    MyWindow->Eingabe_Dichte->setText(QStringLiteral("998,2"));
    MyWindow->Eingabe_Viskositaet->setText(QStringLiteral("1002"));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    destroyPipalonWindows();
    UiServices::install(nullptr);
    return 0;
}
