/*
 * Builds a modal dialog with one framed row per element group and one picture button per entry of
 * ElementTable, and finds the picture files for those buttons. The constructor fills Buttons in
 * table order, so an index into Buttons is also an index into ElementTable. OK relies on this to
 * write the pressed button's group and type into the shared Calc() state, then has the main window
 * lay out its inputs from it. Cancel leaves that state alone.
 */
#include "app/Elemente.h"

#include "app/Hauptfe.h"
#include "catalog/ElementCatalog.h"
#include "engine/CalcState.h"
#include "widgets/FormKit.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

TBtnBottomDlg *BtnBottomDlg = nullptr;

QString FindPictureFile(const QString &fileName)
{
    return FindPictureFile(fileName, QCoreApplication::applicationDirPath());
}

// The first hit wins, so a picture in the current directory hides one of the same name beside the
// executable. Only regular files count; a directory of that name is passed over. QFileInfo ignores
// the directory when fileName is absolute.
QString FindPictureFile(const QString &fileName, const QString &programDirectory)
{
    if (fileName.isEmpty())
        return {};
    const QFileInfo here(QDir::current(), fileName);
    if (here.isFile())
        return here.filePath();
    const QFileInfo beside(QDir(programDirectory), fileName);
    if (beside.isFile())
        return beside.filePath();
    // An installed program keeps its pictures apart from the executable.
    const QFileInfo installed(QDir(programDirectory + QStringLiteral("/" PIPALON_DATA_FROM_BINDIR)),
                              fileName);
    // cleanPath folds any ".." segments that the joined relative path brings in.
    if (installed.isFile())
        return QDir::cleanPath(installed.filePath());
    return {};
}

namespace {

// Row captions of the chooser; they differ slightly from the group names.
const char *const RowCaptions[ElementGroupCount] = {
    "Gerade Rohre",
    "Rohreinläufe",
    "Querschnittsveränderungen",
    "Rohrumlenkungen",
    "Rohrverzweigungen",
    "Dehnungsausgleicher",
    "Absperr- u.Regelarmaturen",
    "Rückschlagarmaturen",
    "Drosselgeräte",
    "Diverses",
};

constexpr int ButtonSize = 29; // a 25 x 25 glyph and its frame

} // namespace

TBtnBottomDlg::TBtnBottomDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("BtnBottomDlg"));
    setWindowTitle(tr("Rohrleitungselemente-Auswahl"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);
    // The pressed button must stand out although its glyph covers the whole face.
    setStyleSheet(QStringLiteral("QToolButton { border: 1px solid #8a8a8a; background: white; padding: 0px; }"
                                 "QToolButton:hover { border: 1px solid #3070d0; }"
                                 "QToolButton:checked { border: 2px solid #0a3caa; background: #bcd4ff; }"));

    ButtonGroup = new QButtonGroup(this);
    // The layouts move the buttons into different frames, so exclusiveness must come from this
    // group rather than from a common parent.
    ButtonGroup->setExclusive(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(3);

    // The widest caption sets one width for all labels, so the buttons of every row start in the
    // same column.
    int labelWidth = 0;
    for (const char *caption : RowCaptions)
        labelWidth = qMax(labelWidth, fontMetrics().horizontalAdvance(QString::fromUtf8(caption)));

    QList<QHBoxLayout *> rows;
    for (int g = 1; g <= ElementGroupCount; ++g) {
        auto *frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("Bevel%1").arg(g));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Sunken);
        auto *row = new QHBoxLayout(frame);
        row->setContentsMargins(6, 1, 4, 1);
        row->setSpacing(2);
        auto *label = new QLabel(tr(RowCaptions[g - 1]), frame);
        label->setObjectName(QStringLiteral("Label%1").arg(g));
        label->setFixedWidth(labelWidth + 8);
        row->addWidget(label);
        Labels.append(label);
        rows.append(row);
        layout->addWidget(frame);
    }

    for (const ElementSpec &e : ElementTable) {
        auto *button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(e.button));
        button->setToolTip(elementText(e.hint));
        button->setAccessibleName(elementText(e.hint));
        button->setText(elementText(e.buttonText));
        button->setCheckable(true);
        button->setFixedSize(ButtonSize, ButtonSize);
        button->setIconSize(QSize(25, 25));
        // The text is set in either case, so a button without a picture file still shows
        // something.
        const QString glyph = FindPictureFile(QString::fromLatin1(e.button) + QStringLiteral(".bmp"));
        if (!glyph.isEmpty()) {
            button->setIcon(QIcon(glyph));
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        } else {
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        }
        // The size before the append is the new button's index: the third entry gets id 2,
        // Buttons[2] and ElementTable[2].
        ButtonGroup->addButton(button, int(Buttons.size()));
        // Groups count from 1 and rows from 0, so a table entry's group must lie in
        // 1..ElementGroupCount.
        rows[e.group - 1]->addWidget(button);
        Buttons.append(button);
    }
    for (QHBoxLayout *row : rows)
        row->addStretch(1);
    // With one button checked from the start in an exclusive group, OK finds a selection even if
    // the user presses none. This needs a table with at least one entry.
    Buttons.first()->setChecked(true);

    OKBtn = makeOkButton(this, tr("OK"));
    CancelBtn = makeCancelButton(this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connect(OKBtn, &QPushButton::clicked, this, &TBtnBottomDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TBtnBottomDlg::CancelBtnClick);

    resize(367, 396);
}

void TBtnBottomDlg::OKBtnClick()
{
    for (int i = 0; i < Buttons.size(); ++i) {
        if (Buttons[i]->isChecked()) {
            Calc().ElementGroup = ElementTable[i].group;
            Calc().ElementType = ElementTable[i].type;
            break;
        }
    }
    // Group and type must be stored before this call, and the window may not exist.
    if (MyWindow)
        MyWindow->ShowElementInputs();
    accept();
}

void TBtnBottomDlg::CancelBtnClick()
{
    reject();
}

void TBtnBottomDlg::showEvent(QShowEvent *event)
{
    // Runs at each show event, so a position the user dragged the dialog to is not kept for the
    // next opening.
    centreOnScreen(this);
    QDialog::showEvent(event);
}
