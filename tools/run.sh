#!/usr/bin/env bash
# Sets up a fresh Debian machine if needed, builds, and starts the launcher
# nonlinear, from which every program of the package starts; or, when a
# program is named, that program alone.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
bash tools/build.sh
program="${1:-nonlinear}"
case "$program" in
  nonlinear|torvik|quadrel|latvane|dravik|lenvar|spirel|pendulum) ;;
  *) echo "unknown program: $program" >&2; exit 2 ;;
esac
exec "build/bin/$program"
