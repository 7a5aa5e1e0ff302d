/*
 * Shows the program's HTML help in a single top-level window. instance() creates it on first use
 * and quit() destroys it; g_help is the state they share with exists().
 */
#include "widgets/HelpWindow.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
HelpWindow *g_help = nullptr;
}

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window),
      m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Pipalon-Hilfe"));
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setSearchPaths({QStringLiteral(":/help")});
    m_browser->setOpenExternalLinks(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(560, 480);
}

HelpWindow &HelpWindow::instance()
{
    if (!g_help)
        g_help = new HelpWindow;
    return *g_help;
}

void HelpWindow::quit()
{
    // Deleting a null pointer does nothing, so no check is needed. Clearing the pointer lets the
    // next instance() build a new window.
    delete g_help;
    g_help = nullptr;
}

bool HelpWindow::exists()
{
    return g_help != nullptr;
}

void HelpWindow::showPage(const QString &page)
{
    m_page = page;
    m_browser->setSource(QUrl(QStringLiteral("qrc:/help/%1.html").arg(page)));
    show();
    raise();
}

QString HelpWindow::currentPage() const
{
    return m_page;
}
