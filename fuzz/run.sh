#!/usr/bin/env bash
# Builds the fuzz targets (clang's libFuzzer) and runs each for SECONDS (12 unless told), on a
# seed corpus made from assets/ and the kept regression cases in fuzz/regressions/<target>/.
#   fuzz/run.sh                  what ./check runs: about a minute for the four targets
#   fuzz/run.sh 3600 tables      an hour on the table loaders
# What a run finds is kept in build/fuzz/work/<target>/corpus and grows run after run. A crash
# stops the script with the input's path: fix the cause, then copy the input into
# fuzz/regressions/<target>/ so the test suite replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-12}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(tables settings store cli)
release=build/release
if [ ! -f "$release/libgame.a" ] || [ ! -x "$release/swarmblade-sim" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$(nproc)"
fi
cmake -S fuzz -B build/fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE= \
  -DSWARM_RELEASE_DIR="$PWD/$release" >/dev/null
cmake --build build/fuzz -j "$(nproc)"

work=build/fuzz/work
export SWARM_ASSETS="$PWD/assets"
seeds() {  # target folder
  case "$1" in
    tables)
      for f in assets/data/*.json; do
        { printf '%s\n' "$(basename "$f")"; cat "$f"; } >"$2/$(basename "$f")"
      done ;;
    settings) cp assets/config/platform.json "$2/" ;;
    store)
      "$release/swarmblade-sim" boot --store "$2/booted.db" >/dev/null
      "$release/swarmblade-sim" run --bot auto --seed 1 --seconds 60 --store "$2/played.db" >/dev/null
      rm -f "$2"/*-wal "$2"/*-shm ;;
    cli)
      printf 'run\0--level\0003\0--bot\0auto\0--seconds\00012.5\0--seed\0007\0--json' >"$2/run"
      printf 'boot\0--store\0memory\0--locale\0de_DE\0--frames\0002' >"$2/boot"
      printf 'soak\0--hours\0002\0--frame-time\0000.02\0--store\0default' >"$2/soak"
      printf 'demo\0--frames\00060\0--no-progress\0--trace-store' >"$2/demo" ;;
  esac
}

status=0
for t in "${targets[@]}"; do
  dir=$work/$t
  rm -rf "$dir/seeds" "$dir"/crash-* "$dir"/leak-* "$dir"/timeout-* "$dir"/oom-*
  mkdir -p "$dir/corpus" "$dir/seeds" "fuzz/regressions/$t"
  seeds "$t" "$dir/seeds"
  log=$dir/log.txt
  if build/fuzz/fuzz_"$t" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
      -timeout=10 -print_final_stats=1 -artifact_prefix="$dir/" \
      "$dir/corpus" "$dir/seeds" "fuzz/regressions/$t" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz $t: ${runs:-?} executions in ${seconds} s, no crash"
  else
    status=1
    tail -n 40 "$log"
    echo "fuzz $t: FOUND A CRASH: $(ls "$dir"/crash-* "$dir"/leak-* "$dir"/timeout-* "$dir"/oom-* 2>/dev/null | head -1)"
    echo "  after the fix, keep it: cp <that file> fuzz/regressions/$t/"
  fi
done
exit $status
