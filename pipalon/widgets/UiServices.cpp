/*
 * Passes messages, dialogs, clipboard and help to the layer in use. The static shorthands fetch it
 * through instance(), so an installed replacement receives them too; otherwise QtUiServices runs
 * Qt's modal dialogs and returns once the user has answered.
 */
#include "widgets/UiServices.h"
#include "widgets/HelpWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {
// Not owned: a replacement must outlive its installation, so call install(nullptr) before
// destroying it.
UiServices *g_installed = nullptr;
}

UiServices &UiServices::instance()
{
    static QtUiServices real;
    return g_installed ? *g_installed : real;
}

void UiServices::install(UiServices *services)
{
    g_installed = services;
}

void UiServices::error(QWidget *parent, const QString &text)
{
    // The buttons come from the defaults declared in UiServices, as instance() returns that type;
    // the override in QtUiServices declares none.
    instance().message(parent, QMessageBox::Critical, QStringLiteral("Fehler"), text);
}

void UiServices::warning(QWidget *parent, const QString &text)
{
    instance().message(parent, QMessageBox::Warning, QStringLiteral("Warnung"), text);
}

void UiServices::information(QWidget *parent, const QString &text)
{
    instance().message(parent, QMessageBox::Information, QStringLiteral("Information"), text);
}

QMessageBox::StandardButton QtUiServices::message(QWidget *parent, QMessageBox::Icon icon,
                                                  const QString &title, const QString &text,
                                                  QMessageBox::StandardButtons buttons,
                                                  QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // The cast holds because the box has standard buttons only, for which exec() returns the
    // button's value.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

int QtUiServices::execModal(QDialog &dialog)
{
    return dialog.exec();
}

QString QtUiServices::openFileName(QWidget *parent, const QString &caption, const QString &directory,
                                   const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, directory, filter);
}

QString QtUiServices::saveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                   const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, directory, filter);
}

std::optional<QFont> QtUiServices::chooseFont(QWidget *parent, const QFont &initial)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent);
    // On cancel getFont returns `initial`, so only `ok` tells cancelling from confirming the same
    // font.
    if (!ok)
        return std::nullopt;
    return font;
}

bool QtUiServices::choosePrinter(QWidget *parent, QPrinter &printer)
{
    // The dialog writes the chosen settings into the caller's printer.
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtUiServices::setClipboardText(const QString &text)
{
    QApplication::clipboard()->setText(text);
}

QString QtUiServices::clipboardText()
{
    return QApplication::clipboard()->text();
}

void QtUiServices::showHelp(const QString &page)
{
    HelpWindow::instance().showPage(page);
}

void QtUiServices::quitHelp()
{
    // Does nothing when no help window exists, and does not create one.
    HelpWindow::quit();
}
