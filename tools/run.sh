#!/usr/bin/env bash
# Sets up a fresh Debian machine if needed, builds, and starts the launcher
# nonlinear, from which every program of the package starts; or, when a
# program is named, that program alone.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
bash tools/build.sh
program="${1:-nonlinear}"
# The launcher, or a program: a folder of programs/ with its CMakeLists.txt.
if [ "$program" != nonlinear ] &&
   ! { [[ "$program" =~ ^[a-z]+$ ]] && [ -f "programs/$program/CMakeLists.txt" ]; }; then
  echo "unknown program: $program" >&2
  exit 2
fi
exec "build/bin/$program"
