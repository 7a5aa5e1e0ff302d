#include "app/Startup.h"
#include "app/Elemente.h"
#include "app/Gasdaten.h"
#include "app/Hauptfe.h"
#include "app/Ueber.h"
#include "app/ZusatzElementfenster.h"
#include "app/ZusatzVolumenstromfenster.h"
#include "widgets/UiServices.h"
#include "calculators/Dnfl_dlg.h"
#include "calculators/Dnga_dlg.h"
#include "calculators/Ehu.h"
#include "calculators/Foehoehe.h"
#include "calculators/Ge_v.h"
#include "calculators/V_ge.h"
#include "curves/Alkl.h"
#include "curves/Kurveu.h"
#include "media/Bendaba.h"
#include "media/Bendaba2.h"
#include "media/Luf2_dlg.h"
#include "media/Luft_dlg.h"
#include "media/Med_dlg.h"
#include "media/Rau_db.h"
#include "media/Rau_dlg.h"
#include "media/Satt_dlg.h"
#include "media/Sgas2_dl.h"
#include "media/Sgas_dlg.h"
#include "media/Wa_dlg.h"
#include "model/RecentProjects.h"
#include "results/Ausgabe.h"
#include "results/Zell_dlg.h"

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

// The steps of the start: the font, title and help file with the main window; the results
// window; the dialogs (once; nothing without a main window); showing the two windows.
void createPipalonMainWindow()
{
    // The design font of all windows; desktops without it get a narrow sans serif of like metrics.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Arial"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed")});
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    // The title as the application name only: a display name would be appended to every window
    // caption on X11 ("UNBENANNT.PIP — Pipalon").
    QApplication::setApplicationName(QStringLiteral("Pipalon"));
    qApp->setProperty("helpFile", QString::fromLatin1(HelpFileName));

    // The main window comes first: the results window copies captions from it. All others are
    // its children, so they go when it goes.
    MyWindow = new TMyWindow;
}

void createPipalonDialogs()
{
    if (!MyWindow || ueberBox)
        return;
    QWidget *owner = MyWindow;
    BtnBottomDlg = new TBtnBottomDlg(owner);
    Wasser_Dialog = new TWasser_Dialog(owner);
    MedienDialog = new TMedienDialog(owner);
    RauDialog = new TRauDialog(owner);
    RauDatenbank = new TRauDatenbank(owner);
    ZellbreiteDlg = new TZellbreiteDlg(owner);
    Gasdaten = new TGasdaten(owner);
    LuftDialog = new TLuftDialog(owner);
    SattdampfDialog = new TSattdampfDialog(owner);
    SonstigeGase_Dialog = new TSonstigeGase_Dialog(owner);
    Sonstige_Gase2_Dialog = new TSonstige_Gase2_Dialog(owner);
    LuftDialog2 = new TLuftDialog2(owner);
    Ben_Daba_Dlg = new TBen_Daba_Dlg(owner);
    Nennw_Fl_Dlg = new TNennw_Fl_Dlg(owner);
    Nennw_Ga_Dlg = new TNennw_Ga_Dlg(owner);
    Ben_Daba_Dlg2 = new TBen_Daba_Dlg2(owner);
    Foerderhoehe_Dlg = new TFoerderhoehe_Dlg(owner);
    geschw_v = new Tgeschw_v(owner);
    v_geschw = new Tv_geschw(owner);
    ZusatzElementfenster = new TZusatzElementfenster(owner);
    Einh_Umr = new TEinh_Umr(owner);
    ZusatzVolumenstromfenster = new TZusatzVolumenstromfenster(owner);
    Anlagenkennlinie_Dlg = new TAnlagenkennlinie_Dlg(owner);
    Kurve = new TKurve(owner);
    ueberBox = new TueberBox(owner);
}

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
    explicit WindowsAfterFirstPaint(QObject *parent) : QObject(parent) { qApp->installEventFilter(this); }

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
        if (MyWindow && !Ausgabe_Fenster)
            createResultsWindow(); // shows itself
        createPipalonDialogs();
        deleteLater();
    }

    bool m_queued = false;
    bool m_done = false;
};

} // namespace

void createPipalonWindows()
{
    createPipalonMainWindow();
    createResultsWindow();
    createPipalonDialogs();
    showPipalonMainWindows();
}

void createPipalonWindowsMainFirst()
{
    createPipalonMainWindow();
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
    delete MyWindow;
    MyWindow = nullptr;
    Ausgabe_Fenster = nullptr;
    BtnBottomDlg = nullptr;
    Wasser_Dialog = nullptr;
    MedienDialog = nullptr;
    RauDialog = nullptr;
    RauDatenbank = nullptr;
    ZellbreiteDlg = nullptr;
    Gasdaten = nullptr;
    LuftDialog = nullptr;
    SattdampfDialog = nullptr;
    SonstigeGase_Dialog = nullptr;
    Sonstige_Gase2_Dialog = nullptr;
    LuftDialog2 = nullptr;
    Ben_Daba_Dlg = nullptr;
    Nennw_Fl_Dlg = nullptr;
    Nennw_Ga_Dlg = nullptr;
    Ben_Daba_Dlg2 = nullptr;
    Foerderhoehe_Dlg = nullptr;
    geschw_v = nullptr;
    v_geschw = nullptr;
    ZusatzElementfenster = nullptr;
    Einh_Umr = nullptr;
    ZusatzVolumenstromfenster = nullptr;
    Anlagenkennlinie_Dlg = nullptr;
    Kurve = nullptr;
    ueberBox = nullptr;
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
