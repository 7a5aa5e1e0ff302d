#!/usr/bin/env bash
# Builds the Debian package and checks it as a user would meet it: its dependencies resolve on this
# system, its file list is complete and holds nothing else, and each installed program starts
# (offscreen, from a folder outside the build tree), stays up, finds its pictures or sounds and
# Qt's German texts.
#   ./scripts/package-test.sh            unpacks the package into a fresh temporary root
#   ./scripts/package-test.sh --system   installs it on this machine with dpkg -i (as root)
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-root}
./scripts/build.sh
rm -f build/pipalon-fragolo_*.deb
(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/pipalon-fragolo_*.deb)
echo "Package: $deb"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

# --- dependencies: Qt's libraries from the linker's view, the German texts by name ---
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for d in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6sql6 libqt6sql6-sqlite qt6-translations-l10n libc6 libstdc++6; do
  grep -q "\b$d\b" <<<"$depends" || fail "Depends lacks $d"
done
if grep -q "^Qt6Multimedia_DIR:PATH=/" build/CMakeCache.txt; then
  grep -q "\blibqt6multimedia6\b" <<<"$depends" || fail "Depends lacks libqt6multimedia6"
fi
apt-get install --simulate --no-install-recommends "./$deb" >/dev/null || fail "dependencies do not resolve"

# --- file list ---
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|' | sort >"$work/files"
expected=(/usr/bin/pipalon /usr/bin/fragolo
          /usr/share/pipalon/1601.bmp /usr/share/pipalon/SB01.bmp
          /usr/share/fragolo/eingabe.wav /usr/share/fragolo/richtig.wav
          /usr/share/fragolo/falsch.wav /usr/share/fragolo/logo.wav
          /usr/share/applications/de.pipalon.Pipalon.desktop
          /usr/share/applications/de.fragolo.Fragolo.desktop
          /usr/share/metainfo/de.pipalon.Pipalon.metainfo.xml
          /usr/share/metainfo/de.fragolo.Fragolo.metainfo.xml
          /usr/share/mime/packages/de.pipalon.Pipalon.xml
          /usr/share/mime/packages/de.fragolo.Fragolo.xml)
for size in 16 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/de.pipalon.Pipalon.png"
             "/usr/share/icons/hicolor/${size}x${size}/apps/de.fragolo.Fragolo.png")
done
for f in "${expected[@]}"; do
  grep -qx "$f" "$work/files" || fail "the package lacks $f"
done
pictures=$(grep -c '^/usr/share/pipalon/.*\.bmp$' "$work/files")
[ "$pictures" -eq "$(ls build/pipalon/*.bmp | wc -l)" ] || fail "the package has $pictures pictures"
stray=$(grep -Ev '^/usr/(bin/(pipalon|fragolo)|share/(pipalon/[^/]+\.bmp|fragolo/[a-z]+\.wav|applications/|metainfo/|mime/packages/|icons/hicolor/))' "$work/files" || true)
[ -z "$stray" ] || fail "unexpected files in the package: $stray"
echo "File list: $(wc -l <"$work/files") files, $pictures element pictures"

# --- installed programs ---
if [ "$mode" = --system ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get install -y -qq --no-install-recommends "./$deb" >/dev/null
  root=""
else
  root="$work/root"
  dpkg-deb -x "$deb" "$root"
fi
home="$work/home"
mkdir -p "$home"
for program in pipalon fragolo; do
  set +e
  (cd "$home" && HOME="$home" XDG_CONFIG_HOME="$home/.config" QT_QPA_PLATFORM=offscreen \
     strace -f -qq -o "$work/$program.trace" -e trace=openat,stat,newfstatat,statx \
     timeout 4 "$root/usr/bin/$program" >"$work/$program.log" 2>&1)
  status=$?
  set -e
  # Killed by timeout (124) means it was still running after four seconds.
  [ $status -eq 124 ] || { cat "$work/$program.log" >&2; fail "$program ended early with status $status"; }
  grep -q 'qtbase_de\.qm", O_RDONLY[^)]*) = [0-9]' "$work/$program.trace" \
    || fail "$program did not load Qt's German texts"
  case $program in
    pipalon) data="$root/usr/share/pipalon/1601.bmp" ;;
    fragolo) data="$root/usr/share/fragolo/eingabe.wav" ;;
  esac
  grep -q "\"$data\".*= 0\$\|\"$data\", O_RDONLY.*= [0-9]" "$work/$program.trace" \
    || fail "$program did not find $data"
  echo "$program: started from $home, stayed up, found $data and the German Qt texts"
done
echo "Package test passed."
