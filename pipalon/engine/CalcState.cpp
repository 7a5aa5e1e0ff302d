/*
 * Creates the shared calculation state on first use and cuts result texts to length.
 */
#include "engine/CalcState.h"
#include "engine/NumberText.h"

CalcState &Calc()
{
    static CalcState state;
    return state;
}

void storeText(QString &field, const QString &text, int maxLength)
{
    field = CutToField(text, maxLength);
}
