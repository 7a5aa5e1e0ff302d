#include "ui/TrainerServices.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <QUrl>

#ifdef FRAGOLO_HAVE_MULTIMEDIA
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#endif

namespace {
TrainerServices *g_installed = nullptr;

const QString kErrorTitle = QStringLiteral("FRAGOLO-Error");
const QString kHintTitle = QStringLiteral("FRAGOLO-Hinweis");
const QString kQuestionTitle = QStringLiteral("FRAGOLO-Sicherheitsabfrage");

#ifdef FRAGOLO_HAVE_MULTIMEDIA
// Waits in a local loop that ignores the user, so the window does not react while a sound plays
// (as a blocking play would), but the audio backend still gets its events.
template <typename Done>
void waitUntil(Done done, int limitMilliseconds)
{
    QDeadlineTimer deadline(limitMilliseconds);
    QEventLoop loop;
    while (!done() && !deadline.hasExpired())
        loop.processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 10);
}
#endif
} // namespace

TrainerServices &TrainerServices::instance()
{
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
    return instance().message(parent, QMessageBox::Question, kQuestionTitle, text,
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

QMessageBox::StandardButton QtTrainerServices::message(QWidget *parent, QMessageBox::Icon icon,
                                                       const QString &title, const QString &text,
                                                       QMessageBox::StandardButtons buttons,
                                                       QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString QtTrainerServices::openFileName(QWidget *parent, const OpenFileRequest &request)
{
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(request.filter);
    dialog.selectNameFilter(request.selectedFilter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    const QFileInfo preset(request.fileName);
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
    if (!QFileInfo(path).isFile())
        return;
    QSoundEffect effect;
    effect.setSource(QUrl::fromLocalFile(path));
    // Our sounds last well under two seconds; the limits only guard against a backend that never
    // reports back.
    waitUntil([&] { return effect.status() == QSoundEffect::Ready
                           || effect.status() == QSoundEffect::Error; }, 3000);
    if (effect.status() != QSoundEffect::Ready)
        return;
    effect.play();
    waitUntil([&] { return effect.isPlaying(); }, 500);
    waitUntil([&] { return !effect.isPlaying(); }, 10000);
#else
    Q_UNUSED(path);
#endif
}

void QtTrainerServices::pause(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}
