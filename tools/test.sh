#!/usr/bin/env bash
# Sets up a fresh Debian machine if needed, builds, and runs every test three
# times: once as ctest runs it, once with every test program's tests in a
# shuffled order (fixed seeds, so a failure can be repeated), and once in a
# comma locale (de_DE.UTF-8), where the decimal separator is ",".
#
#   bash tools/test.sh            # all three runs
#   bash tools/test.sh --quick    # the ctest run only
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
bash tools/build.sh
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

echo "== ctest"
(cd build && ctest --output-on-failure -j "$jobs")
[ "${1:-}" = "--quick" ] && exit 0

# The test programs, each run whole: shuffling reorders the tests inside one
# process, where a test that leaves something changed would upset the next.
# Under one seed the programs run side by side, as ctest runs their tests
# (a file a test makes in the temporary folder bears its process's id or
# lies in a folder made for the test, so neither these nor another run's
# tests clash); the longest first.
programs=(build/bin/gui_tests build/bin/quadrel_tests build/bin/dravik_tests build/bin/latvane_tests
          build/bin/lenvar_tests build/bin/spirel_tests build/bin/pendulum_tests build/bin/model_tests
          build/bin/analysis_tests build/bin/controls_tests build/bin/launcher_tests)

status=0
for seed in 7 42 1234; do
  echo "== shuffled, seed $seed"
  pids=()
  for p in "${programs[@]}"; do
    [ -x "$p" ] || { echo "missing test program $p"; status=1; continue; }
    "$p" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 >"build/shuffle-$(basename "$p").log" 2>&1 &
    pids+=("$!:$p")
  done
  for entry in "${pids[@]}"; do
    p="${entry#*:}"
    if ! wait "${entry%%:*}"; then
      cat "build/shuffle-$(basename "$p").log"
      echo "FAILED: $p with --gtest_shuffle --gtest_random_seed=$seed"
      status=1
    fi
  done
done

echo "== comma locale (de_DE.UTF-8)"
(cd build && LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 ctest --output-on-failure -j "$jobs") || status=1
exit $status
