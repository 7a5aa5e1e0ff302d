// Test double of the calculator's services: records every message box with its icon, title and
// exact text, answers from a queue, runs our own modal dialogs through scripted handlers and never
// blocks. Anything the script has no answer for is recorded as unexpected, and the dialog refused.
#pragma once

#include "widgets/UiServices.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

struct ShownMessage
{
    QMessageBox::Icon icon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
};

class ScriptedServices : public UiServices
{
public:
    // Installs itself for its lifetime.
    ScriptedServices();
    ~ScriptedServices() override;

    // --- script ---
    // Answers for message boxes, in order; without one a box is answered with its default button
    // (or Ok) and recorded as usual.
    std::deque<QMessageBox::StandardButton> messageAnswers;
    // Handlers for our own modal dialogs, in order: each gets the dialog (already laid out and
    // shown offscreen) and returns the result code. Without one, the dialog is rejected and its
    // objectName added to `unexpected`.
    std::deque<std::function<int(QDialog &)>> modalScript;
    std::deque<QString> openNames;
    std::deque<QString> saveNames;
    std::deque<std::optional<QFont>> fonts;
    // Print dialog: the printer is switched to PDF output into this file; empty = cancelled.
    std::deque<QString> printerFiles;
    // Long work: for each wait in order, whether Abbrechen is pressed at once (true) or the work
    // runs to its end (false, also without an entry). The events keep going while it runs.
    std::deque<bool> cancelWork;
    // Whether the event loop runs during long work. A forked child of the test (a short write)
    // waits without it: painting would wait for the parent's painting threads, which it lacks.
    bool workEvents = true;

    // --- record ---
    QList<ShownMessage> messages;
    QStringList modalDialogs;      // objectNames of the dialogs run modally
    QStringList unexpected;        // interactions the script did not answer
    QList<QFont> fontDialogStarts; // the font each font dialog was preset with
    QStringList helpPages;         // pages asked of the help viewer
    int helpQuits = 0;
    QStringList workLabels; // the label of each long work waited for
    // Rounds of the event loop run while long work was running (all waits together).
    int workEventRounds = 0;
    QString clipboard;

    QStringList messageTexts() const;
    // What services that have gone left in `unexpected`, for the test base to check; taking the
    // list empties it.
    static QStringList takeLeftUnanswered();
    void clearRecord();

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

    // Last captions of the file dialogs asked, for tests of their texts.
    QString lastFileCaption;
    QString lastFileFilter;
    QString lastFileDirectory;
};
