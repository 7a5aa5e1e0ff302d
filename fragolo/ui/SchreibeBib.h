// The library editor: a small selection window (new library or extend one) and the editor window
// that writes record by record straight into the file. Nothing is kept in memory; the quiz sees
// the records after the library is loaded again.
#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class SchreibeBibForm;

class SchreibeAuswahlForm : public QWidget
{
    Q_OBJECT
public:
    explicit SchreibeAuswahlForm(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QPushButton *Neu;
    QPushButton *Erweitern;
    // A new library from a word list of a spreadsheet or another trainer.
    QPushButton *Importieren;
    QPushButton *Ende;

public slots:
    void NeuClick();
    void ErweiternClick();
    void ImportierenClick();
    void EndeClick();

private:
    // The chosen name, or an empty text after the rejection box.
    QString chooseLibrary(const QString &title, bool mustExist);
    // Whether a new library may be made under this name; if not, a box said why.
    bool acceptNewLibrary(const QString &path);
};

class SchreibeBibForm : public QWidget
{
    Q_OBJECT
public:
    explicit SchreibeBibForm(QWidget *parent = nullptr);

    // The two ways in, from the selection window; `recordsRead` is the count already in the file.
    void startNewLibrary(const QString &path);
    void startExtension(const QString &path, const QString &generalQuestion, int recordsRead);

    QString targetPath() const { return m_path; }
    int recordsRead() const { return m_recordsRead; }
    int recordsEntered() const { return m_recordsEntered; }

    QGroupBox *GlobaFrage;
    QLineEdit *FeldGlobFrage;
    QGroupBox *Frage;
    QLineEdit *FeldFrage;
    QGroupBox *Antwort;
    QLineEdit *FeldAntwort;
    QLabel *FeldBibName;
    QLabel *FeldFragenEingabe;
    QLabel *FeldFragenGelesen;
    QPushButton *Sichern;
    QLabel *Label1;
    QPushButton *Beenden;

public slots:
    void SichernClick();
    void BeendenClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showStart(const QString &caption, const QString &path);
    bool isNewAndEmpty() const { return m_recordsRead == 0 && m_recordsEntered == 0; }

    QString m_path;
    int m_recordsRead = 0;
    int m_recordsEntered = 0;
};

// The program's editor windows, made on first use as tool windows of the main window (so they go
// with it). "Bib-&Schreiben" calls ShowLibraryEditor().
SchreibeAuswahlForm &SchreibeAuswahl();
SchreibeBibForm &SchreibeBib();
void ShowLibraryEditor();
