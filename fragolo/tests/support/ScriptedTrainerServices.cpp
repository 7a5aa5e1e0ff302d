/*
 * Stands in for the trainer's dialogs, sound, printing and clipboard while a test runs. Calls for
 * boxes, file names and print jobs record their request, then take the front entry of the matching
 * script queue, so a test must fill each queue in the order its calls will come. Entries without
 * an answer outlive the object in a process-wide list, from which the test base collects them.
 */
#include "ScriptedTrainerServices.h"

#include <QDir>
#include <QPageSize>
#include <QPdfWriter>

ScriptedTrainerServices::ScriptedTrainerServices()
{
    TrainerServices::install(this);
}

namespace {
QStringList &leftUnanswered()
{
    static QStringList list;
    return list;
}
} // namespace

ScriptedTrainerServices::~ScriptedTrainerServices()
{
    TrainerServices::install(nullptr);
    leftUnanswered() += unexpected;
}

QStringList ScriptedTrainerServices::takeLeftUnanswered()
{
    QStringList taken;
    // The swap leaves the shared list empty, so one test's entries cannot show up in the next.
    taken.swap(leftUnanswered());
    return taken;
}

QStringList ScriptedTrainerServices::boxTexts() const
{
    QStringList texts;
    for (const ShownBox &box : boxes)
        texts.append(box.text);
    return texts;
}

QMessageBox::StandardButton ScriptedTrainerServices::message(QWidget *, QMessageBox::Icon icon,
                                                             const QString &title, const QString &text,
                                                             QMessageBox::StandardButtons buttons,
                                                             QMessageBox::StandardButton defaultButton,
                                                             const ButtonCaptions &captions)
{
    boxes.append({icon, title, text, buttons, defaultButton, captions});
    if (!messageAnswers.empty()) {
        const QMessageBox::StandardButton answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }
    // Falling back here adds nothing to `unexpected`, unlike an unscripted open dialog; Ok comes
    // back even if `buttons` does not contain it.
    return defaultButton != QMessageBox::NoButton ? defaultButton : QMessageBox::Ok;
}

QString ScriptedTrainerServices::openFileName(QWidget *, const OpenFileRequest &request)
{
    openRequests.append(request);
    if (openNames.empty()) {
        unexpected.append(QStringLiteral("open ") + request.title);
        return QString();
    }
    const QString name = openNames.front();
    openNames.pop_front();
    return name;
}

int ScriptedTrainerServices::audioOutputCount()
{
    return audioOutputs;
}

void ScriptedTrainerServices::playWave(const QString &path)
{
    played.append(path);
}

void ScriptedTrainerServices::pause(int milliseconds)
{
    pauses.push_back(milliseconds);
}

PrintOutcome ScriptedTrainerServices::print(QWidget *, const PrintRequest &request, const PrintPainter &paint)
{
    printRequests.append(request);
    PrintOutcome outcome = PrintOutcome::Printed;
    if (!printOutcomes.empty()) {
        outcome = printOutcomes.front();
        printOutcomes.pop_front();
    }
    if (outcome != PrintOutcome::Printed)
        return outcome;
    const QString path = printPdfPath.isEmpty() ? QDir::temp().filePath(QStringLiteral("fragolo-print.pdf"))
                                                : printPdfPath;
    bool painted = false;
    {
        // The inner block destroys the writer before the path is recorded, which finishes the PDF
        // for a test that reads it.
        QPdfWriter pdf(path);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(300);
        painted = paint(pdf);
    }
    printedFiles.append(path);
    // A painter that returns false turns a scripted Printed into Failed, though its file stays
    // listed.
    return painted ? PrintOutcome::Printed : PrintOutcome::Failed;
}

void ScriptedTrainerServices::setClipboardText(const QString &text)
{
    clipboardTexts.append(text);
}
