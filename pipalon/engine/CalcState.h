// The state of the one calculation the calculator runs at a time: the inputs the calculate command
// read from the windows, the engine's numeric results, their texts of fixed length and the flags the
// steps exchange. There is exactly one instance, reached through Calc().
#pragma once

#include <QString>

struct CalcState
{
    // Inputs read by the calculate command (lengths in mm, volume flow in m³/h, density kg/m³,
    // viscosity 10^-6 kg/ms, pressure bar, temperatures K).
    int ElementGroup = 1;
    int ElementType = 1;
    double Va1 = 0, Va2 = 0, Va3 = 0, Va4 = 0;
    double Va5 = 0; // element count
    double Volumenstrom = 0;
    double Volumenstrom_abzw = 0;
    double Dichte = 0;
    double Viskositaet = 0;
    double Eingangsdruck_bar = 0;
    double Eingangstemperatur_K = 0;
    double Ausgangstemperatur_K = 0;

    // Further engine inputs.
    double Rauhigkeit = 0; // mm, from the roughness dialog
    // Selected index (0 or 1) of the element's two-choice group; for the rectangular bend the
    // surface choice of the extra element window.
    int OptionChoice = 0;
    bool GasFlag = false; // the medium is gaseous

    // Numeric results.
    double Geschwindigkeit = 0;  // m/s
    double Geschwindigkeit2 = 0; // m/s, second cross-section
    double Reynolds = 0;
    double Reynolds2 = 0;
    double Hydr_Durchmesser = 0; // mm
    double Rohrreibungszahl = 0;
    double Zeta = 0;
    double Zeta_abzw = 0;
    double Dp_bar = 0;
    double Dp_mbar = 0;
    double Dp_abzw_mbar = 0;
    // m/s: the velocity the element's loss rule used (the second cross-section's for some changes
    // of cross-section); 0 for a rule without one, such as the height difference.
    double LossVelocity = 0;

    // Result texts, each cut to its field length when stored (see storeText). Written only while
    // ResultTexts is set: the characteristic run and the operating point need the numbers alone,
    // and formatting them took nearly half of the curve's time.
    bool ResultTexts = true;
    QString GeschwText;
    QString Geschw2Text;
    QString ReynoldsText;
    QString Reynolds2Text;
    QString LambdaText;
    QString ZetaText;
    QString ZetaAbzwText;
    QString DpBarText;
    QString DpMbarText;
    QString DpAbzwText;
    // A straight pipe's loss coefficient was calculated in this run (its text is then written,
    // else cleared): only then is the coefficient checked for being a number.
    bool StraightZetaSet = false;

    // Flags.
    bool ChecksPassed = true;
    bool ProjectSaved = true;
    bool CalculationAborted = false;
    bool LaminarFlow = false;
    bool FirstOption = false;
    bool CharacteristicRunning = false;
    bool CharacteristicGasError = false;
    // Why the engine refused the element, when it was neither laminar flow nor a gas loss too
    // large (those have their own flags); empty otherwise. Also set during the characteristic
    // run, where the engine shows no message of its own.
    QString RefusalMessage;
};

// Field lengths of the result texts.
namespace TextLength {
constexpr int Geschw = 10;
constexpr int Reynolds = 11;
constexpr int Lambda = 10;
constexpr int Zeta = 5;
constexpr int Dp = 11;
} // namespace TextLength

// The program-wide calculation state.
CalcState &Calc();

// Stores a formatted number text in a result field of maxLength characters (see CutToField).
void storeText(QString &field, const QString &text, int maxLength);
