/*
 * Carries out with Qt what the trainer asks of the world outside it. The static helpers go through
 * instance(), which hands out the installed replacement or else one real layer, so the three kinds
 * of box reach whichever message() is current. The real layer keeps nothing between calls: each
 * dialog, printer and sound effect lives on the stack of the call that needs it. Boxes, dialogs
 * and pauses hold the caller until they end, a sound until its end or a time limit.
 */
#include "ui/TrainerServices.h"
#include "quiz/Melody.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QPrinter>
#include <QPrinterInfo>
#include <QThread>
#include <QTimer>
#include <QUrl>

#ifdef FRAGOLO_HAVE_MULTIMEDIA
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#endif

namespace {
// Null stands for the real layer. Only the pointer is kept, so a replacement must live until
// another install() takes it out.
TrainerServices *g_installed = nullptr;

const QString kErrorTitle = QStringLiteral("FRAGOLO-Error");
const QString kHintTitle = QStringLiteral("FRAGOLO-Hinweis");
const QString kQuestionTitle = QStringLiteral("FRAGOLO-Sicherheitsabfrage");

} // namespace

TrainerServices &TrainerServices::instance()
{
    // Built on the first call, even while a replacement is installed, so nullptr can bring it back
    // at any time.
    static QtTrainerServices real;
    return g_installed ? *g_installed : real;
}

void TrainerServices::install(TrainerServices *services)
{
    g_installed = services;
}

void TrainerServices::error(QWidget *parent, const QString &text)
{
    instance().message(parent, QMessageBox::Warning, kErrorTitle, text);
}

void TrainerServices::hint(QWidget *parent, const QString &text)
{
    instance().message(parent, QMessageBox::Information, kHintTitle, text);
}

bool TrainerServices::confirm(QWidget *parent, const QString &text)
{
    // Anything but Yes counts as a refusal, also a NoButton from a scripted layer.
    return instance().message(parent, QMessageBox::Question, kQuestionTitle, text,
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

QMessageBox::StandardButton QtTrainerServices::message(QWidget *parent, QMessageBox::Icon icon,
                                                       const QString &title, const QString &text,
                                                       QMessageBox::StandardButtons buttons,
                                                       QMessageBox::StandardButton defaultButton,
                                                       const ButtonCaptions &captions)
{
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // Only the text changes: the box still returns the standard button, so callers compare with
    // Yes or No whatever is written on them. A caption for a button the box does not have is
    // skipped.
    for (const auto &[button, caption] : captions) {
        if (QAbstractButton *shown = box.button(button))
            shown->setText(caption);
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString QtTrainerServices::openFileName(QWidget *parent, const OpenFileRequest &request)
{
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(request.saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // The filters must be set before one of them can be selected.
    dialog.setNameFilter(request.filter);
    dialog.selectNameFilter(request.selectedFilter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // A name typed without its extension gets the one of the filter chosen (the format of an
    // export follows it), where the filter names a single extension: "KVTML-Dateien (*.kvtml)".
    if (!request.defaultSuffix.isEmpty()) {
        // Connected after the preset filter is selected, so the caller's suffix stands until the
        // user picks another filter.
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &request](const QString &filter) {
                // "KVTML-Dateien (*.kvtml)" gives "kvtml"; "Bilder (*.png *.jpg)" does not match,
                // since the closing bracket must follow the first extension, and falls back to the
                // caller's suffix.
                static const QRegularExpression single(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
                const QRegularExpressionMatch match = single.match(filter);
                dialog.setDefaultSuffix(match.hasMatch() ? match.captured(1) : request.defaultSuffix);
            });
    }
    const QFileInfo preset(request.fileName);
    // Only an absolute name without a wildcard is preset: "/home/u/a.bib" opens the folder
    // "/home/u" with "a.bib" selected, while "*.bib" or a bare "a.bib" leaves the dialog where it
    // starts by itself.
    if (!request.fileName.contains(QLatin1Char('*')) && preset.isAbsolute()) {
        dialog.setDirectory(preset.absolutePath());
        dialog.selectFile(preset.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

int QtTrainerServices::audioOutputCount()
{
#ifdef FRAGOLO_HAVE_MULTIMEDIA
    return int(QMediaDevices::audioOutputs().size());
#else
    return 0;
#endif
}

void QtTrainerServices::playWave(const QString &path)
{
#ifdef FRAGOLO_HAVE_MULTIMEDIA
    // Without an output nothing can be heard, and the effect would never report an end; a file
    // that is no measurable wave is not handed to it at all.
    const std::optional<int> length = WaveMilliseconds(path);
    const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
    if (!length || outputs.isEmpty())
        return;
    // The output the user chose as the system's default; should none be marked so, the first.
    const QAudioDevice preferred = QMediaDevices::defaultAudioOutput();
    QSoundEffect effect(preferred.isNull() ? outputs.constFirst() : preferred);
    QEventLoop loop;
    // Serves twice: 3000 ms for loading, then restarted when play is requested with the wave's
    // length plus a second, so a sound of 2500 ms gets 3500.
    QTimer limit; // only guards against a backend that never reports back
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    bool requested = false;
    bool started = false;
    // Runs on each status change and once by hand below; `requested` keeps a second Ready from
    // starting the sound again.
    const auto playWhenReady = [&] {
        if (effect.status() == QSoundEffect::Error) {
            loop.quit();
        } else if (effect.status() == QSoundEffect::Ready && !requested) {
            requested = true;
            effect.play();
            limit.start(*length + 1000);
        }
    };
    QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, playWhenReady);
    // The end counts only after a start was seen, so a report of "not playing" before that does
    // not end the wait.
    QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
        if (effect.isPlaying())
            started = true;
        else if (started)
            loop.quit();
    });
    effect.setSource(QUrl::fromLocalFile(path));
    limit.start(3000);
    // The effect may have finished loading inside setSource(). An error found here must return at
    // once, because a quit() sent before exec() does not stop the loop that starts afterwards.
    playWhenReady();
    if (effect.status() == QSoundEffect::Error)
        return;
    // The window does not react while the sound plays, as with a blocking play, but the audio
    // backend still gets its events.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
#else
    Q_UNUSED(path);
#endif
}

void QtTrainerServices::pause(int milliseconds)
{
    // Sleeps without handling events, so windows are not redrawn meanwhile. The time must not be
    // negative: the cast would turn it into a very long one.
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

PrintOutcome QtTrainerServices::print(QWidget *parent, const PrintRequest &request, const PrintPainter &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(request.documentName);
    if (request.showDialog) {
        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, request.selectionRange);
        // Set before the dialog runs, so that it opens with this choice.
        printer.setPrintRange(request.selectionRange ? QPrinter::Selection : QPrinter::AllPages);
        if (dialog.exec() != QDialog::Accepted)
            return PrintOutcome::Cancelled;
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        return PrintOutcome::Failed;
    }
    if (!printer.isValid())
        return PrintOutcome::Failed;
    // The painter can succeed while the printer has gone into an error, so both are asked.
    // Cancelled comes only from a dialog the user did not accept.
    if (!paint(printer) || printer.printerState() == QPrinter::Error)
        return PrintOutcome::Failed;
    return PrintOutcome::Printed;
}

void QtTrainerServices::setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}
