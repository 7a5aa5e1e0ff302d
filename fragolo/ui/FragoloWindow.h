// The trainer's main window (form FRAGOLO): general question, question, answer field, the status
// labels and the command row. It is the quiz's frontend: the question cycle writes its fields and
// asks it for boxes, sounds, the solution window and the chart.
#pragma once

#include "quiz/QuestionCycle.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShortcut;
class Lernkartei;
class ScreenSaverForm;

class FragoloWindow : public QWidget, public QuizFrontend
{
    Q_OBJECT
public:
    explicit FragoloWindow(QWidget *parent = nullptr);
    ~FragoloWindow() override;

    static QString caption();

    // The library editor and the manual live in windows of their own; whoever builds them hands
    // the main window a way to show them. Until then their buttons stay disabled.
    void setEditorOpener(std::function<void()> open);
    void setManualOpener(std::function<void()> open);

    // Resets fields and labels to their example texts and redraws the chart with the counters.
    void ShowPlaceholders();
    void setModeLabel(int mode);
    // The load command with a name given rather than chosen (a library named on the command line):
    // the open dialog offers it next time.
    void openLibrary(const QString &path);

    // QuizFrontend
    void showBox(BoxKind kind, const QString &text) override;
    void setField(QuizField field, const QString &text) override;
    void playMelody(int melody) override;
    void showSolution(const ShownSolution &solution) override;
    void updateStatistics(int answered, int right, int wrong) override;
    void showRepeatRound(int open) override;
    void showAsking(int asking, const QStringList &choice) override;
    void libraryRead(const QString &path) override;
    void answerJudged(int position, bool right) override;

    // What the learner knows of the loaded library's records, and the fourth order.
    Lernkartei &lernkartei() { return *m_lernkartei; }
    // After Setup: the order, the retention and the day's limit of the Lernkartei.
    void applyLearningSettings();
    void showLearningCounts();

    QString libraryPath() const { return m_libraryPath; }
    // The screen saver while it is shown, else nullptr.
    ScreenSaverForm *screenSaver() const;

    QGroupBox *Allgemeine_Frage;
    QLineEdit *FeldGlobFrage;
    QGroupBox *Frage;
    QLineEdit *FeldFrage;
    QGroupBox *Antwort;
    QLineEdit *FeldAntwort;
    QLabel *FeldBibName;
    QLabel *FeldFragenGesamt;
    QLabel *FeldBibPos;
    QLabel *FeldFrageModus;
    QLabel *FeldBeantwortet;
    QLabel *FeldRichtig;
    QLabel *FeldFalsch;
    QLabel *Image1;
    QGroupBox *Auswahl;
    QPushButton *Ende;
    QPushButton *Bibliothek_Laden;
    QPushButton *Bibliothek_Schreiben;
    QPushButton *Setup;
    QPushButton *Graphik;
    QPushButton *Hilfe;
    QPushButton *Info;
    // Beside the counters: the round of the records answered wrongly, and the export of the
    // loaded library as text for spreadsheets and other trainers.
    QPushButton *Fehler_Wiederholen;
    QPushButton *Bibliothek_Exportieren;
    // Inside the answer frame, one of three ways of answering at a time: the typed answer with its
    // hint, four answers to choose from (keys 1 to 4), or a flashcard the learner turns (space)
    // and judges (J, N).
    QPushButton *Tipp;
    QPushButton *Wahl1;
    QPushButton *Wahl2;
    QPushButton *Wahl3;
    QPushButton *Wahl4;
    QLineEdit *FeldKarteAntwort;
    QPushButton *Aufdecken;
    QPushButton *Gewusst;
    QPushButton *NichtGewusst;
    // Beside the counters: "Fällig: N  Neu: M" of the loaded library.
    QLabel *FeldLernstand;
    // Beside them: the learning of the loaded library over days and weeks, and the library
    // printed as a word list or as a test sheet.
    QPushButton *Lernverlauf;
    QPushButton *Wortliste_Drucken;
    QPushButton *Testblatt_Drucken;

public slots:
    void EndeClick();
    void Bibliothek_LadenClick();
    void Bibliothek_SchreibenClick();
    void SetupClick();
    void GraphikClick();
    void HilfeClick();
    void InfoClick();
    void FeldAntwortEnter();
    void Image1Click();
    void Fehler_WiederholenClick();
    void Bibliothek_ExportierenClick();
    void TippClick();
    void WahlClick(int index);
    void AufdeckenClick();
    void GewusstClick();
    void NichtGewusstClick();
    void LernverlaufClick();
    void Wortliste_DruckenClick();
    void Testblatt_DruckenClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rejectFileName();
    void printLibrary(bool testSheet);
    // The load command after its dialog: checks the name and reads the library.
    void loadLibrary(const QString &name);

    QString m_dialogFileName = QStringLiteral("*.bib"); // what the open dialog keeps between uses
    QString m_libraryPath;
    QString m_modeText; // what the mode label shows outside a repeat round
    std::function<void()> m_openEditor;
    std::function<void()> m_openManual;
    QPointer<ScreenSaverForm> m_screenSaver;
    QWidget *m_typedPage;
    QWidget *m_choicePage;
    QWidget *m_cardPage;
    QWidget *m_answering = nullptr; // what answers in the current way of asking
    QList<QShortcut *> m_choiceKeys;
    QList<QShortcut *> m_cardKeys;
    std::unique_ptr<Lernkartei> m_lernkartei;
    bool m_quitting = false;
};
