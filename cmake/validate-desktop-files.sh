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
echo "desktop entry, metainfo and MIME type are valid"
