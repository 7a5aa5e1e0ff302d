/*
 * Answers the calculator's requests to the user from queues that a test fills beforehand. Each
 * request is first recorded, then takes the front entry of its queue; with an empty queue a
 * message box falls back to a default, while a dialog is refused and noted in `unexpected`. The
 * destructor passes those notes to a list that outlives the object, where takeLeftUnanswered
 * collects them. Long work is polled until it reports its end.
 */
#include "ScriptedServices.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QThread>

ScriptedServices::ScriptedServices()
{
    UiServices::install(this);
}

namespace {
QStringList &leftUnanswered()
{
    // Function-local static: it is created on first use and survives the single service objects,
    // whose destructors append to it.
    static QStringList list;
    return list;
}
} // namespace

ScriptedServices::~ScriptedServices()
{
    UiServices::install(nullptr);
    leftUnanswered() += unexpected;
}

QStringList ScriptedServices::takeLeftUnanswered()
{
    QStringList taken;
    taken.swap(leftUnanswered());
    return taken;
}

QStringList ScriptedServices::messageTexts() const
{
    QStringList texts;
    for (const auto &m : messages)
        texts << m.text;
    return texts;
}

// Clears the record only: the queued answers, the clipboard, the last file dialog texts and
// workEventRounds stay. Entries of `unexpected` dropped here no longer reach the destructor's
// list.
void ScriptedServices::clearRecord()
{
    messages.clear();
    modalDialogs.clear();
    unexpected.clear();
    helpPages.clear();
    helpQuits = 0;
    workLabels.clear();
}

QMessageBox::StandardButton ScriptedServices::message(QWidget *, QMessageBox::Icon icon, const QString &title,
                                                      const QString &text,
                                                      QMessageBox::StandardButtons buttons,
                                                      QMessageBox::StandardButton defaultButton)
{
    messages.append({icon, title, text, buttons, defaultButton});
    if (!messageAnswers.empty()) {
        const auto answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }
    // The script is empty: the default button wins, then Ok if offered, otherwise NoButton.
    if (defaultButton != QMessageBox::NoButton)
        return defaultButton;
    return buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::NoButton;
}

int ScriptedServices::execModal(QDialog &dialog)
{
    modalDialogs << dialog.objectName();
    if (modalScript.empty()) {
        unexpected << QStringLiteral("modal ") + dialog.objectName();
        return QDialog::Rejected;
    }
    // Taken off the queue before it runs, so that a handler whose dialog opens another one leaves
    // the next entry to that inner dialog.
    auto handler = std::move(modalScript.front());
    modalScript.pop_front();
    dialog.show();
    const int result = handler(dialog);
    dialog.setResult(result);
    // Any code but Accepted goes through reject(), which sets the dialog's own result to Rejected;
    // the caller still gets the handler's code.
    if (result == QDialog::Accepted)
        dialog.accept();
    else
        dialog.reject();
    dialog.hide();
    return result;
}

QString ScriptedServices::openFileName(QWidget *, const QString &caption, const QString &directory,
                                       const QString &filter)
{
    lastFileCaption = caption;
    lastFileFilter = filter;
    lastFileDirectory = directory;
    if (openNames.empty()) {
        unexpected << QStringLiteral("open dialog");
        return {};
    }
    const QString name = openNames.front();
    openNames.pop_front();
    return name;
}

QString ScriptedServices::saveFileName(QWidget *, const QString &caption, const QString &directory,
                                       const QString &filter)
{
    lastFileCaption = caption;
    lastFileFilter = filter;
    lastFileDirectory = directory;
    if (saveNames.empty()) {
        unexpected << QStringLiteral("save dialog");
        return {};
    }
    const QString name = saveNames.front();
    saveNames.pop_front();
    return name;
}

std::optional<QFont> ScriptedServices::chooseFont(QWidget *, const QFont &initial)
{
    fontDialogStarts << initial;
    if (fonts.empty()) {
        unexpected << QStringLiteral("font dialog");
        return std::nullopt;
    }
    const auto font = fonts.front();
    fonts.pop_front();
    return font;
}

bool ScriptedServices::choosePrinter(QWidget *, QPrinter &printer)
{
    if (printerFiles.empty()) {
        unexpected << QStringLiteral("print dialog");
        return false;
    }
    const QString file = printerFiles.front();
    printerFiles.pop_front();
    // An empty name is a scripted cancel, so unlike an empty queue it is not noted as unexpected.
    if (file.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return true;
}

void ScriptedServices::setClipboardText(const QString &text)
{
    clipboard = text;
}

QString ScriptedServices::clipboardText()
{
    return clipboard;
}

void ScriptedServices::showHelp(const QString &page)
{
    helpPages << page;
}

void ScriptedServices::quitHelp()
{
    ++helpQuits;
}

void ScriptedServices::waitFor(QWidget *, const LongWork &work)
{
    workLabels << work.label;
    bool cancel = false;
    if (!cancelWork.empty()) {
        cancel = cancelWork.front();
        cancelWork.pop_front();
    }
    // Abbrechen before the work has begun: a test of it never depends on how fast the work is.
    if (cancel)
        work.cancel();
    // Started even when cancelled above: the loop below ends only once finished() is true, so
    // cancelled work has to reach that state too.
    work.start();
    while (!work.finished()) {
        if (workEvents) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            ++workEventRounds;
        }
        QThread::msleep(1);
    }
}
