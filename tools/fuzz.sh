#!/usr/bin/env bash
# Builds the fuzz target of the example set reader with clang and libFuzzer
# (address and undefined-behaviour checks on) and runs it for a bounded time.
# Not part of the normal build or of CI.
#   tools/fuzz.sh [seconds]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev >/dev/null
fi
out=build-fuzz
mkdir -p "$out/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I framework/analysis/core -I framework/model -I platform \
  fuzz/example_reader_fuzz.cpp framework/analysis/core/example_file.cpp framework/analysis/core/text_file.cpp \
  framework/model/numbers.cpp -o "$out/example_reader_fuzz"
# Seeds: the shipped sets and the small files of fuzz/corpus, each behind the
# target's first byte (the decimal-separator switch).
for f in programs/torvik/examples/*.dat fuzz/corpus/*; do
  [ -f "$f" ] || continue
  { printf '\0'; cat "$f"; } > "$out/corpus/seed_$(basename "$f")"
done
"$out/example_reader_fuzz" "$out/corpus" -max_total_time="$seconds" -max_len=8192 -print_final_stats=1
