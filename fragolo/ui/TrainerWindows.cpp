#include "ui/TrainerWindows.h"
#include "quiz/AnswerSettings.h"
#include "quiz/Melody.h"
#include "ui/Forms.h"
#include "ui/FragoloWindow.h"
#include "ui/HilfeForm.h"
#include "ui/InfoForm.h"
#include "ui/Lernkartei.h"
#include "ui/LernverlaufForm.h"
#include "ui/LoesungsForm.h"
#include "ui/SchreibeBib.h"
#include "ui/SetupBox.h"
#include "ui/StartBild.h"
#include "ui/StatistikForm.h"
#include "ui/TrainerPictures.h"
#include "ui/TrainerServices.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTranslator>

#include <functional>
#include <utility>

namespace {
TrainerWindows *g_current = nullptr;
} // namespace

TrainerWindows::TrainerWindows()
{
    Q_ASSERT(!g_current);
    g_current = this;
}

TrainerWindows::~TrainerWindows()
{
    // The main window goes first: its close must not reach windows already gone.
    m_main.reset();
    m_startBild.reset();
    m_info.reset();
    m_setup.reset();
    m_loesung.reset();
    m_statistik.reset();
    m_lernverlauf.reset();
    g_current = nullptr;
}

TrainerWindows &TrainerWindows::current()
{
    Q_ASSERT(g_current);
    return *g_current;
}

FragoloWindow &TrainerWindows::main()
{
    if (!m_main) {
        m_main = std::make_unique<FragoloWindow>();
        m_main->setEditorOpener([] { ShowLibraryEditor(); });
        m_main->setManualOpener([] { ShowManual(); });
    }
    return *m_main;
}

SetupBox &TrainerWindows::setup()
{
    if (!m_setup)
        m_setup = std::make_unique<SetupBox>();
    return *m_setup;
}

LoesungsForm &TrainerWindows::loesung()
{
    if (!m_loesung)
        m_loesung = std::make_unique<LoesungsForm>();
    return *m_loesung;
}

StatistikForm &TrainerWindows::statistik()
{
    if (!m_statistik)
        m_statistik = std::make_unique<StatistikForm>();
    return *m_statistik;
}

LernverlaufForm &TrainerWindows::lernverlauf()
{
    if (!m_lernverlauf)
        m_lernverlauf = std::make_unique<LernverlaufForm>();
    return *m_lernverlauf;
}

InfoForm &TrainerWindows::info()
{
    if (!m_info)
        m_info = std::make_unique<InfoForm>();
    return *m_info;
}

StartBild &TrainerWindows::startBild()
{
    if (!m_startBild)
        m_startBild = std::make_unique<StartBild>();
    return *m_startBild;
}

bool InstallGermanQtTexts()
{
    auto *translator = new QTranslator(qApp);
    if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

namespace {

// The main window, built invisibly before the settings are read (so that its mode label names no
// mode yet), the settings, and the start picture's click that brings up the main window.
void prepareMainWindow(TrainerWindows &windows, const QString &library)
{
    FragoloWindow &main = windows.main();
    // An installed program's directory is not the user's to write: the settings then live in the
    // user's configuration folder.
    const QString programDirectory = QCoreApplication::applicationDirPath();
    LoadSettings(Settings(), Environment(), programDirectory, TrainerServices::instance().audioOutputCount(),
                 QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    Environment().soundDirectory = FindSoundDirectory(programDirectory);
    // The Lernkartei's own settings beside the six, and the user's learning store (opened with
    // the first library).
    LoadLearningSettings(Learning(), Environment());
    // How answers are judged and asked, from the same file.
    LoadAnswerSettings(Settings(), Environment());
    main.lernkartei().setStorePath(DefaultLearningStorePath());
    main.applyLearningSettings();
    StartBild &start = windows.startBild();
    QObject::connect(&start, &StartBild::clicked, &main, [&main, &start, library] {
        main.setWindowTitle(FragoloWindow::caption());
        start.close();
        ShowCentred(main);
        main.FeldAntwort->setFocus();
        if (!library.isEmpty())
            main.openLibrary(library);
    });
}

// Runs its work once, just after `window` is first drawn, or at once when the user reaches the
// program before that (a key, a click, closing), so that nothing the work sets up is ever missing.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget *window, std::function<void()> work)
        : QObject(window),
          m_window(window),
          m_work(std::move(work))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            // Queued, so that the painted window reaches the screen first.
            if (!m_queued && watched == m_window) {
                m_queued = true;
                QMetaObject::invokeMethod(this, &AfterFirstPaint::finish, Qt::QueuedConnection);
            }
            break;
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::Close:
            finish();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void finish()
    {
        if (!m_work)
            return;
        qApp->removeEventFilter(this);
        const std::function<void()> work = std::exchange(m_work, nullptr);
        work();
        deleteLater();
    }

    QWidget *m_window;
    std::function<void()> m_work;
    bool m_queued = false;
};

} // namespace

void StartFragolo(TrainerWindows &windows, const QString &library)
{
    QApplication::setWindowIcon(TrainerIcon());
    prepareMainWindow(windows, library);
    ShowCentred(windows.startBild());
}

void StartFragoloPictureFirst(TrainerWindows &windows, const QString &library)
{
    QApplication::setWindowIcon(TrainerIcon());
    StartBild &start = windows.startBild();
    new AfterFirstPaint(&start, [&windows, library] { prepareMainWindow(windows, library); });
    ShowCentred(start);
}

int RunFragolo()
{
    QApplication::setApplicationName(QStringLiteral("fragolo"));
    // The main window ends the program after its own confirmation.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallGermanQtTexts();
    TrainerWindows windows;
    // A file manager passes the double-clicked library.
    const QStringList arguments = QCoreApplication::arguments();
    StartFragoloPictureFirst(windows, arguments.size() > 1 ? QFileInfo(arguments.at(1)).absoluteFilePath()
                                                           : QString());
    return QApplication::exec();
}
