#include "ui/LoesungsForm.h"
#include "ui/Forms.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QGroupBox *frameWithField(QWidget *parent, const char *frameName, const QString &title,
                          const char *fieldName, QLineEdit *&field)
{
    QGroupBox *frame = MakeFrame(parent, frameName, title);
    field = MakeField(frame, fieldName, true);
    field->setMinimumWidth(Twips(6855));
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(field);
    return frame;
}
} // namespace

LoesungsForm::LoesungsForm(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("LoesungsForm"));
    setWindowTitle(QStringLiteral("Zeigen der richtigen Lösung"));

    QFrame *panel = MakePanel(this, "SolutionPanel");
    Frage = frameWithField(panel, "Frage", QStringLiteral("Die Frage:"), "FeldDieFrage", FeldDieFrage);
    Eingabe = frameWithField(panel, "Eingabe", QStringLiteral("Ihre Eingabe:"), "FeldIhreEingabe", FeldIhreEingabe);
    Loesung = frameWithField(panel, "Loesung", QStringLiteral("Die richtige Lösung:"), "FeldDieLoesung",
                             FeldDieLoesung);
    Karteikarte = MakeButton(this, "Karteikarte", QStringLiteral("&Karteikarte auf Standarddrucker erzeugen..."));
    // Card printing is not part of this program yet.
    Karteikarte->setEnabled(false);
    OK = MakeButton(this, "OK", QStringLiteral("OK"));
    OK->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Karteikarte);
    buttons->addStretch(1);
    buttons->addWidget(OK);
    auto *frames = new QVBoxLayout(panel);
    frames->addWidget(Frage);
    frames->addWidget(Eingabe);
    frames->addWidget(Loesung);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(OK, &QPushButton::clicked, this, &LoesungsForm::OKClick);
}

void LoesungsForm::showSolution(const QString &prompt, const QString &typed, const QString &expected)
{
    ShowCentred(*this);
    OK->setFocus();
    FeldDieFrage->setText(prompt);
    FeldIhreEingabe->setText(typed);
    FeldDieLoesung->setText(expected);
}

void LoesungsForm::OKClick()
{
    hide();
}
