#include "app/Startup.h"
#include "app/Hauptfe.h"
#include "app/PipalonWindows.h"
#include "model/RecentProjects.h"
#include "results/Ausgabe.h"
#include "widgets/UiServices.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

bool installGermanQtTexts()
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

void showPipalonMainWindows()
{
    MyWindow->show();
    Ausgabe_Fenster->show();
}

// Makes the results window and the dialogs just after the main window is first drawn, so that
// the program shows its first window without waiting for them. Anything the user does before
// then (a key, a click, closing) makes them first, so no command ever finds one missing.
class WindowsAfterFirstPaint : public QObject
{
public:
    explicit WindowsAfterFirstPaint(QObject *parent)
        : QObject(parent)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            // Queued, so that the painted window reaches the screen first.
            if (!m_queued && watched->isWidgetType()
                && static_cast<QWidget *>(watched)->window() == MyWindow) {
                m_queued = true;
                QMetaObject::invokeMethod(this, &WindowsAfterFirstPaint::finish, Qt::QueuedConnection);
            }
            break;
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::Drop:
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
        if (m_done)
            return;
        m_done = true;
        qApp->removeEventFilter(this);
        PipalonWindows &windows = PipalonWindows::instance();
        windows.createResultsWindow(); // shows itself
        windows.createDialogs();
        deleteLater();
    }

    bool m_queued = false;
    bool m_done = false;
};

} // namespace

void createPipalonWindows()
{
    PipalonWindows &windows = PipalonWindows::instance();
    windows.createMainWindow();
    windows.createResultsWindow();
    windows.createDialogs();
    showPipalonMainWindows();
}

void createPipalonWindowsMainFirst()
{
    PipalonWindows::instance().createMainWindow();
    new WindowsAfterFirstPaint(MyWindow);
    MyWindow->show();
}

void openProjectFromArguments(const QStringList &arguments)
{
    if (arguments.size() < 2 || !MyWindow)
        return;
    // A project the desktop opened with the program is one the user opened.
    const QString path = QFileInfo(arguments.at(1)).absoluteFilePath();
    QString problem;
    if (MyWindow->openProjectFile(path) && !RememberRecentProject(path, &problem))
        UiServices::warning(MyWindow, problem);
}

void destroyPipalonWindows()
{
    PipalonWindows::instance().destroy();
}

int runPipalon(QApplication &app)
{
    app.setQuitOnLastWindowClosed(false);
    installGermanQtTexts();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1)
        createPipalonWindows(); // opening a project may need any of them
    else
        createPipalonWindowsMainFirst();
    openProjectFromArguments(arguments);
    QObject::connect(MyWindow, &TMyWindow::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    const int result = app.exec();
    destroyPipalonWindows();
    return result;
}
