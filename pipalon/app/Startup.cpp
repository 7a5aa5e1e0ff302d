#include "app/Startup.h"

#include <QApplication>

void createPipalonWindows()
{
    QApplication::setApplicationName(QStringLiteral("Pipalon"));
}

int runPipalon(QApplication &app)
{
    createPipalonWindows();
    return app.exec();
}
