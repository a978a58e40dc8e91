# What the scripts in tools/ and .ci/run share, sourced, never run:
#   source "$(dirname "$0")/lib.sh"   (or tools/lib.sh from the top)
# It sets no shell option and changes no folder; each script keeps its own.
# shellcheck shell=bash

# step NAME SECONDS COMMAND...: runs the command, or a function exported with
# `export -f`, under a limit of SECONDS times TRIGON_STEP_TIME_FACTOR (1 when
# unset): `timeout` ends it whole, TERM and then KILL 30 s later. The step is a
# job that the shell waits for, so that a signal reaches the script's trap at
# once; step_pid is the running job's, for that trap to stop it. A step that
# fails or runs out of time ends the script, naming it; one that passes says
# how long it took, as "<script>: NAME took 12 s".
step_pid=
step() {
  local name=$1 limit=$(($2 * ${TRIGON_STEP_TIME_FACTOR:-1})) status=0 started=$SECONDS
  local script
  script=$(basename "$0")
  shift 2
  echo "== $name"
  timeout --kill-after=30 "$limit" bash -c 'set -euo pipefail; "$@"' step "$@" &
  step_pid=$!
  wait "$step_pid" || status=$?
  step_pid=
  if ((status == 124 || status == 137)); then
    echo "$script: step \"$name\" did not finish within $limit s" >&2
    exit 1
  elif ((status != 0)); then
    echo "$script: step \"$name\" failed (exit status $status)" >&2
    exit "$status"
  fi
  echo "$script: $name took $((SECONDS - started)) s"
}

# free_display FIRST LAST: the first X display number in FIRST..LAST that no
# server holds (neither its lock file nor its socket is there); fails if none.
free_display() {
  local n
  for ((n = $1; n <= $2; n++)); do
    if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then
      echo "$n"
      return 0
    fi
  done
  echo "$(basename "$0"): no free X display number in $1..$2" >&2
  return 1
}

# mounts_under ROOT: the mount points below ROOT, deepest first, the order in
# which to undo them.
mounts_under() { awk -v r="$1/" 'index($2, r) == 1 { print $2 }' /proc/self/mounts | sort -r; }
