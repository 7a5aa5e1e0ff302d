/*
 * Builds a fixed dialog of icon, product name, version and OK button. Clicking OK accepts and so
 * closes the dialog. The constructor makes the child widgets first and then hands them to a grid
 * layout. The global pointer starts null, and the constructor does not set it.
 */
#include "app/Ueber.h"
#include "widgets/FormKit.h"
#include "widgets/Glyphs.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TueberBox *ueberBox = nullptr;

TueberBox::TueberBox(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ueberBox"));
    setWindowTitle(tr("Über Pipalon"));

    ProgramIcon = makeLabel(this, "ProgramIcon", QString());
    ProgramIcon->setPixmap(glyphIcon(Glyph::Program).pixmap(64, 64));
    ProgramIcon->setFixedSize(64, 64);
    ProductName = makeLabel(this, "ProductName", tr("Pipalon V. 3.0"));
    QFont big = ProductName->font();
    big.setBold(true);
    // Scales the label's own font, so the name follows the system size: 9 pt becomes 13.5 pt.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    ProductName->setFont(big);
    Version = makeLabel(this, "Version", tr("für Windows 95"));
    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setHorizontalSpacing(16);
    layout->addWidget(ProgramIcon, 0, 0, 2, 1);
    layout->addWidget(ProductName, 0, 1, Qt::AlignBottom);
    layout->addWidget(Version, 1, 1, Qt::AlignTop);
    layout->addWidget(OKButton, 2, 0, 1, 2, Qt::AlignCenter);
    resize(300, 160);
}
