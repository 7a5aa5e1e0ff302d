#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (windows offscreen, no display needed).
#   ./scripts/test.sh              the normal build in ./build
#   ./scripts/test.sh --sanitize   the programs and every test built with AddressSanitizer (leaks
#                                  included) and UndefinedBehaviorSanitizer in ./build-sanitize;
#                                  any finding fails its test
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
export QT_LOGGING_RULES="qt.multimedia*=false"

if [ "${1:-}" != --sanitize ]; then
  ./scripts/build.sh
  ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 600
  exit
fi

./scripts/install-deps.sh
start=$(date +%s)
# The build runs programs too (sounds, icons, the test lists): the same options apply there.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
werror=OFF
[ "${CI:-}" = true ] && werror=ON
if [ ! -f build-sanitize/CMakeCache.txt ] \
   || ! grep -qx "CMAKE_COMPILE_WARNING_AS_ERROR:BOOL=$werror" build-sanitize/CMakeCache.txt; then
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=$werror
fi
cmake --build build-sanitize --parallel "$(nproc)"
built=$(date +%s)
# Slower under the sanitizers: a longer time limit per test.
ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)" --timeout 1200
echo "Sanitizer run: build $((built - start)) s, tests $(($(date +%s) - built)) s"
