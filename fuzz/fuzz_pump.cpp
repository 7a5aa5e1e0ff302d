// libFuzzer target: the reader of the pump characteristic kept beside a project. Its invariants
// (checks/) also run over fuzz/corpus and fuzz/regressions in the normal test suite.
#include "checks/PipalonChecks.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString broken = PipalonChecks::CheckPumpBytes(bytes);
    if (!broken.isEmpty()) {
        std::fprintf(stderr, "fuzz_pump: %s\n", broken.toLocal8Bit().constData());
        std::abort();
    }
    return 0;
}
