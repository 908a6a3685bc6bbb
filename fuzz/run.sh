#!/usr/bin/env bash
# fuzz/run.sh [SECONDS] [TARGET...]: builds the fuzz preset and runs the fuzzers (all of them
# unless named) side by side for SECONDS [600], one process each, on a copy of their corpus
# in build/fuzz/runs/<target>/. A crash does not stop a run; findings are left as
# build/fuzz/runs/<target>-crash-*. Prints each fuzzer's executions and findings.
#
# To fold what a run found into the committed corpus (edges only, so it stays small):
#   build/fuzz/fuzz/fuzz_<target> -merge=1 -use_counters=0 fuzz/corpus/<target> build/fuzz/runs/<target>
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(csv_reader rich_text html_color date_time qa_script)
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

work=build/fuzz/runs
mkdir -p "$work"
for t in "${targets[@]}"; do
  mkdir -p "$work/$t"
  cp -n fuzz/corpus/"$t"/* "$work/$t/"
  build/fuzz/fuzz/fuzz_"$t" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -timeout=10 -max_len=4096 -max_total_time="$seconds" -artifact_prefix="$work/$t-" \
    "$work/$t" >"$work/$t.log" 2>&1 &
done
wait

for t in "${targets[@]}"; do
  last=$(grep -E '^#[0-9]+:' "$work/$t.log" | tail -n 1 || true)
  runs=${last%%:*}
  findings=$(find "$work" -maxdepth 1 -name "$t-crash-*" -o -maxdepth 1 -name "$t-timeout-*" \
    -o -maxdepth 1 -name "$t-oom-*" | wc -l)
  echo "$t: ${runs#\#} executions in ${seconds} s, $findings findings (log: $work/$t.log)"
done
