#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the package and a screenshot need; only what
# is missing, so a second run costs a few dpkg queries.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev qt6-tools-dev-tools libqt6sql6-sqlite
          qt6-translations-l10n
          libgtest-dev libgmock-dev libbenchmark-dev
          clang-format desktop-file-utils appstream shared-mime-info dpkg-dev strace
          xvfb xauth xdotool imagemagick poppler-utils
          # The calculator's verification against handbook correlations (scripts/verification.py).
          python3-fluids python3-iapws)
# The fuzz targets (scripts/fuzz.sh) need clang and its libFuzzer runtime; the normal build does not.
if [ "${FUZZ_DEPS:-}" = 1 ]; then
  packages+=(clang libclang-rt-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
