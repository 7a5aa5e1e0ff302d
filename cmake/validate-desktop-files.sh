#!/usr/bin/env bash
# Checks a program's menu entry, AppStream metainfo and MIME type with the freedesktop tools:
# validate-desktop-files.sh <file.desktop> <file.metainfo.xml> <mime.xml>
# Exit 77 (skipped) when the validators are not installed.
set -euo pipefail
set -f  # the globs of the MIME types are words here, not file patterns
desktop=$1 metainfo=$2 mime=$3
for tool in desktop-file-validate appstreamcli update-mime-database; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed"
    exit 77
  fi
done
desktop-file-validate "$desktop"
appstreamcli validate --no-net --pedantic "$metainfo"

# The MIME package must compile into a database that knows every glob it declares.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/mime/packages"
cp "$mime" "$work/mime/packages/"
update-mime-database "$work/mime"
for type in $(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime"); do
  grep -qx "$type" "$work/mime/types" || { echo "MIME database lacks $type" >&2; exit 1; }
done
for glob in $(sed -n 's/.*<glob pattern="\([^"]*\)".*/\1/p' "$mime"); do
  grep -q ":$glob\$" "$work/mime/globs2" || { echo "MIME database lacks the glob $glob" >&2; exit 1; }
done
# Every MIME type the menu entry claims is defined.
for type in $(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' '); do
  grep -q "^$type\$" "$work/mime/types" || { echo "$desktop names undefined MIME type $type" >&2; exit 1; }
done
# The trainer shares ".bib" with BibTeX: the content must decide, for both kinds of file, also
# when the two types come from different databases (the user's own and the system's).
if grep -q 'text/x-fragolo-library' "$mime" && command -v gio >/dev/null &&
   grep -qx text/x-bibtex /usr/share/mime/types 2>/dev/null; then
  printf '#Hauptstadt?\r\nParis_Frankreich\r\n' >"$work/library.bib"
  printf '@article{key,\n  title = {A}\n}\n' >"$work/entries.bib"
  printf '%% comment\n@book{key}\n' >"$work/commented.bib"
  typeOf() { XDG_DATA_HOME="$work" XDG_DATA_DIRS=/usr/share gio info -a standard::content-type "$1" 2>/dev/null |
               sed -n 's/.*content-type: //p'; }
  [ "$(typeOf "$work/library.bib")" = text/x-fragolo-library ] || { echo "a library is not taken for one" >&2; exit 1; }
  for f in entries commented; do
    [ "$(typeOf "$work/$f.bib")" = text/x-bibtex ] || { echo "a BibTeX file ($f) is taken for a library" >&2; exit 1; }
  done
fi
echo "desktop entry, metainfo and MIME type are valid"
