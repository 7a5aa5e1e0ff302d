// The trainer: builds its windows, reads its settings and runs until the user ends it.
#include "ui/TrainerWindows.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("fragolo"));
    // The main window ends the program after its own confirmation.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallGermanQtTexts();
    TrainerWindows windows;
    // A file manager passes the double-clicked library.
    const QStringList arguments = QCoreApplication::arguments();
    StartFragolo(windows, arguments.size() > 1 ? QFileInfo(arguments.at(1)).absoluteFilePath() : QString());
    return QApplication::exec();
}
