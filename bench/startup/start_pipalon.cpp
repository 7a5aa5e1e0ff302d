// Pipalon's own start (the same function its main() runs), ended at its first visible window.
#include "FirstWindow.h"
#include "app/Startup.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    reportFirstWindow();
    return runPipalon(app);
}
