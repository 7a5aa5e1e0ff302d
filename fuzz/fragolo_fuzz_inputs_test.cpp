// Every seed and every input that ever broke an invariant of a trainer fuzz target, through the
// same checks the fuzz targets make.
#include "FuzzInputs.h"
#include "checks/FragoloChecks.h"

#include <gtest/gtest.h>

TEST(FuzzInputs, QuestionLibrary)
{
    RunFuzzInputs("library", FragoloChecks::CheckLibraryBytes);
}

TEST(FuzzInputs, Settings)
{
    RunFuzzInputs("settings", FragoloChecks::CheckSettingsBytes);
}
