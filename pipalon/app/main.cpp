/*
 * Picks from the raw arguments between a command-line run, which writes its result to the standard
 * streams, and the windowed calculator, each under its own kind of Qt application.
 */
#include "app/CommandLine.h"
#include "app/Startup.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (IsCommandLineCall(arguments)) {
        // The command line needs no display: no widget application is made for it.
        QCoreApplication app(argc, argv);
        const CommandLineOutcome outcome = RunCommandLine(QCoreApplication::arguments());
        // Written by length and unconverted; the errors below are first turned into the local
        // encoding.
        std::fwrite(outcome.output.constData(), 1, size_t(outcome.output.size()), stdout);
        const QByteArray errors = outcome.errors.toLocal8Bit();
        std::fwrite(errors.constData(), 1, size_t(errors.size()), stderr);
        return outcome.exitCode;
    }
    QApplication app(argc, argv);
    return runPipalon(app);
}
