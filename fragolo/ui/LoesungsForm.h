// The solution window (form LoesungsForm): after a wrong answer it shows the question, the typed
// answer and the right one beside the main window, which already asks the next question.
#pragma once

#include "quiz/QuestionCycle.h"

#include <QDialog>

class QColor;
class QGroupBox;
class QLabel;
class QImage;
class QPainter;
class QRect;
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
    // The same, and below the designed window for a typed answer what was wrong in it and whether
    // a hint was used.
    void showSolution(const ShownSolution &solution);

    QGroupBox *Frage;
    QLineEdit *FeldDieFrage;
    QGroupBox *Eingabe;
    QLineEdit *FeldIhreEingabe;
    QGroupBox *Loesung;
    QLineEdit *FeldDieLoesung;
    QPushButton *Karteikarte;
    QPushButton *OK;
    // Below the button row, so the card printed is the designed window.
    QWidget *VergleichBereich;
    QGroupBox *Vergleich;
    QLabel *FeldMarkiert;
    QLabel *FeldAbweichung;
    QLabel *FeldTipp;

    // The part of the window that makes the card: the designed frames and buttons.
    QRect cardRect() const;

public slots:
    void OKClick();
    // Prints the window as a question card on the default printer, without a dialog.
    void KarteikarteClick();
};

// The typed answer as rich text, each character marked as the difference says.
QString MarkedAnswerHtml(const AnswerDifference &difference);
// The background of a marked character; none for a right one.
QColor MarkColour(CharMark mark);
// "Abweichende Zeichen: 2 (falsch: 1, fehlend: 1, zu viel: 0)".
QString DifferenceLine(const AnswerDifference &difference);
QString HintUsedText();

// The card: the picture of the window's client area, centred at the top of the page and as large as
// the page's width allows, never enlarged beyond 10 cm wide.
void PaintSolutionCard(QPainter &painter, const QRect &page, int dotsPerInch, const QImage &card);
