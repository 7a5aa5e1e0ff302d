/*
 * Runs the main window of a pressure-loss calculator: it builds the two input panels and the
 * menus, reads the typed values into the shared state behind Calc(), has them checked, calls the
 * engine and writes the outcome as a new column of the results table. InputsValid, ChecksPassed
 * and CalculationAborted carry failure from step to step, so a calculation starts by resetting
 * them. ElementGroup and ElementType in the shared state decide which element the panel shows;
 * change them first, then call ShowElementInputs. Project commands are passed on to
 * ProjectCommands, table commands to the results window, and other menu items mostly open dialogs.
 */
#include "app/Hauptfe.h"
#include "app/Elemente.h"
#include "app/Gasdaten.h"
#include "app/ProjectCommands.h"
#include "app/Ueber.h"
#include "app/ZusatzElementfenster.h"
#include "app/ZusatzVolumenstromfenster.h"
#include "calculators/Dnfl_dlg.h"
#include "calculators/Dnga_dlg.h"
#include "calculators/Ehu.h"
#include "calculators/Foehoehe.h"
#include "calculators/Ge_v.h"
#include "calculators/Kvzeta_dlg.h"
#include "calculators/Rohrabm_dlg.h"
#include "calculators/V_ge.h"
#include "catalog/ElementCatalog.h"
#include "curves/Alkl.h"
#include "engine/CalcState.h"
#include "engine/EngineHost.h"
#include "engine/FlowState.h"
#include "engine/NumberText.h"
#include "engine/PressureLoss.h"
#include "media/Bendaba.h"
#include "media/Bendaba2.h"
#include "media/Luft_dlg.h"
#include "media/Med_dlg.h"
#include "media/Rau_dlg.h"
#include "media/Satt_dlg.h"
#include "media/Sgas_dlg.h"
#include "media/Wa_dlg.h"
#include "model/Project.h"
#include "model/RecentProjects.h"
#include "model/ResultColumn.h"
#include "results/Ausgabe.h"
#include "results/TableExport.h"
#include "widgets/FormKit.h"
#include "widgets/Glyphs.h"
#include "widgets/UiServices.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TMyWindow *MyWindow = nullptr;

namespace {

const QColor kHeadingBlue(0, 0, 160);
const QColor kNameRed(176, 0, 0);

// A drawn straight circular pipe: the start picture when its picture file cannot be found.
QPixmap straightPipePicture()
{
    // Same size as Image1 (105 x 105), so the drawing fills the label without scaling. The font
    // below is set in pixels for the same reason: the letters keep to their 16-pixel-high boxes
    // whatever the screen's font resolution.
    QPixmap pixmap(105, 105);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(200, 210, 225));
    p.drawRect(QRectF(14, 38, 70, 28));
    p.setBrush(QColor(170, 185, 205));
    p.drawEllipse(QRectF(76, 38, 16, 28));
    p.setPen(QPen(QColor(20, 80, 190), 1.5));
    // The dimension line runs from x = 18 to x = 80 below the body, which spans 14 to 84. Each
    // arrowhead is two strokes going 6 pixels inward and 3 up or down from the line's end.
    p.drawLine(QPointF(18, 80), QPointF(80, 80));
    p.drawLine(QPointF(18, 80), QPointF(24, 77));
    p.drawLine(QPointF(18, 80), QPointF(24, 83));
    p.drawLine(QPointF(80, 80), QPointF(74, 77));
    p.drawLine(QPointF(80, 80), QPointF(74, 83));
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(14, 82, 70, 16), Qt::AlignCenter, QStringLiteral("L"));
    p.drawText(QRectF(88, 44, 16, 16), Qt::AlignCenter, QStringLiteral("D"));
    return pixmap;
}

// The menu creates and owns the action. The name is copied into the object name, so a caller may
// pass a temporary, as the loop over the recent projects does. The default shortcut is an empty
// sequence and means that the command has no key.
QAction *makeAction(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

// These three combinations must stay equal to the shortcuts of Kopieren1, Einfgen1 and Lschen1 in
// buildMenus. eventFilter keeps exactly these keys from the text fields; a shortcut changed in one
// place alone would leave the field's own binding in force. The comparison covers all modifiers,
// so an additional one makes no match.
bool isEditCommandKey(const QKeyEvent *key)
{
    const QKeyCombination combination = key->keyCombination();
    return combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Insert)
           || combination == QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete)
           || combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Delete);
}

// The dialogs passed in are mostly pointers that are set elsewhere. While one is still null its
// command does nothing. Going through UiServices gives all modal dialogs of this window one common
// way of being run.
void openModal(QDialog *dialog)
{
    if (dialog)
        UiServices::instance().execModal(*dialog);
}

// The engine asks for the roughness through the roughness dialog and shows its messages as
// message boxes over the main window.
class WindowEngineHost : public EngineHost
{
public:
    // The parent is only borrowed for placing the message boxes. A host is made on the stack for
    // one calculation, so it does not outlive the window.
    explicit WindowEngineHost(QWidget *parent)
        : m_parent(parent)
    {
    }

    // The leading :: reaches the free function. Without it the name would resolve to this member,
    // which would call itself without end. An empty result is handed to the engine unchanged.
    std::optional<double> askRoughness() override { return ::askRoughness(); }

    // The engine supplies just a kind and a text, and the choice of message box is made here. A
    // kind added to EngineMessageKind needs its own case, otherwise its text would be dropped
    // silently.
    void showMessage(EngineMessageKind kind, const QString &text) override
    {
        switch (kind) {
        case EngineMessageKind::Error:
            UiServices::error(m_parent, text);
            break;
        case EngineMessageKind::Warning:
            UiServices::warning(m_parent, text);
            break;
        case EngineMessageKind::Information:
            UiServices::information(m_parent, text);
            break;
        }
    }

private:
    QWidget *m_parent;
};

} // namespace

// The title bar buttons are listed one by one because of CustomizeWindowHint; there is no maximize
// button, as the window has a fixed size. The order of the body matters: both panels must exist
// before sizePanels measures them, the central widget gets its size from that measurement, and the
// event filter is installed last, when the text fields of both panels have been created.
TMyWindow::TMyWindow(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                              | Qt::WindowCloseButtonHint)
{
    // Set before the panels are built, so whatever reaches the inputs through this pointer must
    // not do so until the constructor has finished: the field pointers are not assigned yet.
    MainWindowInputs = this;
    setObjectName(QStringLiteral("MyWindow"));
    setWindowTitle(QStringLiteral("Pipalon"));
    setWindowIcon(glyphIcon(Glyph::Program));

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("Panels"));
    // The build methods create the panels as children of the window; they move to the central
    // widget below, which then owns them and arranges them side by side.
    buildElementPanel();
    buildMediumPanel();
    Element_Fenster->setParent(central);
    Medium_Fenster->setParent(central);
    sizePanels();
    auto *panels = new QHBoxLayout(central);
    panels->setContentsMargins(0, 0, 0, 0);
    // sizePanels adds this same gap of 5 when it works out the width of both panels together. The
    // two numbers must change together, or the central widget comes out too narrow or too wide.
    panels->setSpacing(5);
    panels->addWidget(Element_Fenster);
    panels->addWidget(Medium_Fenster);
    setCentralWidget(central);
    buildMenus();

    // The design size, unless the fonts of this desktop or the largest element need more room.
    const QSize needed = central->minimumSizeHint().expandedTo(m_largestElementPanel);
    // The minimum width is the sum of the minimum panel widths and the gap: 381 + 5 + 246 = 632.
    // With larger fonts the measured width takes over, for example 400 + 5 + 260 = 665.
    central->setFixedSize(qMax(632, needed.width()), qMax(154, needed.height()));
    // The window now takes the size hint of its layout, which follows from the fixed central
    // widget and the menu bar, and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(0, 0);

    // The menu's edit shortcuts win over the text fields' own bindings of the same keys.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->installEventFilter(this);
}

// The pointer is cleared just when it still refers to this window, so that another window which
// has registered itself in the meantime stays registered.
TMyWindow::~TMyWindow()
{
    // The windows it owns go after this; none of them may reach it any more.
    if (MainWindowInputs == this)
        MainWindowInputs = nullptr;
}

