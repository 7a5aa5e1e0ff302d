// Test double of the trainer's services: records every box with icon, title and exact text,
// answers from a queue, returns scripted file names, plays no sound (records the files and
// pauses) and never blocks. Anything the script has no answer for is recorded as unexpected.
#pragma once

#include "ui/TrainerServices.h"

#include <QList>
#include <QStringList>
#include <deque>
#include <vector>

struct ShownBox
{
    QMessageBox::Icon icon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    ButtonCaptions captions;
};

class ScriptedTrainerServices : public TrainerServices
{
public:
    // Installs itself for its lifetime.
    ScriptedTrainerServices();
    ~ScriptedTrainerServices() override;

    // --- script ---
    // Answers for boxes, in order; without one a box is answered with its default button (or Ok).
    std::deque<QMessageBox::StandardButton> messageAnswers;
    // Names the open dialog returns; an empty text is a cancelled dialog. Without one the dialog
    // counts as cancelled and is recorded as unexpected.
    std::deque<QString> openNames;
    int audioOutputs = 0;
    // What print jobs come to; Printed jobs are painted into a PDF file at printPdfPath (a file in
    // the temporary folder when empty).
    std::deque<PrintOutcome> printOutcomes;
    QString printPdfPath;

    // --- record ---
    QList<ShownBox> boxes;
    QList<OpenFileRequest> openRequests;
    QStringList played;
    std::vector<int> pauses;
    QStringList unexpected;
    QList<PrintRequest> printRequests;
    QStringList printedFiles;
    // Every text put on the clipboard, in order.
    QStringList clipboardTexts;

    QStringList boxTexts() const;
    // What services that have gone left in `unexpected`, for the test base to check; taking the
    // list empties it.
    static QStringList takeLeftUnanswered();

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
