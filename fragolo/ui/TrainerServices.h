// Every interaction of the trainer that would block or reach outside the program (message boxes,
// the open dialog, the audio output, pauses, printing, the clipboard) goes through this layer, so tests
// script the answers, read the exact texts and never wait on a window or a sound.
#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

// The open dialog as the load command presets it.
struct OpenFileRequest
{
    QString title;
    QString filter; // entries separated by ";;"
    QString selectedFilter;
    QString defaultSuffix;
    QString fileName; // preset name, also what a cancelled dialog leaves
    // false: the dialog also accepts the name of a file still to be made (its folder must exist)
    bool mustExist = true;
    // A save dialog: the name of a file to write; replacing an existing one is asked about by
    // the caller through its own box.
    bool saving = false;
};

// A print job. Without the dialog it goes to the default printer.
struct PrintRequest
{
    QString documentName;
    bool showDialog = false;
    // The dialog offers no page range; with a marked text it presets "selection", else all pages.
    bool selectionRange = false;
};

enum class PrintOutcome { Printed, Cancelled, Failed };

// Captions that replace the texts of standard buttons, where "Ja" and "Nein" would not say what
// the button does.
using ButtonCaptions = QList<QPair<QMessageBox::StandardButton, QString>>;

// Paints the job onto the printer, page by page; false when painting failed.
using PrintPainter = std::function<bool(QPagedPaintDevice &printer)>;

class TrainerServices
{
public:
    virtual ~TrainerServices() = default;

    virtual QMessageBox::StandardButton
    message(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
            const ButtonCaptions &captions = {})
        = 0;

    // The chosen existing file, or an empty text when the user cancelled.
    virtual QString openFileName(QWidget *parent, const OpenFileRequest &request) = 0;

    // Number of audio outputs the system offers.
    virtual int audioOutputCount() = 0;
    // Plays a wave file to its end; a missing or unplayable file plays nothing, silently.
    virtual void playWave(const QString &path) = 0;
    virtual void pause(int milliseconds) = 0;

    // Prepares a printer (the dialog first when asked) and lets `paint` fill it.
    virtual PrintOutcome print(QWidget *parent, const PrintRequest &request, const PrintPainter &paint) = 0;

    // Puts plain text on the system's clipboard.
    virtual void setClipboardText(const QString &text) = 0;

    static TrainerServices &instance();
    // Installs a replacement (not owned); nullptr goes back to the real layer.
    static void install(TrainerServices *services);

    // The trainer's three kinds of box.
    static void error(QWidget *parent, const QString &text); // "FRAGOLO-Error", exclamation
    static void hint(QWidget *parent, const QString &text);  // "FRAGOLO-Hinweis", information
    // "FRAGOLO-Sicherheitsabfrage", question icon, Yes/No with No the default; true for Yes.
    static bool confirm(QWidget *parent, const QString &text);
};

class QtTrainerServices : public TrainerServices
{
public:
    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton,
                                        const ButtonCaptions &captions = {}) override;
    QString openFileName(QWidget *parent, const OpenFileRequest &request) override;
    int audioOutputCount() override;
    void playWave(const QString &path) override;
    void pause(int milliseconds) override;
    PrintOutcome print(QWidget *parent, const PrintRequest &request, const PrintPainter &paint) override;
    void setClipboardText(const QString &text) override;
};
