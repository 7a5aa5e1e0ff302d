// The trainer: builds its windows, reads its settings and runs until the user ends it.
#include "ui/TrainerWindows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return RunFragolo();
}
