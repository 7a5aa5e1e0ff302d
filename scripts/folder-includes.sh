#!/bin/sh
# The include graph between the folders of a program: one line "from -> to (count)" per pair of
# folders where a file of the first includes a header of the second. Each program's folders have
# an order, lowest first; a file may include headers of its own folder and of folders below it
# only, so an include that runs up the order fails, as does a folder the order does not know.
# Tests are left out: they sit on top of everything.
# Usage: scripts/folder-includes.sh [program folder, default pipalon]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-pipalon}
case $program in
    pipalon) order="catalog engine model widgets results media calculators curves app" ;;
    fragolo) order="library quiz learning ui tools" ;;
    *) echo "no folder order for $program"; exit 2 ;;
esac
cd "$root/$program"
edges=$(grep -rHo --include='*.h' --include='*.cpp' '^#include "[^"]*/[^"]*"' . \
          | grep -v '^\./tests/' \
          | sed -E 's|^\./([^/]+)/[^:]*:#include "([^/"]+)/.*|\1 \2|' \
          | awk '$1 != $2' | sort | uniq -c | awk '{print $2 " -> " $3 " (" $1 ")"}')
echo "$edges"
# Folders holding sources that the order leaves out would escape the check.
unknown=$(find . -mindepth 2 -maxdepth 2 \( -name '*.h' -o -name '*.cpp' \) \
            | sed -E 's|^\./([^/]+)/.*|\1|' | sort -u \
            | awk -v order="$order" 'BEGIN {n = split(order, o, " "); for (i = 1; i <= n; i++) k[o[i]] = 1}
                                     $1 != "tests" && !($1 in k)')
up=$(echo "$edges" | awk -v order="$order" '
        BEGIN {n = split(order, o, " "); for (i = 1; i <= n; i++) rank[o[i]] = i}
        NF && !(($1 in rank) && ($3 in rank) && rank[$3] < rank[$1]) {print $1 " -> " $3}')
status=0
if [ -n "$unknown" ]; then
    echo "folders outside the order ($order):"
    echo "$unknown"
    status=1
fi
if [ -n "$up" ]; then
    echo "up the order ($order):"
    echo "$up"
    status=1
fi
[ $status -eq 0 ] && echo "one way only, in the order $order"
exit $status
