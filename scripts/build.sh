#!/usr/bin/env bash
# Installs what is missing, then configures (once) and builds everything into ./build.
# In CI (CI=true) every compiler warning is an error.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
werror=OFF
[ "${CI:-}" = true ] && werror=ON
if [ ! -f build/CMakeCache.txt ] \
   || ! grep -qx "CMAKE_COMPILE_WARNING_AS_ERROR:BOOL=$werror" build/CMakeCache.txt; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=$werror
fi
cmake --build build --parallel "$(nproc)"
