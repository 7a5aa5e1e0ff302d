/*
 * Clears the global pointer when the object it names is destroyed.
 */
#include "widgets/MainInputs.h"

MainInputs *MainWindowInputs = nullptr;

MainInputs::~MainInputs()
{
    if (MainWindowInputs == this)
        MainWindowInputs = nullptr;
}
