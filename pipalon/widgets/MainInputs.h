// The main window's inputs as every other window sees them. The dialogs hand their values back
// only as texts, into these fields; the main window reads numbers from them when it calculates.
// The windows below the main window reach it through this interface alone, never through its
// header, so the main window stays the top of the program.
#pragma once

#include "model/InputChecks.h"

#include <QList>

class OptionGroup;
class QAction;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// The three fields of the gas window (nullptr before it exists).
struct GasInputFields
{
    QLineEdit *Edit_Eingangsdruck = nullptr;      // mbar
    QLineEdit *Edit_Eingangstemperatur = nullptr; // °C
    QLineEdit *Edit_Ausgangstemperatur = nullptr; // °C
};

class MainInputs
{
public:
    virtual ~MainInputs();

    // Medium panel.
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

    // Element panel.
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

    // The gas window's fields.
    virtual GasInputFields gasInputs() const = 0;
    // The option group of the elements whose option has its own window (the surface of the
    // rectangular bend); nullptr before that window exists.
    virtual OptionGroup *extraWindowOption() const = 0;
    // The window itself, parent of the others.
    virtual QWidget *inputsWindow() = 0;
    // The calculate command (F3), offered by the results window too.
    virtual QAction *calculateCommand() const = 0;
    // Further commands whose keys work in the results window too (new, open, save, print, undo).
    virtual QList<QAction *> resultsWindowCommands() const { return {}; }

    // Lays out the element panel for the current element.
    virtual void ShowElementInputs() = 0;
    // Volume flow, density, viscosity, branch volume flow and gas values from their fields.
    virtual void ReadMediumInputs() = 0;
    // Shows each finding as an error message, focuses its field and clears ChecksPassed.
    virtual void ShowFindings(const CheckFindings &findings) = 0;
    // The project commands: open (with its questions), save; true when the table is in its file.
    virtual void ffnen1Click() = 0;
    virtual bool Speichern1Click() = 0;
    // Closes the main window, which ends the program after its save question; false when the
    // user kept it open.
    virtual bool closeProgram() = 0;
};

// The main window, set while it exists.
extern MainInputs *MainWindowInputs;
