// The solution window (form LoesungsForm): after a wrong answer it shows the question, the typed
// answer and the right one beside the main window, which already asks the next question.
#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;

class LoesungsForm : public QDialog
{
    Q_OBJECT
public:
    explicit LoesungsForm(QWidget *parent = nullptr);

    // Fills the three fields, centres and shows the window, and focuses OK. A second wrong answer
    // refills the same window.
    void showSolution(const QString &prompt, const QString &typed, const QString &expected);

    QGroupBox *Frage;
    QLineEdit *FeldDieFrage;
    QGroupBox *Eingabe;
    QLineEdit *FeldIhreEingabe;
    QGroupBox *Loesung;
    QLineEdit *FeldDieLoesung;
    QPushButton *Karteikarte;
    QPushButton *OK;

public slots:
    void OKClick();
};
