#!/usr/bin/env bash
# Times the start-up of trigon against the bare Qt program with the same kinds
# of widgets (bare_qt, the toolkit's floor), launched alternately on a private
# Xvfb display with no window manager, and prints the medians and the ratios:
# time to the first mapped window, resident memory at that moment, and time
# until both windows are mapped.
# Usage: bench/startup.sh BUILD_DIR [RUNS]   (RUNS defaults to 21)
set -euo pipefail
build=${1:?usage: bench/startup.sh BUILD_DIR [RUNS]}
runs=${2:-21}
timer=$build/bench/startup_timer
programs=("$build/trigon" "$build/bench/bare_qt")
for f in "$timer" "${programs[@]}"; do
  [[ -x $f ]] || { echo "startup.sh: $f is not built" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb=
cleanup() {
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP PIPE

# Xvfb picks a free display number and writes it to the descriptor. It never
# resets: a reset after each program leaves would refuse the next one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "startup.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
DISPLAY=:$(cat "$work/display")
export DISPLAY
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One unmeasured start of each fills the file caches and fontconfig's cache.
for p in "${programs[@]}"; do "$timer" "$p" >/dev/null; done
for _ in $(seq "$runs"); do
  for i in 0 1; do "$timer" "${programs[$i]}" >>"$work/runs.$i"; done
done

median() {  # column $1 of file $2
  cut -d' ' -f"$1" "$2" | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
printf 'start-up, median of %d runs   first window   resident then   both windows\n' "$runs"
for i in 0 1; do
  name=$(basename "${programs[$i]}")
  first[i]=$(median 1 "$work/runs.$i"); rss[i]=$(median 2 "$work/runs.$i"); both[i]=$(median 3 "$work/runs.$i")
  printf '%-30s %9.1f ms %11d KiB %9.1f ms\n' "$name" "${first[$i]}" "${rss[$i]}" "${both[$i]}"
done
awk -v f0="${first[0]}" -v f1="${first[1]}" -v r0="${rss[0]}" -v r1="${rss[1]}" -v b0="${both[0]}" -v b1="${both[1]}" \
  'BEGIN { printf "%-30s %12.3f %15.3f %12.3f\n", "trigon / bare_qt", f0 / f1, r0 / r1, b0 / b1 }'
