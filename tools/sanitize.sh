#!/usr/bin/env bash
# Builds every test program with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-san (apart from the normal build) and runs each whole, offscreen.
# Any undefined behaviour stops the program that met it (no recovery), so a
# run is clean only when every program passes. Not part of the usual checks:
# it takes several times as long.
#
#   bash tools/sanitize.sh                 # build and run every test program
#   bash tools/sanitize.sh gui_tests ...   # build and run only these
#
# Leak reports are off (detect_leaks=0): the Qt platform plugins and font
# caches keep memory to the end of the process on purpose, which would bury
# any finding of ours. Everything else ASan checks stays on.
set -uo pipefail
cd "$(dirname "$0")/.."

flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNONLINEAR_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null || exit 1

programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  programs=(model_tests analysis_tests gui_tests quadrel_tests latvane_tests dravik_tests lenvar_tests
            spirel_tests pendulum_tests controls_tests launcher_tests)
fi
cmake --build build-san --target "${programs[@]}" || exit 1

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=0:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
for p in "${programs[@]}"; do
  log="build-san/$p.log"
  if build-san/bin/"$p" --gtest_brief=1 >"$log" 2>&1; then
    echo "clean: $p"
  else
    echo "FAILED: $p (see $log)"
    grep -m 5 -E "runtime error|ERROR: AddressSanitizer|\[  FAILED  \]" "$log"
    status=1
  fi
done
exit $status
