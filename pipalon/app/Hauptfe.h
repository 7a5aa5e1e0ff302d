// The main window: the medium panel, the element panel, the menu bar and the calculate command.
// The calculation's inputs are read from here into the calculation state (Calc()).
#pragma once

#include "model/InputChecks.h"
#include "widgets/MainInputs.h"

#include <QMainWindow>

struct ElementSpec;
class OptionGroup;
class ProjectCommands;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;
enum class TableCommand;

class TMyWindow : public QMainWindow, public MainInputs
{
    Q_OBJECT
public:
    explicit TMyWindow(QWidget *parent = nullptr);
    ~TMyWindow() override;

    // Medium panel. The other windows see its values only (MainInputs).
    QFrame *Medium_Fenster;
    QLabel *Medium_Titel = nullptr;
    QLineEdit *Eingabe_Medium = nullptr;
    QLabel *Volumenstrom_Titel = nullptr;
    QLineEdit *Eingabe_Volumenstrom = nullptr;
    QLabel *Dichte_Titel = nullptr;
    QLineEdit *Eingabe_Dichte = nullptr;
    QLabel *Visko_Titel = nullptr;
    QLineEdit *Eingabe_Viskositaet = nullptr;
    QRadioButton *Radio_Fluessig = nullptr;
    QRadioButton *Radio_Gas = nullptr;
    QLabel *Ueberschrift_Medium;
    QLabel *Label3;
    QToolButton *Btn_Stoffdaten_Wasser;
    QToolButton *Btn_Stoffdaten_Fluessigkeiten;
    QToolButton *Btn_Stoffdaten_Luft;
    QToolButton *Btn_Stoffdaten_Sattdampf;
    QToolButton *Btn_Stoffdaten_Gase;
    QToolButton *SpeedButton6;

    // Element panel.
    QFrame *Element_Fenster;
    QLabel *Va1_Static = nullptr;
    QLineEdit *Va1_Edit = nullptr;
    QLabel *Va2_Static = nullptr;
    QLineEdit *Va2_Edit = nullptr;
    QLabel *Va3_Static = nullptr;
    QLineEdit *Va3_Edit = nullptr;
    QLabel *Va4_Static = nullptr;
    QLineEdit *Va4_Edit = nullptr;
    QLabel *Va5_Titel = nullptr;
    QLineEdit *Va5_Edit = nullptr; // element count
    OptionGroup *RadioGroup1 = nullptr;
    QLabel *Ueberschrift_Element;
    QLabel *Statisch_Element_Name;
    QLabel *Image1; // 105 by 105 pixels
    QToolButton *Berechnungsschalter;
    QToolButton *SpeedButton1;

    // Menus and their items.
    QMenu *Datei1;
    QAction *Neu1;
    QAction *ffnen1;
    QAction *Speichern1;
    QAction *Speichernunter1;
    // The projects last opened or saved, "&1 " and the file name; hidden when not in use.
    QList<QAction *> Zuletzt;
    QAction *ZuletztTrenner;
    QAction *Beenden1;
    QMenu *Bearbeiten1;
    QAction *Kopieren1;
    QAction *Einfgen1;
    QAction *Lschen1;
    QMenu *Tabelle1;
    QAction *Tabelledrucken2;
    QAction *ExportierenalsCSV1;
    QAction *ExportierenalsPDF1;
    QAction *Schriftartndern1;
    QAction *Ansichtgrer1;
    QAction *Ansichtkleiner1;
    QAction *Spaltenbreitendern1;
    QAction *GewhlteSpalteentfernen1;
    QAction *RckgngigSpalteentfernen1;
    QAction *KopiereninZwischenablage1;
    QAction *KopiereninEingabefelder1;
    QMenu *Frdermedien1;
    QAction *StoffdatenWasser1;
    QAction *StoffdatensonstigeMedien1;
    QAction *StoffdatenLuft1;
    QAction *StoffdatenSattdampf1;
    QAction *StoffdatensonstigeGase1;
    QAction *BenutzerdefinierteDatenbank1;
    QAction *Stoffdatenbankbearbeiten1;
    QMenu *Berechnen1;
    QAction *Pipalon1;
    QAction *Rohrleitungselementwhlen1;
    QAction *Nennweite1;
    QAction *NennweiteGase1;
    QAction *Frderhhe1;
    QAction *GeschwindigkeitinVolumenstrom1;
    QAction *VolumenstrominGeschwindigkeit1;
    QAction *PipalonfVolulmenstrom1;
    QMenu *Einstellungen1;
    QAction *Einheitenndern1;
    QMenu *Hilfe1;
    QAction *Index1;
    QAction *berPipalon1;

