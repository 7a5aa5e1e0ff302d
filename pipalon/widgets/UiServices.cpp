/*
 * Sends dialogs, clipboard and help through one replaceable service object, and keeps the windows
 * alive while long work runs on another thread. RunWithProgress wraps a function in a thread,
 * describes it as a LongWork and passes that to waitFor of the layer in use. The Qt version starts
 * the work, polls it from a local event loop and returns once the work reports that it has
 * finished. Its dialogs and waiting belong on the GUI thread.
 */
#include "widgets/UiServices.h"
#include "widgets/HelpWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {
UiServices *g_installed = nullptr;
}

UiServices &UiServices::instance()
{
    static QtUiServices real;
    return g_installed ? *g_installed : real;
}

void UiServices::install(UiServices *services)
{
    // Only the pointer is kept, so the replacement must stay alive until another one, or nullptr,
    // is installed.
    g_installed = services;
}

void UiServices::error(QWidget *parent, const QString &text)
{
    instance().message(parent, QMessageBox::Critical, QStringLiteral("Fehler"), text);
}

void UiServices::warning(QWidget *parent, const QString &text)
{
    instance().message(parent, QMessageBox::Warning, QStringLiteral("Warnung"), text);
}

void UiServices::information(QWidget *parent, const QString &text)
{
    instance().message(parent, QMessageBox::Information, QStringLiteral("Information"), text);
}

// The default buttons are declared in UiServices only, so calls that leave them out must go
// through the base type, as error() and its siblings do.
QMessageBox::StandardButton QtUiServices::message(QWidget *parent, QMessageBox::Icon icon,
                                                  const QString &title, const QString &text,
                                                  QMessageBox::StandardButtons buttons,
                                                  QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

int QtUiServices::execModal(QDialog &dialog)
{
    return dialog.exec();
}

QString QtUiServices::openFileName(QWidget *parent, const QString &caption, const QString &directory,
                                   const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, directory, filter);
}

QString QtUiServices::saveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                   const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, directory, filter);
}

std::optional<QFont> QtUiServices::chooseFont(QWidget *parent, const QFont &initial)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent);
    // On cancel getFont hands back the initial font, so only `ok` tells a cancel from choosing the
    // same font again.
    if (!ok)
        return std::nullopt;
    return font;
}

bool QtUiServices::choosePrinter(QWidget *parent, QPrinter &printer)
{
    // The dialog works on the caller's printer, so the chosen settings are in `printer`
    // afterwards.
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtUiServices::setClipboardText(const QString &text)
{
    QApplication::clipboard()->setText(text);
}

QString QtUiServices::clipboardText()
{
    return QApplication::clipboard()->text();
}

void QtUiServices::showHelp(const QString &page)
{
    HelpWindow::instance().showPage(page);
}

void QtUiServices::quitHelp()
{
    HelpWindow::quit();
}

void UiServices::waitFor(QWidget *, const LongWork &work)
{
    work.start();
    while (!work.finished()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Without this pause the loop would spin at full load whenever no events are waiting.
        QThread::msleep(1);
    }
}

namespace {

// While long work runs, what is typed or clicked outside the progress window is dropped, as a
// modal window would: the windows keep painting and answering the desktop, but no command can
// start beside the work or change what it reads. Closing a window waits for the work as well.
class InputBlocker : public QObject
{
public:
    explicit InputBlocker(QWidget *allowed)
        : m_allowed(allowed)
    {
        qApp->installEventFilter(this);
    }
    ~InputBlocker() override { qApp->removeEventFilter(this); }

protected:
    // Installed on the application, so it sees the events of every object on the GUI thread; true
    // drops an event, false lets it pass.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::Close:
            break;
        default:
            return false;
        }
        // Input reaches the native window object before the widget in it. That first delivery must
        // pass, or the progress window would get no clicks either.
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget)
            return false;
        if (m_allowed && (widget == m_allowed || m_allowed->isAncestorOf(widget)))
            return false;
        // A close event starts out accepted; merely dropping it would let the window close.
        if (event->type() == QEvent::Close)
            event->ignore();
        return true;
    }

private:
    QPointer<QWidget> m_allowed;
};

} // namespace

void QtUiServices::waitFor(QWidget *parent, const LongWork &work)
{
    work.start();
    // Work that is done as soon as it starts needs no window.
    if (work.finished())
        return;
    // Without a step count the range is 0 to 0, which Qt shows as a busy bar; a negative count is
    // treated the same way.
    QProgressDialog dialog(work.label, QObject::tr("Abbrechen"), 0, std::max(work.steps, 0), parent);
    dialog.setObjectName(QStringLiteral("Fortschritt"));
    dialog.setWindowTitle(QStringLiteral("Pipalon"));
    dialog.setWindowModality(Qt::ApplicationModal);
    // Otherwise the dialog would reset and hide itself on reaching its maximum; here `finished`
    // alone ends the wait.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(300);
    // Blocks from now on, so also before the window shows and after a cancel while the work is
    // still stopping.
    InputBlocker blocker(&dialog);
    bool cancelled = false;
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] {
        if (cancelled)
            return;
        cancelled = true;
        work.cancel();
    });
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (work.finished()) {
            loop.quit();
            return;
        }
        if (cancelled)
            return;
        const int done = work.done ? work.done() : 0;
        // `total` replaces `steps` when given. While it returns 0 the range stays as it is; once
        // it returns 2500, that becomes the maximum, and a finished count of 2500 is shown as
        // 2499.
        const int steps = work.total ? work.total() : work.steps;
        if (steps != dialog.maximum() && steps > 0)
            dialog.setMaximum(steps);
        if (work.stepText)
            dialog.setLabelText(work.stepText(done));
        if (steps > 0)
            dialog.setValue(std::min(done, steps - 1)); // the end is reached when the work is
    });
    // Queued, so that the loop is left on its own thread, without waiting for the next 20 ms poll.
    if (work.thread)
        QObject::connect(work.thread, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    dialog.setValue(0); // starts the 300 ms until the window shows
    poll.start();
    // setValue on a modal dialog may process events, so the queued quit can already have been used
    // up before the loop runs; this check avoids entering it then.
    if (!work.finished())
        loop.exec();
}

// `done`, `total` and `stepText` are called on the waiting thread while `work` runs, so what they
// read must be shareable between threads.
void RunWithProgress(QWidget *parent, const QString &label, int steps, const std::function<int()> &done,
                     std::atomic<bool> &cancel, std::function<void()> work,
                     const std::function<QString(int)> &stepText, const std::function<int()> &total)
{
    std::atomic<bool> finished{false};
    std::unique_ptr<QThread> thread(QThread::create([&finished, work = std::move(work)] {
        work();
        // Set after `work` returns but before the thread itself has ended.
        finished = true;
    }));
    UiServices::LongWork wait;
    wait.start = [&thread] { thread->start(); };
    wait.label = label;
    wait.steps = steps;
    wait.done = done;
    wait.stepText = stepText;
    wait.total = total;
    wait.cancel = [&cancel] { cancel = true; };
    wait.finished = [&finished] { return finished.load(); };
    wait.thread = thread.get();
    UiServices::instance().waitFor(parent, wait);
    // The wait may return on the flag alone. The thread must really be over before its QThread
    // object and the locals it refers to are destroyed.
    thread->wait();
}
