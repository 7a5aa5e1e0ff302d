// Every seed and every input that ever broke an invariant of a calculator fuzz target, through the
// same checks the fuzz targets make.
#include "FuzzInputs.h"
#include "checks/PipalonChecks.h"

#include <gtest/gtest.h>

TEST(FuzzInputs, ProjectFile)
{
    RunFuzzInputs("project", PipalonChecks::CheckProjectBytes);
}

TEST(FuzzInputs, UserMediaDatabase)
{
    RunFuzzInputs("benu", PipalonChecks::CheckUserMediaBytes);
}

TEST(FuzzInputs, NumberTexts)
{
    RunFuzzInputs("numbers", PipalonChecks::CheckNumberInput);
}

TEST(FuzzInputs, PumpCharacteristicFile)
{
    RunFuzzInputs("pump", PipalonChecks::CheckPumpBytes);
}