    // Element values Va1 … Va5 from their fields; stops at the first text that is no number.
    virtual void ReadElementInputs();
    // Element checks.
    virtual void CheckElementInputs();
    void ReadMediumInputs() override;
    // Volume flow, density and viscosity must be greater than zero.
    virtual void CheckMediumInputs();
    void ShowElementInputs() override;
    // Captions and default texts of the four value fields (empty: the field is not used); hides
    // the option group and gives field 1 the focus.
    void SetElementFields(const QString &caption1, const QString &text1, const QString &caption2,
                          const QString &text2, const QString &caption3, const QString &text3,
                          const QString &caption4, const QString &text4);
    // The same with the element's captions and defaults, then its option group where it has one
    // in the element panel.
    void SetElementFields(const ElementSpec &element);
    // Shows the option group with its caption and two items, the first one selected.
    void SetElementOption(const QString &caption, const QString &first, const QString &second);

    // "Falsche Eingabe im Eingabefeld" with the label's caption (the kit's ShowInputError).
    static void ShowInputError(QLineEdit *edit, QLabel *label);
    // Fills the empty last column of the results table with the current calculation and appends a
    // new empty column.
    void WriteResultColumn();

    void ShowFindings(const CheckFindings &findings) override;

    MediumInputs medium() const override;
    void setMedium(const MediumInputs &medium) override;
    MediumCaptions mediumCaptions() const override;
    ElementInputs elementInputs() const override;
    void setElementInputs(const ElementInputs &inputs) override;
    void copyColumnIntoInputs(const QStringList &rows) override;
    QWidget *inputsWindow() override { return this; }
    QAction *calculateCommand() const override { return Pipalon1; }
    QList<QAction *> resultsWindowCommands() const override;
    bool closeProgram() override { return close(); }

public slots:
    void BerechnungsschalterClick();
    void Neu1Click();
    void ffnen1Click() override;
    // Replaces the table with the project in the file, the open command without its dialogs (and
    // without a place in the recent projects); a file that cannot be read is reported and the
    // table kept. True when it was opened.
    bool openProjectFile(const QString &path);
    // Saves the project; true when the table is in its file afterwards.
    bool Speichern1Click() override;
    void Speichernunter1Click();
    // Opens a project of the recent list like the open command, without its file dialog; a file
    // that is gone is reported and taken off the list.
    void ZuletztClick(const QString &path);
    void Beenden1Click();
    void Kopieren1Click();
    void Einfgen1Click();
    void Lschen1Click();
    void Tabelledrucken2Click();
    void ExportierenalsCSV1Click();
    void ExportierenalsPDF1Click();
    void Schriftartndern1Click();
    void Ansichtgrer1Click();
    void Ansichtkleiner1Click();
    void Spaltenbreitendern1Click();
    void GewhlteSpalteentfernen1Click();
    void RckgngigSpalteentfernen1Click();
    void KopiereninZwischenablage1Click();
    void KopiereninEingabefelder1Click();
    void Btn_Stoffdaten_WasserClick();
    void Btn_Stoffdaten_FluessigkeitenClick();
    void Btn_Stoffdaten_LuftClick();
    void Btn_Stoffdaten_SattdampfClick();
    void Btn_Stoffdaten_GaseClick();
    void SpeedButton6Click();
    void Stoffdatenbankbearbeiten1Click();
    void SpeedButton1Click();
    void Nennweite1Click();
    void NennweiteGase1Click();
    void Frderhhe1Click();
    void GeschwindigkeitinVolumenstrom1Click();
    void VolumenstrominGeschwindigkeit1Click();
    void PipalonfVolulmenstrom1Click();
    void Einheitenndern1Click();
    void Index1Click();
    void berPipalon1Click();
    void Radio_FluessigClick();
    void Radio_GasClick();
    // Menu enabling, recomputed each time the menu opens.
    void Datei1Click();
    void Bearbeiten1Click();
    void Tabelle1Click();

signals:
    // The window has closed: the program ends.
    void closed();

protected:
    // Steps 5 to 7 of the calculate command: the engine, the new result column, the sum and the
    // results window's buttons.
    virtual void runEngineAndWrite();

    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The option group of the current element: the panel's, or for the rectangular bend that of
    // its own window (nullptr before that window exists).
    OptionGroup *currentOption() const;
    // A command of the results window, from the Tabelle menu.
    void runTableCommand(TableCommand command);
    // Shows the recent projects in the Datei menu as the stored list has them.
    void showRecentProjects();
    void buildMediumPanel();
    void buildElementPanel();
    void buildMenus();
    // Fixes the panels' sizes: the element panel as large as the largest element needs.
    void sizePanels();
    QSize m_largestElementPanel;
    // The focused text field of this window, if any.
    QLineEdit *focusedEdit() const;
    bool readField(QLineEdit *edit, QLabel *label, double &value);

    // New, open, save, save as, the recent projects and the questions before either.
    ProjectCommands *m_commands = nullptr;
};

extern TMyWindow *MyWindow;
