#!/bin/sh
# The include graph between the folders of a program: one line "from -> to (count)" per pair of
# folders where a file of the first includes a header of the second, and the pairs that include
# each other. Tests are left out: they sit on top of everything.
# Usage: scripts/folder-includes.sh [program folder, default pipalon]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-pipalon}
cd "$root/$program"
edges=$(grep -rHo --include='*.h' --include='*.cpp' '^#include "[^"]*/[^"]*"' . \
          | grep -v '^\./tests/' \
          | sed -E 's|^\./([^/]+)/[^:]*:#include "([^/"]+)/.*|\1 \2|' \
          | awk '$1 != $2' | sort | uniq -c | awk '{print $2 " -> " $3 " (" $1 ")"}')
echo "$edges"
echo "$edges" | awk '{print $1, $3}' | sort -u > /tmp/folder-includes.$$
both=$(awk 'NR==FNR {seen[$1" "$2]=1; next} ($2" "$1) in seen && $1 < $2 {print $1 " <-> " $2}' \
         /tmp/folder-includes.$$ /tmp/folder-includes.$$)
rm -f /tmp/folder-includes.$$
if [ -n "$both" ]; then
    echo "two-way:"
    echo "$both"
    exit 1
fi
echo "one way only"
