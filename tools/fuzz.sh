#!/usr/bin/env bash
# Builds the fuzz target of the file readers with clang and libFuzzer
# (address and undefined-behaviour checks on) and runs it on every reader a
# user can hand a file to, each for a bounded time. The target is the CMake
# build's own (option NL_FUZZ, fuzz/CMakeLists.txt), configured in build-fuzz
# apart from the normal build; it links the programs' Qt-free libraries.
#   tools/fuzz.sh [seconds per reader] [reader ...]   (default 30, every reader)
# Readers (the target lists them): torvik (quadrel's layout too), latvane,
# dravik, lenvar, spirel, pendulum (the period table). A crash leaves its
# input in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true
readers=("$@")
bash tools/deps.sh
if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev >/dev/null
fi
out=build-fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$out" -G Ninja -DNL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNONLINEAR_BUILD_TESTS=OFF -DNONLINEAR_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$out" --target reader_fuzz
fuzzer="$out/bin/reader_fuzz"
# Without a reader named, the target says which it has.
if [ ${#readers[@]} -eq 0 ]; then
  read -r -a readers <<<"$(READER= "$fuzzer" 2>&1 | sed -n 's/^reader_fuzz: set READER to one of: *//p')"
  [ ${#readers[@]} -gt 0 ] || { echo "reader_fuzz names no readers" >&2; exit 1; }
fi
failed=()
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
  (cd "$out" && READER="$reader" bin/reader_fuzz "corpus/$reader" -max_total_time="$seconds" -max_len=8192 \
    -artifact_prefix="$reader-" -print_final_stats=1) || failed+=("$reader")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Failed: ${failed[*]}" >&2
  exit 1
fi
echo "Every reader ran ${seconds} s without a finding: ${readers[*]}"
