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

# The CI run's stages (.ci/run). stages_begin LOGS ROOT starts the run: the
# background jobs' logs go to LOGS, and on any exit the run ends the stage and
# the jobs still running, undoes every mount left under ROOT and prints a
# table of the stages with their times. Then:
#   stage NAME COMMAND...       runs it; its failure ends the run, naming it
#   background NAME COMMAND...  starts it beside the stages
#   join NAME                   waits for it; its failure ends the run
# A background job that has failed ends the run at the next stage.
stages_begin() {
  logs=$1 stages_root=$2
  mkdir -p "$logs"
  started=$SECONDS
  rows=()  # "name|seconds|note", in the order they ended
  declare -gA job_pid=() job_started=()  # of the background jobs
  stage_pid='' stage_name='' stage_begun=0  # of the stage that runs
  trap finish EXIT
  trap 'echo "ci: stopped by a signal" >&2; exit 143' TERM INT HUP
}

# row <name> <seconds> [note]
row() { rows+=("$1|$2|${3:-}"); }

print_table() {
  local line name seconds note
  echo
  printf 'ci: %-44s %6s\n' stage seconds
  for line in "${rows[@]}"; do
    IFS='|' read -r name seconds note <<<"$line"
    printf 'ci: %-44s %6s  %s\n' "$name" "$seconds" "$note"
  done
  printf 'ci: %-44s %6s  (%d min %d s)\n' total "$((SECONDS - started))" \
    "$(((SECONDS - started) / 60))" "$(((SECONDS - started) % 60))"
}

# A process and all its descendants, the process first; gathered before any
# is ended, since an orphan no longer shows whose it was.
tree_of() {
  local child
  echo "$1"
  for child in $(pgrep -P "$1" || true); do tree_of "$child"; done
}
# Whether a process still runs (a child of this shell that ended stays a
# zombie until it is waited for).
alive() { local state; state=$(ps -o stat= -p "$1") && [[ $state != Z* ]]; }

# Ends the running stage and every job still running: TERM to each process of
# their trees, so that tools/test-debian13 ends its step and undoes its
# mounts; then up to 60 s for them to go (its step's `timeout` kills after
# 30 s), and KILL for the rest.
end_all() {
  local name pids=() pid i running
  [[ -n $stage_pid ]] && mapfile -t -O "${#pids[@]}" pids < <(tree_of "$stage_pid")
  for name in "${!job_pid[@]}"; do
    echo "ci: ending the background job $name" >&2
    mapfile -t -O "${#pids[@]}" pids < <(tree_of "${job_pid[$name]}")
  done
  [[ ${#pids[@]} -gt 0 ]] || return 0
  kill -TERM "${pids[@]}" 2>/dev/null || true
  for ((i = 0; i < 60; i++)); do
    running=false
    for pid in "${pids[@]}"; do alive "$pid" && { running=true; break; }; done
    $running || break
    sleep 1
  done
  kill -KILL "${pids[@]}" 2>/dev/null || true
  wait 2>/dev/null || true
}

finish() {
  local status=$? target
  trap - EXIT
  trap '' TERM INT HUP  # a second signal must not cut the clean-up short
  [[ -z $stage_pid ]] || row "$stage_name" "$((SECONDS - stage_begun))" stopped
  end_all
  while read -r target; do
    echo "ci: undoing the mount $target" >&2
    umount "$target" 2>/dev/null || umount -l "$target" || status=1
  done < <(mounts_under "$stages_root")
  print_table
  exit "$status"
}

# background <name> <command...>: starts the job; its time and status go to
# <logs>/<name>.done when it ends, its output to <logs>/<name>.log.
background() {
  local name=$1
  shift
  rm -f "$logs/$name.done"
  job_started[$name]=$SECONDS
  (
    # Kept alive by a signal sent to the whole process group, so that
    # end_all still finds the job's processes under it.
    trap : TERM INT HUP
    status=0
    "$@" || status=$?
    echo "$((SECONDS - ${job_started[$name]})) $status" >"$logs/$name.done"
    exit "$status"
  ) >"$logs/$name.log" 2>&1 &
  job_pid[$name]=$!
  echo "ci: $name started in the background (log $logs/$name.log)"
}

# join <name>: waits for the job; its failure fails the run, with its log's end.
join() {
  local name=$1 waited=$SECONDS status=0 took
  wait "${job_pid[$name]}" || status=$?
  unset "job_pid[$name]"
  took=$(cut -d' ' -f1 "$logs/$name.done" 2>/dev/null || echo '?')
  row "$name (background)" "$took" "waited for $((SECONDS - waited)) s"
  if [[ $status -ne 0 ]]; then
    tail -n 40 "$logs/$name.log" >&2
    echo "ci: background job \"$name\" failed (exit status $status); its log is $logs/$name.log" >&2
    exit 1
  fi
}

# A background job that has already failed fails the run now, not at its join.
check_jobs() {
  local name
  for name in "${!job_pid[@]}"; do
    [[ $(cut -d' ' -f2 "$logs/$name.done" 2>/dev/null || echo 0) == 0 ]] || join "$name"
  done
}

# stage <name> <command...>: runs it as a job that this shell waits for, so
# that a signal is handled at once.
stage() {
  local name=$1 begun=$SECONDS status=0
  shift
  check_jobs
  echo "== ci: $name"
  "$@" &
  stage_pid=$! stage_name=$name stage_begun=$begun
  wait "$stage_pid" || status=$?
  stage_pid=
  if [[ $status -ne 0 ]]; then
    row "$name" "$((SECONDS - begun))" FAILED
    echo "ci: stage \"$name\" failed (exit status $status)" >&2
    exit 1
  fi
  row "$name" "$((SECONDS - begun))"
}