// Creates the fields first, then the layout, then the connections. The start texts use the decimal
// comma, as the fields expect from the user, and they pass through the same reading and checking
// as typed values.
void TMyWindow::buildMediumPanel()
{
    Medium_Fenster = new QFrame(this);
    Medium_Fenster->setObjectName(QStringLiteral("Medium_Fenster"));
    Medium_Fenster->setFrameShape(QFrame::Panel);
    Medium_Fenster->setFrameShadow(QFrame::Raised);
    QWidget *panel = Medium_Fenster;

    // The captions of the medium fields are also those of the results table's medium rows.
    Ueberschrift_Medium = makeHeading(panel, "Ueberschrift_Medium", tr("Fördermedium"), kHeadingBlue);
    Medium_Titel = makeLabel(panel, "Medium_Titel", tr(ResultRows[ResultRow::Medium].caption));
    Eingabe_Medium = makeEdit(panel, "Eingabe_Medium", tr("Wasser"), 22);
    Volumenstrom_Titel = makeLabel(panel, "Volumenstrom_Titel", tr(ResultRows[ResultRow::Flow].caption));
    Eingabe_Volumenstrom = makeEdit(panel, "Eingabe_Volumenstrom", QStringLiteral("1,0"), 10);
    Dichte_Titel = makeLabel(panel, "Dichte_Titel", tr(ResultRows[ResultRow::Density].caption));
    Eingabe_Dichte = makeEdit(panel, "Eingabe_Dichte", QStringLiteral("998,2"), 10);
    Visko_Titel = makeLabel(panel, "Visko_Titel", tr(ResultRows[ResultRow::Viscosity].caption));
    Eingabe_Viskositaet = makeEdit(panel, "Eingabe_Viskositaet", QStringLiteral("1002"), 10);
    Label3 = makeLabel(panel, "Label3", tr("Aggreg.zustand:"));
    Radio_Fluessig = new QRadioButton(tr("flüssig"), panel);
    Radio_Fluessig->setObjectName(QStringLiteral("Radio_Fluessig"));
    Radio_Gas = new QRadioButton(tr("gasförmig"), panel);
    Radio_Gas->setObjectName(QStringLiteral("Radio_Gas"));
    // Done before the signals are connected further down, so the start state does not run the
    // handlers. The two buttons exclude each other because they have the same parent widget.
    Radio_Fluessig->setChecked(true);
    for (QLineEdit *edit : {Eingabe_Medium, Eingabe_Volumenstrom, Eingabe_Dichte, Eingabe_Viskositaet})
        edit->setFixedWidth(84);
    // Each field is named by its label, for the keyboard and for a screen reader.
    Medium_Titel->setBuddy(Eingabe_Medium);
    Volumenstrom_Titel->setBuddy(Eingabe_Volumenstrom);
    Dichte_Titel->setBuddy(Eingabe_Dichte);
    Visko_Titel->setBuddy(Eingabe_Viskositaet);

    Btn_Stoffdaten_Wasser = makePictureButton(panel, "Btn_Stoffdaten_Wasser", glyphIcon(Glyph::Water),
                                              tr("Stoffdaten Wasser"));
    Btn_Stoffdaten_Fluessigkeiten = makePictureButton(panel, "Btn_Stoffdaten_Fluessigkeiten",
                                                      glyphIcon(Glyph::Liquid),
                                                      tr("Stoffdaten sonstige Flüssigkeiten"));
    Btn_Stoffdaten_Luft = makePictureButton(panel, "Btn_Stoffdaten_Luft", glyphIcon(Glyph::Air),
                                            tr("Stoffdaten Luft"));
    Btn_Stoffdaten_Sattdampf = makePictureButton(panel, "Btn_Stoffdaten_Sattdampf", glyphIcon(Glyph::Steam),
                                                 tr("Stoffdaten Sattdampf"));
    Btn_Stoffdaten_Gase = makePictureButton(panel, "Btn_Stoffdaten_Gase", glyphIcon(Glyph::Gas),
                                            tr("Stoffdaten sonstige Gase"));
    // The one button without a picture: it gets an empty icon and a bold letter instead.
    SpeedButton6 = makePictureButton(panel, "SpeedButton6", QIcon(), tr("Benutzerdefinierte Datenbank"));
    SpeedButton6->setText(QStringLiteral("B"));
    QFont bold = SpeedButton6->font();
    bold.setBold(true);
    SpeedButton6->setFont(bold);

    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    grid->addWidget(Ueberschrift_Medium, 0, 0, 1, 2);
    grid->addWidget(Medium_Titel, 1, 0);
    grid->addWidget(Eingabe_Medium, 1, 1);
    grid->addWidget(Volumenstrom_Titel, 2, 0);
    grid->addWidget(Eingabe_Volumenstrom, 2, 1);
    grid->addWidget(Dichte_Titel, 3, 0);
    grid->addWidget(Eingabe_Dichte, 3, 1);
    grid->addWidget(Visko_Titel, 4, 0);
    grid->addWidget(Eingabe_Viskositaet, 4, 1);
    auto *state = new QHBoxLayout;
    state->setSpacing(6);
    state->addWidget(Label3);
    state->addStretch();
    state->addWidget(Radio_Fluessig);
    state->addWidget(Radio_Gas);
    grid->addLayout(state, 5, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    buttons->addStretch();
    for (QToolButton *button : {Btn_Stoffdaten_Wasser, Btn_Stoffdaten_Fluessigkeiten, Btn_Stoffdaten_Luft,
                                Btn_Stoffdaten_Sattdampf, Btn_Stoffdaten_Gase, SpeedButton6})
        buttons->addWidget(button);
    grid->addLayout(buttons, 6, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    connect(Btn_Stoffdaten_Wasser, &QToolButton::clicked, this, &TMyWindow::Btn_Stoffdaten_WasserClick);
    connect(Btn_Stoffdaten_Fluessigkeiten, &QToolButton::clicked, this,
            &TMyWindow::Btn_Stoffdaten_FluessigkeitenClick);
    connect(Btn_Stoffdaten_Luft, &QToolButton::clicked, this, &TMyWindow::Btn_Stoffdaten_LuftClick);
    connect(Btn_Stoffdaten_Sattdampf, &QToolButton::clicked, this, &TMyWindow::Btn_Stoffdaten_SattdampfClick);
    connect(Btn_Stoffdaten_Gase, &QToolButton::clicked, this, &TMyWindow::Btn_Stoffdaten_GaseClick);
    connect(SpeedButton6, &QToolButton::clicked, this, &TMyWindow::SpeedButton6Click);
    // A click on the selected button and a selection from program code both count as clicks.
    connect(Radio_Fluessig, &QRadioButton::clicked, this, &TMyWindow::Radio_FluessigClick);
    connect(Radio_Gas, &QRadioButton::clicked, this, &TMyWindow::Radio_GasClick);
    // toggled is sent by both buttons at every change, once with true and once with false, so the
    // handler runs just for the one switched on. A user's change therefore reaches the handler
    // twice, through clicked and toggled; this does no harm since showing or hiding the gas window
    // a second time changes nothing.
    connect(Radio_Fluessig, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Radio_FluessigClick();
    });
    connect(Radio_Gas, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Radio_GasClick();
    });
}

