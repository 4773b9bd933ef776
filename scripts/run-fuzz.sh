#!/usr/bin/env bash
# Runs libFuzzer targets built by `make fuzz`: run-fuzz.sh BUILD_DIR SECONDS PARALLEL TARGET...
# Each target starts from its seed corpus in tests/fuzz/NAME/corpus (read only) and
# keeps what it learns in BUILD_DIR/fuzz-corpus/NAME; a crash, a leak, undefined
# behaviour or a failed check lands in BUILD_DIR/fuzz-findings/NAME/. Exits non-zero
# when any target found something. After fixing, copy the input into the seed
# corpus so the corpus replay test keeps it.
set -euo pipefail
cd "$(dirname "$0")/.."
build="$1" seconds="$2" parallel="$3"
shift 3

run_one() {
  local build="$1" seconds="$2" name="$3"
  local bin="$build/tests/fuzz/fuzz_$name" work="$build/fuzz-corpus/$name" found="$build/fuzz-findings/$name"
  local log="$build/fuzz-logs/$name.log"
  mkdir -p "$work" "$found" "$(dirname "$log")"
  if "$bin" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$found/" "$work" "tests/fuzz/$name/corpus" > "$log" 2>&1; then
    local runs
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
    echo "fuzz $name: no finding in ${seconds}s, ${runs:-?} executions"
  else
    echo "fuzz $name: FINDING (log $log, input in $found/)"
    grep -m 5 -E 'ERROR|runtime error|fuzz check failed|SUMMARY' "$log" | sed 's/^/  /' || true
    return 1
  fi
}
export -f run_one

printf '%s\n' "$@" | xargs -P "$parallel" -I{} bash -c 'run_one "$@"' _ "$build" "$seconds" {}
