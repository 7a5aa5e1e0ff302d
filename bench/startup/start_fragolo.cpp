// Fragolo's own start (the same function its main() runs), ended at its first visible window.
#include "FirstWindow.h"
#include "ui/TrainerWindows.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    reportFirstWindow();
    return RunFragolo();
}
