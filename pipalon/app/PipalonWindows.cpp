#include "app/PipalonWindows.h"
#include "app/Elemente.h"
#include "app/Gasdaten.h"
#include "app/Hauptfe.h"
#include "app/Startup.h"
#include "app/Ueber.h"
#include "app/ZusatzElementfenster.h"
#include "app/ZusatzVolumenstromfenster.h"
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
#include "results/Ausgabe.h"
#include "results/Zell_dlg.h"

#include <QApplication>

namespace {

// Makes the window of a global reference and lets its end clear the reference.
template <typename Window> void make(Window *&reference, QWidget *owner)
{
    reference = new Window(owner);
    QObject::connect(reference, &QObject::destroyed, [&reference] { reference = nullptr; });
}

} // namespace

PipalonWindows &PipalonWindows::instance()
{
    static PipalonWindows windows;
    return windows;
}

void PipalonWindows::createMainWindow()
{
    if (MyWindow)
        return;
    // The design font of all windows; desktops without it get a narrow sans serif of like metrics.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("DejaVu Sans Condensed")});
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    // The title as the application name only: a display name would be appended to every window
    // caption on X11 ("UNBENANNT.PIP — Pipalon").
    QApplication::setApplicationName(QStringLiteral("Pipalon"));
    qApp->setProperty("helpFile", QString::fromLatin1(HelpFileName));
    make(MyWindow, nullptr);
}

void PipalonWindows::createResultsWindow()
{
    // It replaces itself for a new or opened project and clears its reference on its own.
    if (MyWindow && !Ausgabe_Fenster)
        ::createResultsWindow();
}

void PipalonWindows::createDialogs()
{
    if (!MyWindow || ueberBox)
        return;
    // All are children of the main window, so they go when it goes.
    QWidget *owner = MyWindow;
    make(BtnBottomDlg, owner);
    make(Wasser_Dialog, owner);
    make(MedienDialog, owner);
    make(RauDialog, owner);
    make(RauDatenbank, owner);
    make(ZellbreiteDlg, owner);
    make(Gasdaten, owner);
    make(LuftDialog, owner);
    make(SattdampfDialog, owner);
    make(SonstigeGase_Dialog, owner);
    make(Sonstige_Gase2_Dialog, owner);
    make(LuftDialog2, owner);
    make(Ben_Daba_Dlg, owner);
    make(Nennw_Fl_Dlg, owner);
    make(Nennw_Ga_Dlg, owner);
    make(Ben_Daba_Dlg2, owner);
    make(Foerderhoehe_Dlg, owner);
    make(geschw_v, owner);
    make(v_geschw, owner);
    make(ZusatzElementfenster, owner);
    make(Einh_Umr, owner);
    make(ZusatzVolumenstromfenster, owner);
    make(Anlagenkennlinie_Dlg, owner);
    make(Kurve, owner);
    make(ueberBox, owner);
}

void PipalonWindows::destroy()
{
    delete MyWindow;
    // A results window without a main window (none is made so) would stay.
    delete Ausgabe_Fenster;
}
