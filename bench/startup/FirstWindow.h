// For the start-up benchmark's child programs: notes the time (CLOCK_MONOTONIC, ns) of the first
// window the screen shows (its first expose), lets the program finish its start for a moment, then
// writes "<ns> <hidden> <shown>" with the number of hidden and shown top-level windows it has by
// then to standard output and ends the process. A program that makes some windows only after its
// first one shows is so still compared with a bare program that makes all of them before.
// Nothing of the program's own start is changed; the filter only watches.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <unistd.h>

class FirstWindowReporter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_shownAt != 0 || event->type() != QEvent::Expose || !watched->isWindowType()
            || !static_cast<QWindow *>(watched)->isExposed())
            return false;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        m_shownAt = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
        QTimer::singleShot(250, this, &FirstWindowReporter::report);
        return false;
    }

private:
    void report()
    {
        int hidden = 0;
        int shown = 0;
        for (const QWidget *w : QApplication::topLevelWidgets()) {
            // Menus and tool tips are windows to Qt, but no windows of the program.
            const Qt::WindowType type = w->windowType();
            if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop)
                continue;
            ++(w->isVisible() ? shown : hidden);
        }
        char line[96];
        const int n = std::snprintf(line, sizeof line, "%lld %d %d\n", m_shownAt, hidden, shown);
        if (::write(STDOUT_FILENO, line, std::size_t(n)) != n)
            _exit(1);
        _exit(0);
    }

    long long m_shownAt = 0;
};

// Watches every window of the application from before its first window is made.
inline void reportFirstWindow()
{
    qApp->installEventFilter(new FirstWindowReporter(qApp));
}
