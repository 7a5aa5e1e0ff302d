#!/usr/bin/env bash
# Builds (if needed) and starts a program: ./scripts/run.sh [pipalon|fragolo]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-pipalon}
case "$program" in
  pipalon|fragolo) ;;
  *) echo "Usage: $0 [pipalon|fragolo]" >&2; exit 2 ;;
esac
./scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. $program is a desktop program; start it on a virtual display with:" >&2
  echo "  xvfb-run -a -s \"-screen 0 1280x1024x24\" $0 $program" >&2
  exit 1
fi
exec "build/$program/$program"
