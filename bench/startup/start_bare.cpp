// The yardstick of the start-up benchmark: a bare Qt Widgets program with <hidden> dialogs, made
// and never shown, and <shown> windows shown (a main window first), ended at its first visible
// window. Every window holds the least a window of a program holds (a caption, an input field, a
// button; the main window a menu), so that the yardstick pays for the first text laid out and
// drawn as any program does; with empty windows it would measure a program that shows nothing.
//   bench_start_bare <hidden> <shown>
#include "FirstWindow.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include <cstdlib>

namespace {

void fill(QWidget *window)
{
    auto *layout = new QHBoxLayout(window);
    layout->addWidget(new QLabel(QStringLiteral("Volumenstrom in m³/h:"), window));
    layout->addWidget(new QLineEdit(QStringLiteral("1,0"), window));
    layout->addWidget(new QPushButton(QStringLiteral("OK"), window));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    reportFirstWindow();
    const int hidden = argc > 1 ? std::atoi(argv[1]) : 0;
    const int shown = argc > 2 ? std::atoi(argv[2]) : 1;
    QMainWindow main;
    main.menuBar()->addMenu(QStringLiteral("&Datei"))->addAction(QStringLiteral("&Beenden"));
    auto *central = new QWidget(&main);
    fill(central);
    main.setCentralWidget(central);
    for (int i = 0; i < hidden; ++i)
        fill(new QDialog(&main));
    main.show();
    for (int i = 1; i < shown; ++i) {
        auto *window = new QWidget(&main, Qt::Window);
        fill(window);
        window->show();
    }
    return QApplication::exec();
}
