// The main window's inputs as every other window sees them: values, not its fields. The dialogs
// hand their values back as texts through setMedium(), the copy into the inputs through
// setElementInputs(); the main window reads numbers from its fields only when it calculates.
// The windows below the main window reach it through this interface alone, never through its
// header, so the main window stays the top of the program.
#pragma once

#include "model/InputChecks.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class QAction;
class QWidget;

// The texts of the gas window's three fields.
struct GasInputs
{
    QString pressure;          // inlet pressure, mbar
    QString inletTemperature;  // °C
    QString outletTemperature; // °C
};

// The medium panel as texts. Reading gives every value; writing sets those given and keeps the
// others.
struct MediumInputs
{
    std::optional<QString> name;
    std::optional<bool> liquid; // the state: written, its option is selected (its handler runs)
    // Written: the state's option runs its handler even when it is selected already (the gas
    // window shown again), as the user database's choice does; otherwise only a change does.
    bool clickState = false;
    std::optional<QString> flow;
    std::optional<QString> density;
    std::optional<QString> viscosity;
    std::optional<GasInputs> gas; // the gas window's fields
};

// The captions of the medium panel's labels, as they stand.
struct MediumCaptions
{
    QString name;
    QString flow;
    QString density;
    QString viscosity;
};

// The element panel as texts: the element, its count, its four values and its option.
struct ElementInputs
{
    int group = 1;
    int type = 1;
    QString count;
    std::array<QString, 4> values;
    // 0 or 1 for the first or second item of the element's option (in the panel or in its own
    // window); -1 keeps the option as the layout leaves it.
    int optionIndex = -1;
};

class MainInputs
{
public:
    virtual ~MainInputs();

    virtual MediumInputs medium() const = 0;
    virtual void setMedium(const MediumInputs &medium) = 0;
    virtual MediumCaptions mediumCaptions() const = 0;
    // The current element with the texts of its fields (the option's index as selected).
    virtual ElementInputs elementInputs() const = 0;
    // Chooses the element, lays out its panel (the fields' defaults) and then writes the texts.
    virtual void setElementInputs(const ElementInputs &inputs) = 0;
    // A column of the results table back into the inputs (at least ResultRow::Count rows): the
    // element named in it (or the current one), its values and option, and the medium.
    virtual void copyColumnIntoInputs(const QStringList &rows) = 0;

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
