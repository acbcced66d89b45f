#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for a bounded time from its seed corpus. Fails on any crash, leak,
# undefined behaviour or time-out that a target finds; the input that found it is kept in
# build-fuzz/findings/.
#   scripts/fuzz.sh [cmake options...]
#   FUZZ_SECONDS   seconds per target (default 30)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
seconds=${FUZZ_SECONDS:-30}
targets=(map_fuzzer roomdata_fuzzer)

for tool in clang clang++; do
  command -v "$tool" >/dev/null || { echo "fuzz.sh: $tool is missing (scripts/deps.sh installs it)" >&2; exit 1; }
done

echo "== build the fuzz targets"
if ! log=$(CC=clang CXX=clang++ cmake -S "$root/fuzz" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" 2>&1); then
  printf '%s\n' "$log" >&2
  echo "fuzz.sh: configuring $build failed" >&2
  exit 1
fi
cmake --build "$build" -j"$(nproc)" >/dev/null

mkdir -p "$build/findings"
status=0
for target in "${targets[@]}"; do
  echo "== fuzz $target for ${seconds} s"
  # New inputs go to the build tree's corpus; the seeds in the source tree are only read.
  mkdir -p "$build/corpus/$target"
  if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
       UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
       SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
       "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
         -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
         "$build/corpus/$target" "$root/fuzz/corpus/$target" >"$build/$target.log" 2>&1; then
    tail -n 60 "$build/$target.log" >&2
    echo "fuzz.sh: $target found a fault; the input is in $build/findings/" >&2
    status=1
  else
    grep -E "^stat::number_of_executed_units|^Done" "$build/$target.log" || true
  fi
done
exit $status