// Builds the panel for the design element, a straight circular pipe with two values and the count.
// The other two value fields and the option group exist from the start but are hidden; choosing an
// element later only relabels, refills, shows and hides these widgets and creates no new ones.
void TMyWindow::buildElementPanel()
{
    Element_Fenster = new QFrame(this);
    Element_Fenster->setObjectName(QStringLiteral("Element_Fenster"));
    Element_Fenster->setFrameShape(QFrame::Panel);
    Element_Fenster->setFrameShadow(QFrame::Raised);
    QWidget *panel = Element_Fenster;

    Ueberschrift_Element = makeHeading(panel, "Ueberschrift_Element", tr("Rohrleitungselement"),
                                       kHeadingBlue);
    Statisch_Element_Name = makeHeading(panel, "Statisch_Element_Name", tr("Gerade Rohre - kreisförmig"),
                                        kNameRed);
    Image1 = makeLabel(panel, "Image1", QString());
    Image1->setFixedSize(105, 105);
    Image1->setFrameShape(QFrame::Box);
    Image1->setAlignment(Qt::AlignCenter);
    // The design element (1, 1) shown the way every chosen element is shown: its picture file.
    QPixmap picture;
    // The path is empty when no picture is found, and a file that is found may still fail to load.
    // Both cases leave the pixmap null, and the drawn pipe takes its place.
    const QString picturePath = FindPictureFile(ElementPictureFile(1, 1));
    if (!picturePath.isEmpty())
        picture.load(picturePath);
    Image1->setPixmap(picture.isNull() ? straightPipePicture() : picture);

    Va1_Static = makeLabel(panel, "Va1_Static", tr("Rohrdurchmesser D in mm:"));
    Va1_Edit = makeEdit(panel, "Va1_Edit", QStringLiteral("100"), 6);
    Va2_Static = makeLabel(panel, "Va2_Static", tr("Rohrlänge L in Meter:"));
    Va2_Edit = makeEdit(panel, "Va2_Edit", QStringLiteral("1,0"), 6);
    Va3_Static = makeLabel(panel, "Va3_Static", QString());
    Va3_Edit = makeEdit(panel, "Va3_Edit", QString(), 6);
    Va4_Static = makeLabel(panel, "Va4_Static", QString());
    Va4_Edit = makeEdit(panel, "Va4_Edit", QString(), 6);
    Va5_Titel = makeLabel(panel, "Va5_Titel", tr("Anzahl Elemente:"));
    Va5_Edit = makeEdit(panel, "Va5_Edit", QStringLiteral("1"), 3);
    // The value fields leave room for their pipe button within the width of the count field, so
    // the panel keeps its size.
    for (QLineEdit *edit : {Va1_Edit, Va2_Edit, Va3_Edit, Va4_Edit})
        edit->setFixedWidth(42);
    // The count field has no pipe button and spans both columns. Its width equals a value field,
    // the column gap and a button together: 42 + 4 + 12 = 58.
    Va5_Edit->setFixedWidth(58);
    // Addresses of the member pointers, so that the loop can create the four buttons and still
    // store each one in its own member. The rows are numbered from 1, the array from 0.
    QToolButton **pipeButtons[] = {&Va1_Rohr, &Va2_Rohr, &Va3_Rohr, &Va4_Rohr};
    for (int k = 1; k <= 4; ++k) {
        auto *button = new QToolButton(panel);
        button->setObjectName(QStringLiteral("Va%1_Rohr").arg(k));
        button->setText(QStringLiteral("…"));
        button->setToolTip(tr("Durchmesser aus Rohrabmessungen"));
        button->setAccessibleName(button->toolTip());
        button->setFixedSize(12, 18);
        // A click must not take the keyboard focus away from the text field, and the Tab key
        // passes these small buttons by.
        button->setFocusPolicy(Qt::NoFocus);
        // k is captured by value, so each button keeps its own row number after the loop has moved
        // on.
        connect(button, &QToolButton::clicked, this, [this, k] { VaRohrClick(k); });
        *pipeButtons[k - 1] = button;
    }
    Va1_Static->setBuddy(Va1_Edit);
    Va2_Static->setBuddy(Va2_Edit);
    Va3_Static->setBuddy(Va3_Edit);
    Va4_Static->setBuddy(Va4_Edit);
    Va5_Titel->setBuddy(Va5_Edit);
    RadioGroup1 = new OptionGroup(panel);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->clearItems();

    Berechnungsschalter = makePictureButton(panel, "Berechnungsschalter", glyphIcon(Glyph::Calculate),
                                            tr("Druckverlust berechnen"));
    Berechnungsschalter->setFixedSize(34, 32);
    Berechnungsschalter->setIconSize(QSize(24, 24));
    SpeedButton1 = makePictureButton(panel, "SpeedButton1", glyphIcon(Glyph::ChooseElement),
                                     tr("Rohrleitungselement wählen"));
    SpeedButton1->setFixedSize(34, 32);
    SpeedButton1->setIconSize(QSize(24, 24));

    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(4);
    fields->setVerticalSpacing(1);
    const std::pair<QLabel *, QLineEdit *> rows[] = {{Va1_Static, Va1_Edit},
                                                     {Va2_Static, Va2_Edit},
                                                     {Va3_Static, Va3_Edit},
                                                     {Va4_Static, Va4_Edit},
                                                     {Va5_Titel, Va5_Edit}};
    // In step with the rows above; the null entry marks the count row, which has no pipe button.
    // An added row needs an entry in both arrays.
    const QToolButton *rowButtons[] = {Va1_Rohr, Va2_Rohr, Va3_Rohr, Va4_Rohr, nullptr};
    int row = 0;
    for (const auto &[label, edit] : rows) {
        fields->addWidget(label, row, 0);
        if (rowButtons[row]) {
            fields->addWidget(edit, row, 1);
            // The array holds pointers to const, while a layout takes over a widget it may change,
            // hence the cast.
            fields->addWidget(const_cast<QToolButton *>(rowButtons[row]), row, 2);
        } else {
            fields->addWidget(edit, row, 1, 1, 2, Qt::AlignLeft);
        }
        ++row;
    }
    // After the loop row is 5, the first free line below the count field. The stretch goes to the
    // empty row 6, so spare height collects at the bottom and the fields stay close together.
    fields->addWidget(RadioGroup1, row, 0, 1, 3);
    fields->setRowStretch(row + 1, 1);
    fields->setColumnStretch(0, 1);

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(4);
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(Berechnungsschalter);

    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(6, 3, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(1);
    grid->addWidget(Ueberschrift_Element, 0, 0, 1, 3);
    grid->addWidget(Statisch_Element_Name, 1, 0, 1, 3);
    grid->addWidget(Image1, 2, 0, Qt::AlignTop);
    grid->addLayout(fields, 2, 1);
    grid->addLayout(buttons, 2, 2);
    grid->setRowStretch(2, 1);

    // Hidden fields (empty text) take their labels out of the layout with them.
    for (QLineEdit *edit : {Va2_Edit, Va3_Edit, Va4_Edit})
        edit->installEventFilter(this);
    // Hidden explicitly, so that showing the window later leaves them hidden. The labels are
    // hidden here too, to match.
    Va3_Edit->hide();
    Va4_Edit->hide();
    Va3_Static->hide();
    Va4_Static->hide();
    RadioGroup1->hide();

    connect(Berechnungsschalter, &QToolButton::clicked, this, &TMyWindow::BerechnungsschalterClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &TMyWindow::SpeedButton1Click);
}

// Runs once, from the constructor. It puts every catalogue element through the real widgets, so a
// new or longer caption in the catalogue enlarges the window by itself. The trial run overwrites
// texts, options and visibility, which is why the design element has to be restored at the end.
void TMyWindow::sizePanels()
{
    // The window has a fixed size, so the element panel must hold every element's layout, not only
    // the start layout: each element is laid out once and the panel's need taken over all of them.
    // Size hints, not minimum sizes: a layout squeezes its fields below their hints when it can.
    QSize largest = Element_Fenster->sizeHint();
    const QString startName = Statisch_Element_Name->text();
    // The caption line and the option group count towards the size as well, so they are set for
    // each element just as ShowElementInputs would set them. The picture has a fixed size and the
    // number of elements does not depend on the element, so both can stay as they are.
    for (const ElementSpec &e : ElementTable) {
        Statisch_Element_Name->setText(ElementCaptionLine(e.group, e.type));
        RadioGroup1->clearItems();
        SetElementFields(e);
        // Before the window is shown nothing tells the nested layouts that their content changed.
        for (QLayout *layout : Element_Fenster->findChildren<QLayout *>())
            layout->invalidate();
        // Width and height grow independently: hints of 390 x 150 and 370 x 170 give 390 x 170,
        // which holds both layouts.
        largest = largest.expandedTo(Element_Fenster->sizeHint());
    }
    // Back to the design element, as it was built.
    Statisch_Element_Name->setText(startName);
    RadioGroup1->clearItems();
    // The catalogue must contain an element (1, 1), since the pointer is used here without a test.
    // The captions and start values now come from that entry and replace those set in
    // buildElementPanel.
    SetElementFields(*FindElement(1, 1));
    for (QLayout *layout : Element_Fenster->findChildren<QLayout *>())
        layout->invalidate();
    // Each width has a lower limit of its own; the height of the element panel is simply the
    // largest one needed.
    Element_Fenster->setFixedSize(qMax(381, largest.width()), largest.height());
    Medium_Fenster->setFixedWidth(qMax(246, Medium_Fenster->sizeHint().width()));
    // Covers both panels and the gap of 5 set in the constructor. The constructor uses this value
    // as the lower limit for the central widget.
    m_largestElementPanel = QSize(Element_Fenster->width() + 5 + Medium_Fenster->width(),
                                  qMax(largest.height(), Medium_Fenster->sizeHint().height()));
}

// Creates the menus, then connects each command to its handler, then arranges which items are
// enabled while a menu is open. The object names are set beside the captions and stay the same
// when a caption is translated.
void TMyWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    Datei1 = bar->addMenu(tr("&Datei"));
    Datei1->setObjectName(QStringLiteral("Datei1"));
    // The familiar keys of other programs, beside the designed ones.
    Neu1 = makeAction(Datei1, "Neu1", tr("&Neues Projekt"), QKeySequence(Qt::CTRL | Qt::Key_N));
    ffnen1 = makeAction(Datei1, "ffnen1", tr("Projekt ö&ffnen..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    Speichern1 = makeAction(Datei1, "Speichern1", tr("Projekt &speichern"),
                            QKeySequence(Qt::CTRL | Qt::Key_S));
    Speichernunter1 = makeAction(Datei1, "Speichernunter1", tr("Projekt speichern &unter..."));
    Datei1->addSeparator();
    // A fixed number of entries is created once, invisible and without a caption. They are reused
    // for whatever projects are to be listed, so the menu itself is not rebuilt.
    for (int i = 1; i <= kRecentProjectCount; ++i) {
        QAction *entry = makeAction(Datei1, qPrintable(QStringLiteral("Zuletzt%1").arg(i)), QString());
        entry->setVisible(false);
        // The path is taken from the action's data at the moment of the click, not when the entry
        // is connected. The same entry can therefore stand for another project the next time the
        // menu opens.
        connect(entry, &QAction::triggered, this, [this, entry] { ZuletztClick(entry->data().toString()); });
        Zuletzt << entry;
    }
    ZuletztTrenner = Datei1->addSeparator();
    ZuletztTrenner->setObjectName(QStringLiteral("ZuletztTrenner"));
    ZuletztTrenner->setVisible(false);
    // Has to come after the loop and the separator, because it is given both, and before the call
    // of showRecentProjects at the end of this method, which works through it.
    m_commands = new ProjectCommands(this, Zuletzt, ZuletztTrenner);
    Beenden1 = makeAction(Datei1, "Beenden1", tr("&Beenden"));

    Bearbeiten1 = bar->addMenu(tr("&Bearbeiten"));
    Bearbeiten1->setObjectName(QStringLiteral("Bearbeiten1"));
    Kopieren1 = makeAction(Bearbeiten1, "Kopieren1", tr("&Kopieren"),
                           QKeySequence(Qt::CTRL | Qt::Key_Insert));
    Einfgen1 = makeAction(Bearbeiten1, "Einfgen1", tr("&Einfügen"), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    Lschen1 = makeAction(Bearbeiten1, "Lschen1", tr("&Löschen"), QKeySequence(Qt::CTRL | Qt::Key_Delete));

    Tabelle1 = bar->addMenu(tr("&Tabelle"));
    Tabelle1->setObjectName(QStringLiteral("Tabelle1"));
    Tabelledrucken2 = makeAction(Tabelle1, "Tabelledrucken2", tr("Tabelle &drucken"),
                                 QKeySequence(Qt::CTRL | Qt::Key_P));
    ExportierenalsCSV1 = makeAction(Tabelle1, "ExportierenalsCSV1", tr("Exportieren als &CSV..."));
    ExportierenalsPDF1 = makeAction(Tabelle1, "ExportierenalsPDF1", tr("Exportieren als &PDF..."));
    Tabelle1->addSeparator();
    Schriftartndern1 = makeAction(Tabelle1, "Schriftartndern1", tr("&Schriftart ändern..."));
    Ansichtgrer1 = makeAction(Tabelle1, "Ansichtgrer1", tr("Ansicht &größer"));
    Ansichtkleiner1 = makeAction(Tabelle1, "Ansichtkleiner1", tr("Ansicht &kleiner"));
    Spaltenbreitendern1 = makeAction(Tabelle1, "Spaltenbreitendern1", tr("Spalten&breite ändern..."));
    Tabelle1->addSeparator();
    GewhlteSpalteentfernen1 = makeAction(Tabelle1, "GewhlteSpalteentfernen1",
                                         tr("Gewählte Spalte &entfernen"));
    RckgngigSpalteentfernen1 = makeAction(Tabelle1, "RckgngigSpalteentfernen1",
                                          tr("&Rückgängig: Spalte entfernen"),
                                          QKeySequence(Qt::CTRL | Qt::Key_Z));
    KopiereninZwischenablage1 = makeAction(Tabelle1, "KopiereninZwischenablage1",
                                           tr("Kopieren in &Zwischenablage"));
    KopiereninEingabefelder1 = makeAction(Tabelle1, "KopiereninEingabefelder1",
                                          tr("Kopieren in &Eingabefelder"));

    Frdermedien1 = bar->addMenu(tr("&Fördermedium"));
    Frdermedien1->setObjectName(QStringLiteral("Frdermedien1"));
    StoffdatenWasser1 = makeAction(Frdermedien1, "StoffdatenWasser1", tr("Stoffdaten &Wasser..."));
    StoffdatensonstigeMedien1 = makeAction(Frdermedien1, "StoffdatensonstigeMedien1",
                                           tr("Stoffdaten sonstige &Flüssigkeiten..."));
    StoffdatenLuft1 = makeAction(Frdermedien1, "StoffdatenLuft1", tr("Stoffdaten &Luft..."));
    StoffdatenSattdampf1 = makeAction(Frdermedien1, "StoffdatenSattdampf1", tr("Stoffdaten &Sattdampf..."));
    StoffdatensonstigeGase1 = makeAction(Frdermedien1, "StoffdatensonstigeGase1",
                                         tr("Stoffdaten sonstige &Gase..."));
    Frdermedien1->addSeparator();
    BenutzerdefinierteDatenbank1 = makeAction(Frdermedien1, "BenutzerdefinierteDatenbank1",
                                              tr("Benutzerdefinierte &Datenbank..."));
    Stoffdatenbankbearbeiten1 = makeAction(Frdermedien1, "Stoffdatenbankbearbeiten1",
                                           tr("Benutzerdefinierte Datenbank &bearbeiten..."));

    Berechnen1 = bar->addMenu(tr("Be&rechnen"));
    Berechnen1->setObjectName(QStringLiteral("Berechnen1"));
    Pipalon1 = makeAction(Berechnen1, "Pipalon1", tr("&Druckverlust berechnen"), QKeySequence(Qt::Key_F3));
    Rohrleitungselementwhlen1 = makeAction(Berechnen1, "Rohrleitungselementwhlen1",
                                           tr("Rohrleitungs&element wählen..."));
    Berechnen1->addSeparator();
    Nennweite1 = makeAction(Berechnen1, "Nennweite1", tr("Wirtscha. Rohrnennweite &Flüssigkeit..."));
    NennweiteGase1 = makeAction(Berechnen1, "NennweiteGase1", tr("Wirtscha. Rohrnennweite &Gas..."));
    Frderhhe1 = makeAction(Berechnen1, "Frderhhe1", tr("F&örderhöhe..."));
    GeschwindigkeitinVolumenstrom1 = makeAction(Berechnen1, "GeschwindigkeitinVolumenstrom1",
                                                tr("Ge&schwindigkeit in Volumenstrom..."));
    VolumenstrominGeschwindigkeit1 = makeAction(Berechnen1, "VolumenstrominGeschwindigkeit1",
                                                tr("V&olumenstrom in Geschwindigkeit..."));
    Berechnen1->addSeparator();
    PipalonfVolulmenstrom1 = makeAction(Berechnen1, "PipalonfVolulmenstrom1",
                                        tr("Druckverlust = f (Volulmenstrom)..."));

    Einstellungen1 = bar->addMenu(tr("&Extras"));
    Einstellungen1->setObjectName(QStringLiteral("Einstellungen1"));
    Einheitenndern1 = makeAction(Einstellungen1, "Einheitenndern1", tr("&Daten umrechnen..."));
    Einstellungen1->addSeparator();
    Rohrabmessungen1 = makeAction(Einstellungen1, "Rohrabmessungen1", tr("&Rohrabmessungen..."));
    KvWertZetaWert1 = makeAction(Einstellungen1, "KvWertZetaWert1", tr("&Kv-Wert / Zeta-Wert..."));

    Hilfe1 = bar->addMenu(tr("&Hilfe"));
    Hilfe1->setObjectName(QStringLiteral("Hilfe1"));
    Index1 = makeAction(Hilfe1, "Index1", tr("&Index"), QKeySequence(Qt::Key_F1));
    berPipalon1 = makeAction(Hilfe1, "berPipalon1", tr("&Über Pipalon"));

    // The table keeps action and handler side by side. Several handlers are shared with the
    // picture buttons of the panels, for example BerechnungsschalterClick and SpeedButton1Click,
    // so a change to one of them affects button and menu item alike.
    const std::pair<QAction *, void (TMyWindow::*)()> commands[] = {
        {Neu1, &TMyWindow::Neu1Click},
        {ffnen1, &TMyWindow::ffnen1Click},
        {Speichernunter1, &TMyWindow::Speichernunter1Click},
        {Beenden1, &TMyWindow::Beenden1Click},
        {Kopieren1, &TMyWindow::Kopieren1Click},
        {Einfgen1, &TMyWindow::Einfgen1Click},
        {Lschen1, &TMyWindow::Lschen1Click},
        {Tabelledrucken2, &TMyWindow::Tabelledrucken2Click},
        {ExportierenalsCSV1, &TMyWindow::ExportierenalsCSV1Click},
        {ExportierenalsPDF1, &TMyWindow::ExportierenalsPDF1Click},
        {Schriftartndern1, &TMyWindow::Schriftartndern1Click},
        {Ansichtgrer1, &TMyWindow::Ansichtgrer1Click},
        {Ansichtkleiner1, &TMyWindow::Ansichtkleiner1Click},
        {Spaltenbreitendern1, &TMyWindow::Spaltenbreitendern1Click},
        {GewhlteSpalteentfernen1, &TMyWindow::GewhlteSpalteentfernen1Click},
        {RckgngigSpalteentfernen1, &TMyWindow::RckgngigSpalteentfernen1Click},
        {KopiereninZwischenablage1, &TMyWindow::KopiereninZwischenablage1Click},
        {KopiereninEingabefelder1, &TMyWindow::KopiereninEingabefelder1Click},
        {StoffdatenWasser1, &TMyWindow::Btn_Stoffdaten_WasserClick},
        {StoffdatensonstigeMedien1, &TMyWindow::Btn_Stoffdaten_FluessigkeitenClick},
        {StoffdatenLuft1, &TMyWindow::Btn_Stoffdaten_LuftClick},
        {StoffdatenSattdampf1, &TMyWindow::Btn_Stoffdaten_SattdampfClick},
        {StoffdatensonstigeGase1, &TMyWindow::Btn_Stoffdaten_GaseClick},
        {BenutzerdefinierteDatenbank1, &TMyWindow::SpeedButton6Click},
        {Stoffdatenbankbearbeiten1, &TMyWindow::Stoffdatenbankbearbeiten1Click},
        {Pipalon1, &TMyWindow::BerechnungsschalterClick},
        {Rohrleitungselementwhlen1, &TMyWindow::SpeedButton1Click},
        {Nennweite1, &TMyWindow::Nennweite1Click},
        {NennweiteGase1, &TMyWindow::NennweiteGase1Click},
        {Frderhhe1, &TMyWindow::Frderhhe1Click},
        {GeschwindigkeitinVolumenstrom1, &TMyWindow::GeschwindigkeitinVolumenstrom1Click},
        {VolumenstrominGeschwindigkeit1, &TMyWindow::VolumenstrominGeschwindigkeit1Click},
        {PipalonfVolulmenstrom1, &TMyWindow::PipalonfVolulmenstrom1Click},
        {Einheitenndern1, &TMyWindow::Einheitenndern1Click},
        {Rohrabmessungen1, &TMyWindow::Rohrabmessungen1Click},
        {KvWertZetaWert1, &TMyWindow::KvWertZetaWert1Click},
        {Index1, &TMyWindow::Index1Click},
        {berPipalon1, &TMyWindow::berPipalon1Click},
    };
    for (const auto &[action, handler] : commands)
        connect(action, &QAction::triggered, this, handler);
    // Speichern1Click returns a bool and so does not fit the member pointer type of the table
    // above; the lambda drops the result.
    connect(Speichern1, &QAction::triggered, this, [this] { Speichern1Click(); });

    // aboutToShow is sent before the menu appears, so the items are enabled or disabled according
    // to the state at that moment.
    connect(Datei1, &QMenu::aboutToShow, this, &TMyWindow::Datei1Click);
    connect(Bearbeiten1, &QMenu::aboutToShow, this, &TMyWindow::Bearbeiten1Click);
    connect(Tabelle1, &QMenu::aboutToShow, this, &TMyWindow::Tabelle1Click);
    // The edit shortcuts stay live while the menu is closed; each command checks its own case.
    connect(Bearbeiten1, &QMenu::aboutToHide, this, [this] {
        // A disabled action does not react to its shortcut either. Without this step, opening and
        // closing the menu with nothing selected would leave the three keys dead until the menu is
        // opened again under better conditions.
        for (QAction *action : {Kopieren1, Einfgen1, Lschen1})
            action->setEnabled(true);
    });
    // Likewise the keys of the Datei and Tabelle commands.
    connect(Datei1, &QMenu::aboutToHide, this, [this] { Speichern1->setEnabled(true); });
    connect(Tabelle1, &QMenu::aboutToHide, this, [this] {
        // Only the items with a shortcut need this. The other items that Tabelle1Click disables
        // can be reached through the open menu alone and are set anew each time it opens.
        for (QAction *action : {Tabelledrucken2, RckgngigSpalteentfernen1})
            action->setEnabled(true);
    });
    showRecentProjects();
}

// --- calculate command ---

void TMyWindow::BerechnungsschalterClick()
{
    // The three flags are shared and keep their value from the previous calculation. Without the
    // reset, one rejected input would block every later attempt.
    CalcState &calc = Calc();
    InputsValid = true;
    calc.ChecksPassed = true;
    calc.CalculationAborted = false;

    // Reading stops at the first text that is not a number, with one message for that field. The
    // medium is not read after a bad element value, so the user does not get a second message on
    // top.
    ReadElementInputs();
    if (InputsValid)
        ReadMediumInputs();
    if (!InputsValid)
        return;

    // Both checks run even if the first one finds something, so that the findings on the element
    // and on the medium are shown in one go. They report through ChecksPassed, which ShowFindings
    // clears.
    CheckElementInputs();
    CheckMediumInputs();
    if (!calc.ChecksPassed)
        return;

    runEngineAndWrite();
}

// Expects the inputs to be in Calc() already, read and checked, and CalculationAborted to be
// cleared. The flow state is worked out before the pressure loss; the host lives for this one call
// and gives the engine its questions and messages.
void TMyWindow::runEngineAndWrite()
{
    CalcState &calc = Calc();
    WindowEngineHost host(this);
    CalcFlowState();
    CalcPressureLoss(host);

    // An aborted calculation leaves no trace: no column, no new sum, and the project does not
    // count as changed.
    if (!calc.CalculationAborted && Ausgabe_Fenster) {
        WriteResultColumn();
        // The sum can include the new column only after that column has been written.
        Ausgabe_Fenster->UpdateSum();
        Project::current().setModified(true);
    }
    // Also done after an abort, so that the commands of the results window match the table in
    // either case.
    if (Ausgabe_Fenster)
        Ausgabe_Fenster->updateActions(true);
}

// Gathers the inputs exactly as they stand in the fields, has them turned into one text per table
// row together with the engine's results, and fills the last column. Since the texts are taken
// from the widgets, the column shows what the user typed and not a reformatted number.
void TMyWindow::WriteResultColumn()
{
    const CalcState &calc = Calc();
    TAusgabe_Fenster *table = Ausgabe_Fenster;
    if (!table)
        return;
    const int g = calc.ElementGroup;
    const int t = calc.ElementType;

    // The message is for information only: the column is written all the same after it has been
    // closed.
    if (InTransitionRange(calc.Reynolds))
        UiServices::information(this, TransitionMessage());

    // medium() fills these five members in every case, so the optionals can be read without a
    // test. The gas inputs it may also carry are not passed on to the column.
    const MediumInputs shown = medium();
    ColumnInputs inputs;
    inputs.medium = *shown.name;
    inputs.liquid = *shown.liquid;
    inputs.flow = *shown.flow;
    inputs.density = *shown.density;
    inputs.viscosity = *shown.viscosity;
    inputs.group = g;
    inputs.type = t;
    inputs.count = Va5_Edit->text();
    const std::pair<QLabel *, QLineEdit *> values[] = {
        {Va1_Static, Va1_Edit}, {Va2_Static, Va2_Edit}, {Va3_Static, Va3_Edit}, {Va4_Static, Va4_Edit}};
    for (int k = 0; k < 4; ++k) {
        inputs.captions[k] = values[k].first->text();
        inputs.values[k] = values[k].second->text();
    }
    // The same choice of option group as in ReadElementInputs. The two must agree, or the column
    // would name another option than the one used for the calculation.
    const OptionGroup *options = (OptionInExtraWindow(g, t) && ZusatzElementfenster)
                                     ? ZusatzElementfenster->RadioGroup1
                                     : RadioGroup1;
    inputs.optionCaption = options->title();
    inputs.optionItem = options->itemText(options->itemIndex());
    // The roughness used, as typed: a text left in the dialog through its close box was not taken.
    if (RauDialog)
        inputs.roughness = RauDialog->takenRoughnessText();

    // The last column is the free one. With 4 columns the results go into index 3, and the empty
    // column appended at the end makes 5, so the next calculation again finds a free last column.
    const int col = table->colCount() - 1;
    QStringList rows = ResultColumnRows(col, inputs, calc);
    // The user's rows (the pipe tag) keep what was typed there beforehand. Every other row comes
    // from this calculation alone.
    for (const ResultRowInfo &row : ResultRows) {
        if (row.writer == RowWriter::Calculation)
            table->setCell(col, row.row, rows[row.row]);
    }
    table->appendEmptyColumn();
}

// TextToReal reports a bad text through the shared flag InputsValid, which is therefore looked at
// directly after the conversion. The flag is not set back to true here: it has to be true on
// entry, as BerechnungsschalterClick ensures. On failure value has been overwritten all the same
// and must not be used.
bool TMyWindow::readField(QLineEdit *edit, QLabel *label, double &value)
{
    value = TextToReal(edit->text());
    if (!InputsValid) {
        ShowInputError(edit, label);
        return false;
    }
    return true;
}

void TMyWindow::ReadElementInputs()
{
    CalcState &calc = Calc();
    // Hidden fields are read too, with their empty text. TextToReal has to accept that text
    // without clearing InputsValid, or an element with fewer than four values could not be
    // calculated.
    const std::tuple<QLineEdit *, QLabel *, double *> fields[] = {{Va1_Edit, Va1_Static, &calc.Va1},
                                                                  {Va2_Edit, Va2_Static, &calc.Va2},
                                                                  {Va3_Edit, Va3_Static, &calc.Va3},
                                                                  {Va4_Edit, Va4_Static, &calc.Va4},
                                                                  {Va5_Edit, Va5_Titel, &calc.Va5}};
    for (const auto &[edit, label, value] : fields) {
        if (!readField(edit, label, *value))
            return;
    }
    // The rectangular bend keeps its surface option in its own window.
    const bool inExtraWindow = OptionInExtraWindow(calc.ElementGroup, calc.ElementType);
    const OptionGroup *options = inExtraWindow && ZusatzElementfenster ? ZusatzElementfenster->RadioGroup1
                                                                       : RadioGroup1;
    // An index of -1 stands for no selection, as with an element that has no options, and becomes
    // 0. With two options the engine sees 0 for the first and 1 for the second.
    calc.OptionChoice = qMax(0, options->itemIndex());
}

void TMyWindow::CheckElementInputs()
{
    const CalcState &calc = Calc();
    // The leading :: picks the free function that does the checking; the member of the same name
    // would otherwise hide it. The captions go along in the same order as the values, so each
    // message can name the field as the user sees it.
    ShowFindings(::CheckElementInputs(
        calc.ElementGroup, calc.ElementType, {calc.Va1, calc.Va2, calc.Va3, calc.Va4},
        {Va1_Static->text(), Va2_Static->text(), Va3_Static->text(), Va4_Static->text()}));
}

// Fills the shared state field by field and returns at the first bad one. Values stored before
// that point stay there, which has no effect because BerechnungsschalterClick then stops before
// the engine runs.
void TMyWindow::ReadMediumInputs()
{
    CalcState &calc = Calc();
    if (!readField(Eingabe_Volumenstrom, Volumenstrom_Titel, calc.Volumenstrom)
        || !readField(Eingabe_Dichte, Dichte_Titel, calc.Dichte)
        || !readField(Eingabe_Viskositaet, Visko_Titel, calc.Viskositaet))
        return;

    // The branch flow is entered in a window of its own and read just for the elements that have
    // one. For other elements the earlier value stays in the state.
    if (HasBranchFlow(calc.ElementGroup, calc.ElementType) && ZusatzVolumenstromfenster
        && !readField(ZusatzVolumenstromfenster->Edit_abzwVolumenstrom, ZusatzVolumenstromfenster->Label1,
                      calc.Volumenstrom_abzw))
        return;

    calc.GasFlag = Radio_Gas->isChecked();
    // A liquid needs no pressure or temperatures, so a bad text left in the gas window does not
    // stop a calculation with a liquid.
    if (!calc.GasFlag || !Gasdaten)
        return;
    double pressureMbar = 0;
    double inletCelsius = 0;
    double outletCelsius = 0;
    if (!readField(Gasdaten->Edit_Eingangsdruck, Gasdaten->Label1, pressureMbar))
        return;
    // Entered in mbar, kept in bar: 1013 mbar become 1.013 bar.
    calc.Eingangsdruck_bar = pressureMbar * 0.001;
    if (!readField(Gasdaten->Edit_Eingangstemperatur, Gasdaten->Label2, inletCelsius))
        return;
    // Entered in degrees Celsius, kept in kelvin: 20 °C become 293.15 K. The outlet temperature is
    // converted the same way.
    calc.Eingangstemperatur_K = inletCelsius + 273.15;
    if (!readField(Gasdaten->Edit_Ausgangstemperatur, Gasdaten->Label3, outletCelsius))
        return;
    calc.Ausgangstemperatur_K = outletCelsius + 273.15;
}

// Every value is checked, and the findings are collected before the first message appears. The
// object name of the edit goes into the finding, and ShowFindings uses it to get back to the
// field; renaming an edit therefore affects more than its looks.
void TMyWindow::CheckMediumInputs()
{
    const CalcState &calc = Calc();
    const std::tuple<double, QLabel *, QLineEdit *> values[] = {
        {calc.Volumenstrom, Volumenstrom_Titel, Eingabe_Volumenstrom},
        {calc.Dichte, Dichte_Titel, Eingabe_Dichte},
        {calc.Viskositaet, Visko_Titel, Eingabe_Viskositaet}};
    CheckFindings findings;
    for (const auto &[value, label, edit] : values) {
        if (auto finding = CheckRange(value, std::nullopt, label->text(), edit->objectName()))
            findings << *finding;
    }
    ShowFindings(findings);
}

// Lays out the panel for the element in Calc().ElementGroup and ElementType, so both must be set
// before the call. The texts typed so far are replaced by the element's defaults. Whoever wants to
// keep or set values has to write them afterwards, as setElementInputs does.
void TMyWindow::ShowElementInputs()
{
    const int group = Calc().ElementGroup;
    const int type = Calc().ElementType;
    // Both extra windows are closed first, whichever was open; the one that belongs to the new
    // element, if any, is opened again further down.
    if (ZusatzElementfenster)
        ZusatzElementfenster->hide();
    if (ZusatzVolumenstromfenster)
        ZusatzVolumenstromfenster->hide();

    // A missing picture must not stop the layout: the fields would stay those of the previous
    // element while the new one is calculated from them.
    const QString pictureName = ElementPictureFile(group, type);
    const QString picturePath = FindPictureFile(pictureName);
    QPixmap picture;
    if (!picturePath.isEmpty())
        picture.load(picturePath);
    if (picture.isNull())
        Image1->clear();
    else
        Image1->setPixmap(picture);

    Statisch_Element_Name->setText(ElementCaptionLine(group, type));
    // SetElementFields merely hides the group. Its items have to go as well, because
    // ReadElementInputs asks even a hidden group for its selection.
    RadioGroup1->clearItems();

    if (const ElementSpec *e = FindElement(group, type)) {
        SetElementFields(*e);
        if (e->extra == ExtraWindow::Zusatzelement && ZusatzElementfenster)
            ZusatzElementfenster->show();
        if (e->extra == ExtraWindow::ZusatzVolumenstrom && ZusatzVolumenstromfenster)
            ZusatzVolumenstromfenster->show();
    } else {
        // For an element that is not in the catalogue all captions and texts are emptied, so no
        // fields of the previous element remain. The first field stays visible, but without a
        // caption.
        SetElementFields({}, {}, {}, {}, {}, {}, {}, {});
    }

    // Reported last, when the layout is complete, because the message box holds up this method
    // until it is closed. An element without a picture name gets no message.
    if (picture.isNull() && !pictureName.isEmpty())
        UiServices::error(this, tr("Die Bilddatei \"%1\" kann nicht geöffnet werden.\n"
                                   "Das Element wird ohne Bild angezeigt.")
                                    .arg(pictureName));
}

// An empty start text means that the element does not use the field, so a used field needs a
// non-empty default in the catalogue. The first field is the exception and is shown in any case.
// The labels of fields 2 to 4 are not switched here: eventFilter lets them follow their edit.
void TMyWindow::SetElementFields(const QString &caption1, const QString &text1, const QString &caption2,
                                 const QString &text2, const QString &caption3, const QString &text3,
                                 const QString &caption4, const QString &text4)
{
    RadioGroup1->hide();
    const std::tuple<QLabel *, QLineEdit *, const QString &, const QString &> fields[] = {
        {Va1_Static, Va1_Edit, caption1, text1},
        {Va2_Static, Va2_Edit, caption2, text2},
        {Va3_Static, Va3_Edit, caption3, text3},
        {Va4_Static, Va4_Edit, caption4, text4}};
    for (const auto &[label, edit, caption, text] : fields) {
        label->setText(caption);
        edit->setText(text);
        if (edit != Va1_Edit)
            edit->setVisible(!text.isEmpty());
    }
    Va1_Edit->show();
    // Must come after the captions and the visibility have been set, since the buttons depend on
    // both.
    showPipeButtons();
    Va1_Edit->setFocus();
}

// The catalogue texts pass through elementText on their way to the widgets. The option comes after
// the fields, because setting the fields hides the option group; an empty option caption leaves it
// hidden.
void TMyWindow::SetElementFields(const ElementSpec &element)
{
    const auto &f = element.fields;
    SetElementFields(elementText(f[0].caption), elementText(f[0].defaultText), elementText(f[1].caption),
                     elementText(f[1].defaultText), elementText(f[2].caption), elementText(f[2].defaultText),
                     elementText(f[3].caption), elementText(f[3].defaultText));
    if (*element.optionCaption)
        SetElementOption(elementText(element.optionCaption), elementText(element.option1),
                         elementText(element.option2));
}

// Offers two options and selects the first, so a newly chosen element has a valid choice without
// any action by the user.
void TMyWindow::SetElementOption(const QString &caption, const QString &first, const QString &second)
{
    RadioGroup1->show();
    RadioGroup1->setTitle(caption);
    RadioGroup1->setItems(first, second);
    RadioGroup1->setItemIndex(0);
}

// The :: again calls the free function; without it this method would call itself.
void TMyWindow::ShowInputError(QLineEdit *edit, QLabel *label)
{
    ::ShowInputError(edit, label);
}

// Returns the texts as typed, without converting or checking them. The gas inputs are present just
// when the gas window exists, and then also for a liquid.
MediumInputs TMyWindow::medium() const
{
    MediumInputs m;
    m.name = Eingabe_Medium->text();
    m.liquid = Radio_Fluessig->isChecked();
    m.flow = Eingabe_Volumenstrom->text();
    m.density = Eingabe_Dichte->text();
    m.viscosity = Eingabe_Viskositaet->text();
    if (Gasdaten)
        m.gas = GasInputs{Gasdaten->Edit_Eingangsdruck->text(), Gasdaten->Edit_Eingangstemperatur->text(),
                          Gasdaten->Edit_Ausgangstemperatur->text()};
    return m;
}

// A member without a value leaves its field untouched, so a caller can hand over just what it
// knows, for example density and viscosity without the volume flow.
void TMyWindow::setMedium(const MediumInputs &m)
{
    // Tests whether a state was given at all; the state itself is *m.liquid. The two must not be
    // confused: a given value of false means gas.
    if (m.liquid) {
        // Selected from program code, which counts as a click: the gas window follows the state.
        QRadioButton *state = *m.liquid ? Radio_Fluessig : Radio_Gas;
        // The difference shows when the state is already selected. click() then still runs the
        // handler, so a closed gas window opens again, while setChecked(true) sends no signal.
        // When the state really changes, the handler runs in both cases through toggled.
        if (m.clickState)
            state->click();
        else
            state->setChecked(true);
    }
    const std::pair<const std::optional<QString> &, QLineEdit *> texts[] = {
        {m.name, Eingabe_Medium},
        {m.flow, Eingabe_Volumenstrom},
        {m.density, Eingabe_Dichte},
        {m.viscosity, Eingabe_Viskositaet}};
    for (const auto &[text, edit] : texts) {
        if (text)
            edit->setText(*text);
    }
    if (m.gas && Gasdaten) {
        Gasdaten->Edit_Eingangsdruck->setText(m.gas->pressure);
        Gasdaten->Edit_Eingangstemperatur->setText(m.gas->inletTemperature);
        Gasdaten->Edit_Ausgangstemperatur->setText(m.gas->outletTemperature);
    }
}

MediumCaptions TMyWindow::mediumCaptions() const
{
    return {Medium_Titel->text(), Volumenstrom_Titel->text(), Dichte_Titel->text(), Visko_Titel->text()};
}

// Gives nullptr when the option belongs in the extra window and that window does not exist. The
// callers then leave the option alone and do not fall back on the main panel's group.
OptionGroup *TMyWindow::currentOption() const
{
    if (OptionInExtraWindow(Calc().ElementGroup, Calc().ElementType))
        return ZusatzElementfenster ? ZusatzElementfenster->RadioGroup1 : nullptr;
    return RadioGroup1;
}

// The counterpart of setElementInputs: what is returned here can be put back there. For an element
// without options optionIndex keeps the initial value of ElementInputs.
ElementInputs TMyWindow::elementInputs() const
{
    ElementInputs inputs;
    inputs.group = Calc().ElementGroup;
    inputs.type = Calc().ElementType;
    inputs.count = Va5_Edit->text();
    const QLineEdit *const values[] = {Va1_Edit, Va2_Edit, Va3_Edit, Va4_Edit};
    for (int k = 0; k < 4; ++k)
        inputs.values[k] = values[k]->text();
    if (HasOption(inputs.group, inputs.type)) {
        if (const OptionGroup *options = currentOption())
            inputs.optionIndex = options->itemIndex();
    }
    return inputs;
}

void TMyWindow::setElementInputs(const ElementInputs &inputs)
{
    // Group and type go first, because ShowElementInputs and currentOption both read them from the
    // shared state and not from the parameter.
    Calc().ElementGroup = inputs.group;
    Calc().ElementType = inputs.type;
    // The layout resets the fields to the element's defaults; the given texts follow.
    ShowElementInputs();
    Va5_Edit->setText(inputs.count);
    QLineEdit *const values[] = {Va1_Edit, Va2_Edit, Va3_Edit, Va4_Edit};
    for (int k = 0; k < 4; ++k)
        values[k]->setText(inputs.values[k]);
    OptionGroup *options = currentOption();
    // A negative index means that no choice is known; the option then stays at the first item, as
    // the layout has set it.
    if (options && inputs.optionIndex >= 0)
        options->setItemIndex(inputs.optionIndex);
}

// Turns a column of the results table back into inputs. If the column does not tell which element
// it belongs to, the one chosen at present is kept, and its fields still receive the column's
// values. The element comes before the medium, each through the same setter that other callers can
// use.
void TMyWindow::copyColumnIntoInputs(const QStringList &rows)
{
    const ColumnReading reading = ReadResultColumn(rows, Calc().ElementGroup, Calc().ElementType);
    ElementInputs element;
    element.group = reading.element ? reading.element->group : Calc().ElementGroup;
    element.type = reading.element ? reading.element->type : Calc().ElementType;
    element.count = reading.count;
    element.values = reading.values;
    element.optionIndex = reading.optionIndex;
    setElementInputs(element);
    // The gas inputs, the branch volume flow and the roughness are not in the column.
    MediumInputs medium;
    medium.name = reading.medium;
    medium.liquid = reading.liquid;
    medium.flow = reading.flow;
    medium.density = reading.density;
    medium.viscosity = reading.viscosity;
    setMedium(medium);
}

// Shows one message after the other and moves the focus each time, so after several findings the
// cursor stands in the field of the last one. An empty list changes nothing; in particular it does
// not set ChecksPassed back to true.
void TMyWindow::ShowFindings(const CheckFindings &findings)
{
    for (const CheckFinding &finding : findings) {
        Calc().ChecksPassed = false;
        UiServices::error(this, finding.message);
        QLineEdit *field = findChild<QLineEdit *>(finding.field);
        if (!field) {
            // Fields such as the branch flow can sit in another window, so the search goes on
            // there once this window has no edit of that name. The first match counts, which is
            // why the object names of checked fields should be unique.
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if ((field = window->findChild<QLineEdit *>(finding.field)))
                    break;
            }
        }
        if (field)
            field->setFocus();
    }
}

// --- Datei ---

void TMyWindow::Neu1Click()
{
    m_commands->newProject();
}

void TMyWindow::ffnen1Click()
{
    m_commands->open();
}

void TMyWindow::ZuletztClick(const QString &path)
{
    m_commands->openRecent(path);
}

void TMyWindow::showRecentProjects()
{
    m_commands->showRecentProjects();
}

// The five actions have a shortcut each. The list hands out the menu's own actions, not copies, so
// enabling or disabling one of them shows wherever it is used.
QList<QAction *> TMyWindow::resultsWindowCommands() const
{
    return {Neu1, ffnen1, Speichern1, Tabelledrucken2, RckgngigSpalteentfernen1};
}

bool TMyWindow::openProjectFile(const QString &path)
{
    return m_commands->openFile(path);
}

bool TMyWindow::Speichern1Click()
{
    return m_commands->save();
}

void TMyWindow::Speichernunter1Click()
{
    m_commands->saveAs();
}

void TMyWindow::Beenden1Click()
{
    // Goes through closeEvent, so this command asks about unsaved work just like the close button
    // in the title bar.
    close();
}

void TMyWindow::closeEvent(QCloseEvent *event)
{
    // If the answer is no, nothing has been touched yet: the window and the help stay open. The
    // help is closed and closed() is sent only once it is certain that the window goes.
    if (!m_commands->maybeSaveBeforeClosing()) {
        event->ignore();
        return;
    }
    UiServices::instance().quitHelp();
    event->accept();
    emit closed();
}

// --- Bearbeiten ---

QLineEdit *TMyWindow::focusedEdit() const
{
    // The window's own focus widget, which is remembered while a menu is open or another window is
    // active. That way the edit commands still find the field the user came from. The result is
    // null if the focus is on something other than a text field.
    return qobject_cast<QLineEdit *>(focusWidget());
}

void TMyWindow::Kopieren1Click()
{
    QLineEdit *edit = focusedEdit();
    // Without a selection the clipboard keeps its content instead of being overwritten with an
    // empty text.
    if (edit && edit->hasSelectedText())
        UiServices::instance().setClipboardText(edit->selectedText());
}

void TMyWindow::Einfgen1Click()
{
    // insert replaces a selection if there is one, otherwise the text goes in at the cursor.
    if (QLineEdit *edit = focusedEdit())
        edit->insert(UiServices::instance().clipboardText());
}

void TMyWindow::Lschen1Click()
{
    QLineEdit *edit = focusedEdit();
    // Without a selection del() would remove the character to the right of the cursor, so it is
    // called just when something is selected.
    if (edit && edit->hasSelectedText())
        edit->del();
}

// --- Tabelle: the results window's commands ---

void TMyWindow::runTableCommand(TableCommand command)
{
    // The shortcuts and menu items can be used before a results window exists; the command is then
    // ignored.
    if (Ausgabe_Fenster)
        Ausgabe_Fenster->run(command);
}

void TMyWindow::Tabelledrucken2Click()
{
    runTableCommand(TableCommand::Print);
}

void TMyWindow::ExportierenalsCSV1Click()
{
    if (Ausgabe_Fenster)
        ExportTableCsv(*Ausgabe_Fenster, this);
}

void TMyWindow::ExportierenalsPDF1Click()
{
    if (Ausgabe_Fenster)
        ExportTablePdf(*Ausgabe_Fenster, this);
}

void TMyWindow::Schriftartndern1Click()
{
    runTableCommand(TableCommand::Font);
}

void TMyWindow::Ansichtgrer1Click()
{
    runTableCommand(TableCommand::ZoomIn);
}

void TMyWindow::Ansichtkleiner1Click()
{
    runTableCommand(TableCommand::ZoomOut);
}

void TMyWindow::Spaltenbreitendern1Click()
{
    runTableCommand(TableCommand::ColumnWidth);
}

void TMyWindow::GewhlteSpalteentfernen1Click()
{
    runTableCommand(TableCommand::RemoveColumn);
}

void TMyWindow::RckgngigSpalteentfernen1Click()
{
    if (Ausgabe_Fenster)
        Ausgabe_Fenster->undoColumnRemoval();
}

void TMyWindow::KopiereninZwischenablage1Click()
{
    runTableCommand(TableCommand::CopyTable);
}

void TMyWindow::KopiereninEingabefelder1Click()
{
    runTableCommand(TableCommand::CopyIntoInputs);
}

// --- medium dialogs, chooser, calculators ---

void TMyWindow::Btn_Stoffdaten_WasserClick()
{
    openModal(Wasser_Dialog);
}
void TMyWindow::Btn_Stoffdaten_FluessigkeitenClick()
{
    openModal(MedienDialog);
}
void TMyWindow::Btn_Stoffdaten_LuftClick()
{
    openModal(LuftDialog);
}
void TMyWindow::Btn_Stoffdaten_SattdampfClick()
{
    openModal(SattdampfDialog);
}
void TMyWindow::Btn_Stoffdaten_GaseClick()
{
    openModal(SonstigeGase_Dialog);
}
void TMyWindow::SpeedButton6Click()
{
    openModal(Ben_Daba_Dlg2);
}
void TMyWindow::Stoffdatenbankbearbeiten1Click()
{
    openModal(Ben_Daba_Dlg);
}
void TMyWindow::SpeedButton1Click()
{
    openModal(BtnBottomDlg);
}
void TMyWindow::Nennweite1Click()
{
    openModal(Nennw_Fl_Dlg);
}
void TMyWindow::NennweiteGase1Click()
{
    openModal(Nennw_Ga_Dlg);
}
void TMyWindow::Frderhhe1Click()
{
    openModal(Foerderhoehe_Dlg);
}
void TMyWindow::GeschwindigkeitinVolumenstrom1Click()
{
    openModal(geschw_v);
}
void TMyWindow::VolumenstrominGeschwindigkeit1Click()
{
    openModal(v_geschw);
}
void TMyWindow::Einheitenndern1Click()
{
    openModal(Einh_Umr);
}
void TMyWindow::berPipalon1Click()
{
    openModal(ueberBox);
}

namespace {

// Decides by the caption on display: "Rohrdurchmesser D in mm:" matches, "Rohrlänge L in Meter:"
// does not. Ignoring case also lets a caption match that begins with the word. A new element gets
// its pipe button simply by having this word in the caption.
bool namesADiameter(const QString &caption)
{
    return caption.contains(QStringLiteral("durchmesser"), Qt::CaseInsensitive);
}

} // namespace

// Asks isHidden and not isVisible: sizePanels comes through here before the window is on the
// screen, when isVisible would be false for every field and the measured width would lack the
// buttons.
void TMyWindow::showPipeButtons()
{
    const std::tuple<QLabel *, QLineEdit *, QToolButton *> fields[] = {{Va1_Static, Va1_Edit, Va1_Rohr},
                                                                       {Va2_Static, Va2_Edit, Va2_Rohr},
                                                                       {Va3_Static, Va3_Edit, Va3_Rohr},
                                                                       {Va4_Static, Va4_Edit, Va4_Rohr}};
    for (const auto &[label, edit, button] : fields)
        button->setVisible(!edit->isHidden() && namesADiameter(label->text()));
}

// Created at first use and then kept, with this window as its owner. Because the same dialog is
// used again, its settings last from one opening to the next and have to be set before each one.
TRohrabmessungen_Dlg *TMyWindow::pipeDimensionsDialog()
{
    if (!m_pipeDimensions)
        m_pipeDimensions = new TRohrabmessungen_Dlg(this);
    return m_pipeDimensions;
}

// k counts the value fields from 1 to 4, as the buttons do; a value outside this range would reach
// beyond the array of labels.
void TMyWindow::VaRohrClick(int k)
{
    QLabel *labels[] = {Va1_Static, Va2_Static, Va3_Static, Va4_Static};
    TRohrabmessungen_Dlg *dialog = pipeDimensionsDialog();
    // The inner tube of an annulus is measured by its outside.
    const bool innerTube = labels[k - 1]->text().startsWith(QStringLiteral("Innendurchmesser Di"));
    // For a caption beginning with "Innendurchmesser Di" the dialog hands over the outside
    // diameter, for other diameters the inner one. Both cases are set explicitly, since the dialog
    // still has the choice of its last use.
    dialog->setTaken(innerTube ? TRohrabmessungen_Dlg::Taken::Outside : TRohrabmessungen_Dlg::Taken::Inner);
    dialog->setTargetField(k);
    openModal(dialog);
}

void TMyWindow::Rohrabmessungen1Click()
{
    const QToolButton *buttons[] = {Va1_Rohr, Va2_Rohr, Va3_Rohr, Va4_Rohr};
    for (int k = 1; k <= 4; ++k) {
        // The menu command acts like a click on the topmost pipe button shown. If fields 2 and 3
        // hold diameters, field 2 is the target.
        if (!buttons[k - 1]->isHidden()) {
            VaRohrClick(k);
            return;
        }
    }
    // An element without a diameter: the table to look up, nothing to take over.
    TRohrabmessungen_Dlg *dialog = pipeDimensionsDialog();
    // The target has to be reset, otherwise the dialog would still hold the field number of an
    // earlier opening.
    dialog->setTargetField(0);
    openModal(dialog);
}

TKvZeta_Dlg *TMyWindow::kvZetaDialog()
{
    if (!m_kvZeta)
        m_kvZeta = new TKvZeta_Dlg(this);
    return m_kvZeta;
}

void TMyWindow::KvWertZetaWert1Click()
{
    openModal(kvZetaDialog());
}

void TMyWindow::PipalonfVolulmenstrom1Click()
{
    // The curve is derived from the columns of the table, so at least one element must have been
    // calculated. The message explains why nothing opens; a results window that does not exist is
    // treated like an empty table.
    if (!Ausgabe_Fenster || !Ausgabe_Fenster->hasElementColumns()) {
        UiServices::error(this,
                          QStringLiteral("In der Wertetabelle sind keine Daten eingetragen. Deshalb kann "
                                         "die Kennlinie nicht berechnet werden!\nSiehe Hilfe!!"));
        return;
    }
    openModal(Anlagenkennlinie_Dlg);
}

void TMyWindow::Index1Click()
{
    UiServices::instance().showHelp(QStringLiteral("index"));
}

// --- state of the medium ---

void TMyWindow::Radio_FluessigClick()
{
    // The button is tested as well, so a call while the other state is selected has no effect. The
    // gas window is merely hidden and keeps its texts for the next change to gas.
    if (Radio_Fluessig->isChecked() && Gasdaten)
        Gasdaten->hide();
}

void TMyWindow::Radio_GasClick()
{
    if (Radio_Gas->isChecked() && Gasdaten)
        Gasdaten->show();
}

// --- menu enabling ---

void TMyWindow::Datei1Click()
{
    // Saving needs at least one element column. Opening the menu also refreshes the list of recent
    // projects, which may have changed since it was last shown.
    const bool hasColumns = Ausgabe_Fenster && Ausgabe_Fenster->hasElementColumns();
    Speichern1->setEnabled(hasColumns);
    Speichernunter1->setEnabled(hasColumns);
    showRecentProjects();
}

void TMyWindow::Bearbeiten1Click()
{
    // Looks at the same field that the commands will use, so an enabled item also has something to
    // act on.
    const QLineEdit *edit = focusedEdit();
    const bool selection = edit && edit->hasSelectedText();
    Kopieren1->setEnabled(selection);
    Lschen1->setEnabled(selection);
    Einfgen1->setEnabled(!UiServices::instance().clipboardText().isEmpty());
}

void TMyWindow::Tabelle1Click()
{
    const TAusgabe_Fenster *table = Ausgabe_Fenster;
    const std::pair<QAction *, TableCommand> commands[] = {
        {Tabelledrucken2, TableCommand::Print},
        {KopiereninZwischenablage1, TableCommand::CopyTable},
        {KopiereninEingabefelder1, TableCommand::CopyIntoInputs}};
    // The results window decides for itself which commands are possible; without a window
    // everything in this list is disabled.
    for (const auto &[item, command] : commands)
        item->setEnabled(table && table->canRun(command));
    // The exports take the table as printing does.
    ExportierenalsCSV1->setEnabled(table && table->canRun(TableCommand::Print));
    ExportierenalsPDF1->setEnabled(table && table->canRun(TableCommand::Print));
    RckgngigSpalteentfernen1->setEnabled(table && table->canUndoColumnRemoval());
}

bool TMyWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends ShortcutOverride before it looks for a matching shortcut, and a field that accepts
    // it gets the key for itself. The filter ignores the event and keeps it from the field, so the
    // menu command runs. The type is tested first because the cast is valid for key events only.
    if (event->type() == QEvent::ShortcutOverride && isEditCommandKey(static_cast<QKeyEvent *>(event))) {
        event->ignore();
        return true;
    }
    // These two events are sent when a widget itself is shown or hidden, even while its window is
    // not yet on the screen, so the labels are also right during the measuring in sizePanels.
    // Showing or hiding the whole window does not send them and leaves the labels as they are.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        const bool shown = event->type() == QEvent::ShowToParent;
        if (watched == Va2_Edit)
            Va2_Static->setVisible(shown);
        else if (watched == Va3_Edit)
            Va3_Static->setVisible(shown);
        else if (watched == Va4_Edit)
            Va4_Static->setVisible(shown);
    }
    // The event still goes on to the field; only the three edit keys are held back above.
    return QMainWindow::eventFilter(watched, event);
}
