#!/usr/bin/env bash
# Builds the fuzz target of the file readers with clang and libFuzzer
# (address and undefined-behaviour checks on) and runs it on every reader a
# user can hand a file to, each for a bounded time. Not part of the normal
# build or of CI.
#   tools/fuzz.sh [seconds per reader] [reader ...]   (default 30, every reader)
# Readers: torvik (quadrel's layout too), latvane, dravik, lenvar, spirel,
# pendulum (the period table). A crash leaves its input in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true
readers=("$@")
[ ${#readers[@]} -gt 0 ] || readers=(torvik latvane dravik lenvar spirel pendulum)
failed=()
if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev >/dev/null
fi
out=build-fuzz
mkdir -p "$out"
# The readers are the programs' own: each example record's layout comes from
# its program's Qt-free model sources.
layouts=(latvane dravik lenvar spirel)
layout_flags=()
for p in "${layouts[@]}"; do
  layout_flags+=(-I "programs/$p" "programs/$p/${p}_model.cpp" "programs/$p/${p}_examples.cpp")
done
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I framework/analysis/core -I framework/model -I platform -I programs/pendulum "${layout_flags[@]}" \
  fuzz/reader_fuzz.cpp framework/analysis/core/example_file.cpp framework/analysis/core/text_file.cpp \
  framework/model/numbers.cpp framework/model/model_module.cpp programs/pendulum/pendulum_analysis.cpp \
  -o "$out/reader_fuzz"
for reader in "${readers[@]}"; do
  # Seeds: the program's shipped files (quadrel's sets are in torvik's
  # layout) and the small files of fuzz/corpus/<reader>, each behind the
  # target's first byte (the decimal-separator switch).
  corpus="$out/corpus/$reader"
  mkdir -p "$corpus"
  seeds=(programs/"$reader"/examples/*.dat fuzz/corpus/"$reader"/*)
  [ "$reader" = torvik ] && seeds+=(programs/quadrel/examples/*.dat)
  for f in "${seeds[@]}"; do
    [ -f "$f" ] || continue
    { printf '\0'; cat "$f"; } > "$corpus/seed_$(basename "$f")"
  done
  echo "== $reader"
  (cd "$out" && READER="$reader" ./reader_fuzz "corpus/$reader" -max_total_time="$seconds" -max_len=8192 \
    -artifact_prefix="$reader-" -print_final_stats=1) || failed+=("$reader")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Failed: ${failed[*]}" >&2
  exit 1
fi
