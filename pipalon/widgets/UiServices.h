// Every modal interaction of the calculator (message boxes, our own modal dialogs, file, font and
// print dialogs, clipboard, help viewer) goes through this layer, so that tests can script the
// answers and read the exact texts shown.
#pragma once

#include <QFont>
#include <QMessageBox>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>

class QDialog;
class QPrinter;
class QThread;
class QWidget;

class UiServices
{
public:
    virtual ~UiServices() = default;

    // A message box; returns the button pressed.
    virtual QMessageBox::StandardButton
    message(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
        = 0;

    // Runs one of our own dialogs modally; returns QDialog::Accepted or QDialog::Rejected.
    virtual int execModal(QDialog &dialog) = 0;

    // File dialogs; an empty result means the user cancelled.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &directory,
                                 const QString &filter)
        = 0;
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                 const QString &filter)
        = 0;

    // Font dialog; nullopt when cancelled.
    virtual std::optional<QFont> chooseFont(QWidget *parent, const QFont &initial) = 0;

    // Print dialog: lets the user set up the printer; false when cancelled.
    virtual bool choosePrinter(QWidget *parent, QPrinter &printer) = 0;

    virtual void setClipboardText(const QString &text) = 0;
    virtual QString clipboardText() = 0;

    // The help viewer: show a page of the program's help ("index" for the index), and quit it.
    virtual void showHelp(const QString &page) = 0;
    virtual void quitHelp() = 0;

    // Waits for long work running on another thread, the windows answering meanwhile: the real
    // layer shows a progress window with "Abbrechen" once the work has run 300 ms. `done` is asked
    // on this thread several times a second; Abbrechen calls `cancel`, and the wait goes on until
    // `finished` says the work has stopped. Without a window of its own (this default) the wait
    // only keeps the events going.
    struct LongWork
    {
        QString label;                        // "Kennlinie wird berechnet..."
        std::function<void()> start;          // starts the work: the wait calls it first
        int steps = 0;                        // 0: no measure of the progress
        std::function<int()> total;           // optional: the steps, once the work knows them
        std::function<int()> done;            // steps done so far
        std::function<QString(int)> stepText; // optional: the label for a step ("Seite 120 von 2500")
        std::function<void()> cancel;
        std::function<bool()> finished;
        QThread *thread = nullptr; // when given, the work's thread: its end ends the wait at once
    };
    virtual void waitFor(QWidget *parent, const LongWork &work);

    // The layer in use; the real one unless a test installed its own.
    static UiServices &instance();
    // Installs a replacement (not owned); nullptr goes back to the real layer.
    static void install(UiServices *services);

    // Shorthands for the plain message boxes with an OK button; the titles are the ones a German
    // desktop shows for these kinds of message.
    static void error(QWidget *parent, const QString &text);       // "Fehler", critical icon
    static void warning(QWidget *parent, const QString &text);     // "Warnung", warning icon
    static void information(QWidget *parent, const QString &text); // "Information", information icon
};

// The real thing: Qt's dialogs, the system clipboard and our own help window.
class QtUiServices : public UiServices
{
public:
    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override;
    int execModal(QDialog &dialog) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &directory,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &directory,
                         const QString &filter) override;
    std::optional<QFont> chooseFont(QWidget *parent, const QFont &initial) override;
    bool choosePrinter(QWidget *parent, QPrinter &printer) override;
    void setClipboardText(const QString &text) override;
    QString clipboardText() override;
    void showHelp(const QString &page) override;
    void quitHelp() override;
    void waitFor(QWidget *parent, const LongWork &work) override;
};

// Runs `work` on a thread of its own and waits for it through the services (see waitFor), with
// `label` and the steps `done` of `steps`; Abbrechen sets `cancel`, which the work must read.
void RunWithProgress(QWidget *parent, const QString &label, int steps, const std::function<int()> &done,
                     std::atomic<bool> &cancel, std::function<void()> work,
                     const std::function<QString(int)> &stepText = {},
                     const std::function<int()> &total = {});
