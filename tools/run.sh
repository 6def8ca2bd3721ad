#!/usr/bin/env bash
# Sets up a fresh Debian machine if needed, builds, and starts a program
# (the reference program torvik unless another is named).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
bash tools/build.sh
program="${1:-torvik}"
case "$program" in
  torvik|quadrel|latvane|dravik|lenvar|pendulum) ;;
  *) echo "unknown program: $program" >&2; exit 2 ;;
esac
exec "build/bin/$program"
