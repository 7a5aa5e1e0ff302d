#!/usr/bin/env bash
# Measures how fragolo judges libraries without a byte-order mark, on small libraries made of
# Debian's word lists in UTF-8 and Windows-1252, beside the old rule and uchardet. Needs the word
# lists and, to compare, libuchardet-dev (installed here when missing); not part of the build.
set -euo pipefail
cd "$(dirname "$0")/.."
lists=(wngerman wfrench wspanish witalian wportuguese wdanish wswedish wnorwegian wpolish wbulgarian wukrainian)
missing=()
for p in "${lists[@]}" libuchardet-dev pkg-config; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
build=${BUILD_DIR:-build}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake "$build" >/dev/null
cmake --build "$build" --target fragolo_encoding_survey
d=/usr/share/dict
"$build/fragolo/fragolo_encoding_survey" $d/ngerman $d/french $d/spanish $d/italian $d/portuguese \
  $d/danish $d/swedish $d/bokmaal $d/polish $d/bulgarian $d/ukrainian
