/*
 * Shows the built-in manual, searches it and prints it. A search starts at m_searchStart and moves
 * it just past the start of the hit, so pressing the button again steps on to the next one;
 * editing the word, showing the window or finding nothing sets it back to 0. A hit becomes the
 * text browser's selection, and the print command prints the selection when there is one. One
 * shared window is made on demand, and ending it merely hides it.
 */
#include "ui/HilfeForm.h"
#include "ui/Forms.h"
#include "ui/FragoloWindow.h"
#include "ui/TrainerServices.h"
#include "ui/TrainerWindows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPointer>
#include <QToolButton>
#include <QStyle>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

namespace {
// Turns null by itself when the main window, as parent, deletes the viewer. HilfeFenster() then
// makes a new one instead of handing out a dangling reference.
QPointer<HilfeForm> g_hilfe;

// The tall buttons of the viewer carry their icon above the text.
QToolButton *commandButton(QWidget *parent, const char *name, const QString &text,
                           QStyle::StandardPixmap icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Text, icon and style must be set before this line because sizeHint() depends on them. The
    // fixed minimum gives way when a caption needs more room.
    button->setMinimumSize(qMax(Twips(1095) + 12, button->sizeHint().width()), Twips(1215));
    return button;
}
} // namespace

HilfeForm::HilfeForm(QWidget *parent)
    : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("HilfeForm"));
    setWindowTitle(QStringLiteral("Hilfe zu FRAGOLO"));
    resize(Twips(8535), Twips(6495));

    RichTextBox1 = new QTextBrowser(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setOpenExternalLinks(false);
    RichTextBox1->setSource(QUrl(QString::fromLatin1(kManualUrl)));

    QFrame *panel = MakePanel(this, "ButtonPanel");
    SSCommand3 = commandButton(panel, "SSCommand3", QStringLiteral("&Ende"), QStyle::SP_DialogCloseButton);
    Text1 = MakeField(panel, "Text1", false);
    Text1->setText(QStringLiteral("Suchtext"));
    Label1 = MakeLabel(panel, "Label1",
                       QStringLiteral("Mit dem Schaltknopf \"Suche starten\" können Sie Such- begriffe auch "
                                      "mehrmals im Dokument finden."));
    SSCommand1 = commandButton(panel, "SSCommand1", QStringLiteral("&Suche starten"),
                               QStyle::SP_FileDialogContentsView);
    Label2 = MakeLabel(
        panel, "Label2",
        QStringLiteral("Haben Sie Text markiert, dann wird nur der markierte Text gedruckt. Haben Sie "
                       "keinen Text markiert, dann wird das gesamte Handbuch an den Drucker "
                       "geschickt."));
    SSCommand2 = commandButton(panel, "SSCommand2", QStringLiteral("Text &drucken"), QStyle::SP_FileIcon);
    for (QLabel *label : {Label1, Label2}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setMinimumWidth(Twips(2055));
    }

    auto *search = new QVBoxLayout;
    search->addWidget(Text1);
    search->addWidget(Label1, 1);
    auto *buttons = new QHBoxLayout(panel);
    buttons->addWidget(SSCommand3);
    buttons->addLayout(search, 1);
    buttons->addWidget(SSCommand1);
    buttons->addWidget(Label2, 1);
    buttons->addWidget(SSCommand2);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Twips(120), Twips(120), Twips(120), Twips(120));
    layout->addWidget(RichTextBox1, 1);
    layout->addWidget(panel);

    // A new search word starts at the beginning again, so no earlier hit is skipped.
    connect(Text1, &QLineEdit::textEdited, this, [this] { m_searchStart = 0; });
    connect(Text1, &QLineEdit::returnPressed, this, &HilfeForm::SSCommand1Click);
    connect(SSCommand1, &QToolButton::clicked, this, &HilfeForm::SSCommand1Click);
    connect(SSCommand2, &QToolButton::clicked, this, &HilfeForm::SSCommand2Click);
    connect(SSCommand3, &QToolButton::clicked, this, &HilfeForm::SSCommand3Click);
}

void HilfeForm::showEvent(QShowEvent *event)
{
    m_searchStart = 0;
    QWidget::showEvent(event);
}

void HilfeForm::SSCommand1Click()
{
    const QString word = Text1->text();
    // An empty word takes the same path as a word without a hit: the null cursor leads to the hint
    // and a restart at 0. Case is ignored, since FindCaseSensitively is not given.
    const QTextCursor hit = word.isEmpty() ? QTextCursor()
                                           : RichTextBox1->document()->find(word, m_searchStart,
                                                                            QTextDocument::FindWholeWords);
    if (hit.isNull()) {
        TrainerServices::hint(this, QStringLiteral("Suchtext wurde nicht gefunden"));
        // The next press searches from the top again, so stepping past the last hit costs one hint
        // and then wraps around.
        m_searchStart = 0;
        return;
    }
    RichTextBox1->setTextCursor(hit);
    RichTextBox1->ensureCursorVisible();
    TrainerServices::hint(this, QStringLiteral("Suchtext gefunden"));
    // One past the start of the hit is enough to leave it behind: after a hit at position 120 the
    // next search begins at 121, where the same occurrence can no longer match.
    m_searchStart = hit.selectionStart() + 1;
}

void HilfeForm::SSCommand2Click()
{
    // textCursor() returns a copy, so the passage to print is settled before the print dialog
    // opens.
    const QTextCursor selection = RichTextBox1->textCursor();
    PrintRequest request;
    request.documentName = windowTitle();
    request.showDialog = true;
    request.selectionRange = selection.hasSelection();
    const PrintOutcome outcome = TrainerServices::instance().print(
        this, request, [&](QPagedPaintDevice &printer) {
            return PaintManual(printer, *RichTextBox1->document(), selection);
        });
    // Any outcome other than Failed ends without a message.
    if (outcome == PrintOutcome::Failed)
        TrainerServices::error(this, QStringLiteral("Beim Drucken ist ein Problem aufgetreten !"));
}

void HilfeForm::SSCommand3Click()
{
    hide();
}

// Both paths print through a temporary document, so the one on screen is left alone. The result is
// true on either path.
bool PaintManual(QPagedPaintDevice &printer, const QTextDocument &manual, const QTextCursor &selection)
{
    if (!selection.hasSelection()) {
        // The on-screen document keeps its layout; the printout lays out a copy to the page.
        std::unique_ptr<QTextDocument> copy(manual.clone());
        copy->print(&printer);
        return true;
    }
    QTextDocument part;
    // Marked text that carries no font of its own is printed in the manual's font instead of the
    // application's.
    part.setDefaultFont(manual.defaultFont());
    part.setHtml(selection.selection().toHtml());
    part.print(&printer);
    return true;
}

HilfeForm &HilfeFenster()
{
    // The main window must already exist at the first call, because it becomes the viewer's parent
    // and owner.
    if (!g_hilfe)
        g_hilfe = new HilfeForm(&TrainerWindows::current().main());
    return *g_hilfe;
}

void ShowManual()
{
    ShowCentred(HilfeFenster());
}
