// The manual viewer: the trainer's German manual (built into the program) with a whole-word search
// that steps from hit to hit, and printing of the marked passage or the whole manual.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QToolButton;
class QTextBrowser;
class QTextCursor;
class QTextDocument;

class HilfeForm : public QWidget
{
    Q_OBJECT
public:
    explicit HilfeForm(QWidget *parent = nullptr);

    // Character position where the next search begins.
    int searchStart() const { return m_searchStart; }

    QTextBrowser *RichTextBox1;
    QToolButton *SSCommand3;
    QLineEdit *Text1;
    QLabel *Label1;
    QToolButton *SSCommand1;
    QLabel *Label2;
    QToolButton *SSCommand2;

public slots:
    void SSCommand1Click();
    void SSCommand2Click();
    void SSCommand3Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    int m_searchStart = 0;
};

// The manual's resource.
inline constexpr const char *kManualUrl = "qrc:/manual/handbuch.html";

// Prints the marked text of `selection` or, when nothing is marked, the whole manual, laid out to
// the width of the printer's page.
bool PaintManual(QPagedPaintDevice &printer, const QTextDocument &manual, const QTextCursor &selection);

// The program's viewer, made on first use as a tool window of the main window. "&Hilfe" calls
// ShowManual().
HilfeForm &HilfeFenster();
void ShowManual();
