#!/bin/sh
# Fails when a C++ file of the tree is not laid out as .clang-format says (run clang-format -i on
# the files it names to mend them). Without clang-format there is nothing to check.
set -eu
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null 2>&1 || { echo "clang-format is missing: not checked"; exit 77; }
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files '*.cpp' '*.h')
else
    files=$(find pipalon fragolo bench fuzz -name '*.cpp' -o -name '*.h')
fi
# shellcheck disable=SC2086
clang-format --dry-run -Werror $files
echo "laid out as .clang-format says"
