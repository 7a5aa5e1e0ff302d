// Our help viewer: a small window that shows the German HTML help the program carries.
#pragma once

#include <QWidget>

class QTextBrowser;

class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    // The one help window, created on first use.
    static HelpWindow &instance();
    // Closes and destroys the help window if it exists.
    static void quit();
    static bool exists();

    // Shows a help page by name ("index", "hauptfenster", ...).
    void showPage(const QString &page);
    QString currentPage() const;

private:
    explicit HelpWindow(QWidget *parent = nullptr);
    QTextBrowser *m_browser;
    QString m_page;
};
