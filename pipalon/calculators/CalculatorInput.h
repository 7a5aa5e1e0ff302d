// Reading a number field of a side calculator: only its first 20 characters count, and a text that
// is no number is reported the way the main window reports its own fields.
#pragma once

#include "app/Hauptfe.h"
#include "engine/NumberText.h"

#include <QLabel>
#include <QLineEdit>

inline constexpr int kCalculatorInputLength = 20;

// False (after the input-error message, with the focus on the field) when the text is no number.
inline bool ReadCalculatorInput(QLineEdit *edit, QLabel *label, double &value)
{
    value = TextToReal(edit->text().left(kCalculatorInputLength));
    if (!InputsValid) {
        TMyWindow::ShowInputError(edit, label);
        return false;
    }
    return true;
}
