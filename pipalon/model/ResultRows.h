// The 25 rows of the results table: their numbers, the captions of the caption column and who
// writes each row of an element column. The results window, the result column, the project file
// and the system curve all count and address the rows through this table alone.
#pragma once

#include <array>

namespace ResultRow {
enum : int {
    Number = 0, // the column's number
    Medium = 1, // medium name + "/flü." or "/gasf."
    Flow = 2,   // the three medium texts as typed
    Density = 3,
    Viscosity = 4,
    Spare = 5,      // empty; like row 6 the user's
    PipeTag = 6,    // the user's own label; rows 5 and 6 are never written by a calculation
    Element = 7,    // element name + "/" + count
    FirstValue = 8, // rows 8..11: caption of the value field, a blank, its text
    Option = 12,    // caption of the option group, a blank, the chosen item
    Velocity = 13,
    Reynolds = 14,
    Velocity2 = 15,
    Reynolds2 = 16,
    FlowForm = 17, // "laminar" or "turbulent"
    Roughness = 18,
    Lambda = 19,
    Zeta = 20,
    ZetaBranch = 21,
    DpBranch = 22,
    DpMbar = 23,
    DpBar = 24,
    Count = 25
};
} // namespace ResultRow

// Where the caption of a row comes from.
enum class RowCaption {
    Fixed,           // the text of the table below (empty for the rows without one)
    MainWindowLabel, // the caption of the main window's label of that medium field, as it stands
};

// Who writes the row of an element column.
enum class RowWriter {
    Calculation, // every calculation writes it anew (empty where the element has no such value)
    User,        // typed by the user; a calculation keeps what is there
};

struct ResultRowInfo
{
    int row;
    RowCaption captionSource;
    const char *caption; // UTF-8; for a main-window label the design's caption of that label
    RowWriter writer;
};

inline constexpr std::array<ResultRowInfo, ResultRow::Count> ResultRows = {{
    {ResultRow::Number, RowCaption::Fixed, "Berechnungsnummer:", RowWriter::Calculation},
    {ResultRow::Medium, RowCaption::MainWindowLabel, "Fördermedium:", RowWriter::Calculation},
    {ResultRow::Flow, RowCaption::MainWindowLabel, "Volumenstrom in m³/h:", RowWriter::Calculation},
    {ResultRow::Density, RowCaption::MainWindowLabel, "Dichte in kg/m³:", RowWriter::Calculation},
    {ResultRow::Viscosity, RowCaption::MainWindowLabel, "Dyn.Viskos.in 10^-6 kg/ms:", RowWriter::Calculation},
    {ResultRow::Spare, RowCaption::Fixed, "", RowWriter::User},
    {ResultRow::PipeTag, RowCaption::Fixed, "Rohrkennzeichn.(Benutzer):", RowWriter::User},
    {ResultRow::Element, RowCaption::Fixed, "Rohrleitungselement/Anzahl:", RowWriter::Calculation},
    {ResultRow::FirstValue, RowCaption::Fixed, "Elementabmessungen:", RowWriter::Calculation},
    {ResultRow::FirstValue + 1, RowCaption::Fixed, "", RowWriter::Calculation},
    {ResultRow::FirstValue + 2, RowCaption::Fixed, "", RowWriter::Calculation},
    {ResultRow::FirstValue + 3, RowCaption::Fixed, "", RowWriter::Calculation},
    {ResultRow::Option, RowCaption::Fixed, "", RowWriter::Calculation},
    {ResultRow::Velocity, RowCaption::Fixed, "Strömungsgeschw.in m/s:", RowWriter::Calculation},
    {ResultRow::Reynolds, RowCaption::Fixed, "Reynolds-Zahl:", RowWriter::Calculation},
    {ResultRow::Velocity2, RowCaption::Fixed, "Strömungsgeschw.2 in m/s:", RowWriter::Calculation},
    {ResultRow::Reynolds2, RowCaption::Fixed, "Reynolds-Zahl 2:", RowWriter::Calculation},
    {ResultRow::FlowForm, RowCaption::Fixed, "Strömungsform:", RowWriter::Calculation},
    {ResultRow::Roughness, RowCaption::Fixed, "Rohrrauhigkeit in mm:", RowWriter::Calculation},
    {ResultRow::Lambda, RowCaption::Fixed, "Rohrreibungszahl:", RowWriter::Calculation},
    {ResultRow::Zeta, RowCaption::Fixed, "Zeta-Wert:", RowWriter::Calculation},
    {ResultRow::ZetaBranch, RowCaption::Fixed, "Zeta-Wert abzw.Rohr:", RowWriter::Calculation},
    {ResultRow::DpBranch, RowCaption::Fixed, "Druckv.abzw.Rohr (mbar):", RowWriter::Calculation},
    {ResultRow::DpMbar, RowCaption::Fixed, "Druckverlust in mbar:", RowWriter::Calculation},
    {ResultRow::DpBar, RowCaption::Fixed, "Druckverlust in bar:", RowWriter::Calculation},
}};

// The table lists every row once, in order, so that ResultRows[r] is row r.
static_assert([] {
    for (int r = 0; r < ResultRow::Count; ++r) {
        if (ResultRows[r].row != r)
            return false;
    }
    return true;
}());
