#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (in ./build-fuzz) and runs each for the given number of
# seconds on its seeds: ./scripts/fuzz.sh [seconds] [target...]   (default 60 s, all targets)
# New inputs found go to build-fuzz/corpus/<name> (the seeds in fuzz/corpus stay as they are); an
# input that breaks an invariant is written to build-fuzz/findings/<name>/ and the script fails.
# Keep such an input in fuzz/regressions/<name>/ once mended: the normal test suite runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(project benu numbers pump library settings)

FUZZ_DEPS=1 ./scripts/install-deps.sh
if [ ! -f build-fuzz/CMakeCache.txt ]; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DBUILD_FUZZING=ON -DBUILD_TESTING=OFF
fi
cmake --build build-fuzz --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

# Undefined behaviour stops a run like a crash does; a leak is a finding too.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=detect_leaks=1
failed=()
for name in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$name" "build-fuzz/findings/$name"
  echo "== fuzz_$name for $seconds s"
  status=0
  "build-fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$name/" \
    "build-fuzz/corpus/$name" "fuzz/corpus/$name" $(ls -d "fuzz/regressions/$name" 2>/dev/null) >"build-fuzz/fuzz_$name.log" 2>&1 || status=$?
  grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^stat::(number_of_executed_units|peak_rss_mb)|^fuzz_|ERROR|SUMMARY' \
    "build-fuzz/fuzz_$name.log" || true
  [ $status -eq 0 ] || failed+=("$name")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Findings in: ${failed[*]} (see build-fuzz/findings/ and build-fuzz/fuzz_<name>.log)" >&2
  exit 1
fi
echo "No findings."
