#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (windows offscreen, no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen
export QT_LOGGING_RULES="qt.multimedia*=false"
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 600
