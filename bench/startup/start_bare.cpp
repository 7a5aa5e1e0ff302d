// The yardstick of the start-up benchmark: a bare Qt Widgets program with <hidden> empty dialogs,
// made and never shown, and <shown> empty windows shown (a main window first), ended at its first
// visible window.
//   bench_start_bare <hidden> <shown>
#include "FirstWindow.h"

#include <QDialog>
#include <QMainWindow>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    reportFirstWindow();
    const int hidden = argc > 1 ? std::atoi(argv[1]) : 0;
    const int shown = argc > 2 ? std::atoi(argv[2]) : 1;
    QMainWindow main;
    for (int i = 0; i < hidden; ++i)
        new QDialog(&main);
    main.show();
    for (int i = 1; i < shown; ++i) {
        auto *window = new QWidget(&main, Qt::Window);
        window->show();
    }
    return QApplication::exec();
}
