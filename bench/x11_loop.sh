#!/usr/bin/env bash
# The real-time loop in a real X server (Xvfb + openbox), side by side with
# a bare Qt window doing a 16 ms timer (without MIT-SHM, like the game), also
# under the same key presses as the race:
# wake-ups a second (voluntary context switches of all the program's
# threads, /proc/PID/task/*/status) and CPU % of one core (their run time,
# /proc/PID/task/*/schedstat) on the menu, in a race standing idle and while
# racing (Insert every 80 ms), and the game clock's error against the wall
# clock over a race (from a recording: the game time between two key presses
# against the wall time between them).
# Usage: bench/x11_loop.sh [-s SECONDS] [-d DRIFT_SECONDS] [-r ROUNDS] GAME_DIR [OLD_VELORIX] BARE_WINDOW
#   ROUNDS: the programs take turns that many times, as the machine's load drifts.
#   run from anywhere; GAME_DIR holds velorix and Data/. VX_PERF=PREFIX also
#   writes a perf profile of each state to PREFIX.<state> (it adds wake-ups).
set -u
secs=10 drift=60 rounds=1
while getopts s:d:r: o; do case $o in s) secs=$OPTARG ;; d) drift=$OPTARG ;; r) rounds=$OPTARG ;; *) exit 2 ;; esac; done
shift $((OPTIND - 1))
gamedir=$(cd "$1" && pwd); new="$gamedir/velorix"
if [ $# -ge 3 ]; then old=$(realpath "$2"); bare=$(realpath "$3"); else old=""; bare=$(realpath "$2"); fi
cd "$gamedir"

tmp=$(mktemp -d); pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$tmp"; }
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null & pids+=($!)
for _ in $(seq 50); do [ -s "$tmp/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$tmp/display")" QT_QPA_PLATFORM=xcb XDG_DATA_HOME="$tmp/data"
openbox >/dev/null 2>&1 & pids+=($!)
sleep 1

printf 'screen 1280 1024\nwait 12000\ndump\n' | "$new" --headless --seed 1 --script - >"$tmp/dump"
centre() {
  awk -v want="$1" '
    { name=$1; sub("parent=", "", $3); parent[name]=$3
      for (i=4; i<=NF; i++) { split($i, kv, "="); if (kv[1]=="Left") l[name]=kv[2]; if (kv[1]=="Top") t[name]=kv[2];
                              if (kv[1]=="Width") w[name]=kv[2]; if (kv[1]=="Height") h[name]=kv[2] } }
    END { x=int(w[want]/2); y=int(h[want]/2); for (n=want; n!="Form1"; n=parent[n]) { x+=l[n]; y+=t[n] }; print x, y }' "$tmp/dump"
}
# The shown window of PID named NAME, the newest: Qt also makes hidden
# windows of the same name, which the window manager never activates.
find_window() {
  win="" wpid=$1 wname=$2
  for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --pid "$1" --name "$2" 2>/dev/null | sort -n | tail -1)
    [ -n "$win" ] && break; sleep 0.1
  done
}
click() {  # the game makes its window anew when its frame changes: find it again
  local xy; xy=$(centre "$1"); find_window "$wpid" "$wname"; eval "$(xdotool getwindowgeometry --shell "$win")"
  xdotool windowactivate --sync "$win" 2>/dev/null
  xdotool mousemove $((X + ${xy% *})) $((Y + 20 + ${xy#* })) click 1; sleep 0.3
}
# Voluntary context switches of all threads; their CPU time as the scheduler
# counts it (ns, /proc/PID/task/*/schedstat), and as utime + stime ticks,
# which the kernel only samples at its own tick, for comparison.
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s }'; }
ticks() { awk '{ print $14 + $15 }' /proc/"$1"/stat; }
runtime() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d\n", s }'; }
# The same per thread (name=switches), to see which thread wakes.
threads() { for t in /proc/"$1"/task/*; do printf '%s=%s ' "$(tr ' ' _ <"$t/comm")" "$(awk '/^voluntary_ctxt_switches/ { print $2 }' "$t/status")"; done; }
sample() {  # sample PID LABEL [keys]: wake-ups/s and CPU % over $secs seconds
  local pid=$1 s0 t0 r0 s1 t1 r1 w0 w1 hz kp=""
  hz=$(getconf CLK_TCK)
  if [ "${3:-}" = keys ]; then (while :; do xdotool key Insert; sleep 0.08; done) & kp=$!; fi
  s0=$(switches "$pid"); t0=$(ticks "$pid"); r0=$(runtime "$pid"); w0=$(date +%s%N); h0=$(threads "$pid")
  if [ -n "${VX_PERF:-}" ]; then  # VX_PERF=PREFIX: also a perf profile per state
    perf record -q -p "$pid" -o "$VX_PERF.${2// /_}" -- sleep "$secs" 2>/dev/null
  else sleep "$secs"; fi
  s1=$(switches "$pid"); t1=$(ticks "$pid"); r1=$(runtime "$pid"); w1=$(date +%s%N); h1=$(threads "$pid")
  [ -n "$kp" ] && kill "$kp" && wait "$kp" 2>/dev/null
  awk -v s=$((s1 - s0)) -v t=$((t1 - t0)) -v r=$((r1 - r0)) -v w=$((w1 - w0)) -v hz="$hz" -v l="$2" \
    'BEGIN { printf "  %-12s %7.1f wake-ups/s  %5.2f %% CPU (%.2f %% by ticks)\n", l, s / (w / 1e9), 100 * r / w, 100 * t / hz / (w / 1e9) }'
  # Wake-ups a second of each thread that woke at all.
  printf '%s\n%s\n' "$h0" "$h1" | awk -v w=$((w1 - w0)) '
    NR == 1 { for (i = 1; i <= NF; i++) { split($i, kv, "="); a[i] = kv[2] } }
    NR == 2 { printf "    threads:"; for (i = 1; i <= NF; i++) { split($i, kv, "="); d = kv[2] - a[i]
              if (d > 0) printf " %s %.1f/s", kv[1], d / (w / 1e9) }; print "" }'
}
game() {  # game LABEL BINARY [ARGS]: the three states
  echo "$1:"
  "${@:2}" 2>/dev/null & local pid=$!; pids+=($pid)
  find_window "$pid" '^Velorix$'
  sleep 4.5; click BitBtn33; sleep 8
  sample "$pid" menu
  click BitBtn15; click RadioButton2; click BitBtn17; sleep 1
  sample "$pid" "race idle"
  xdotool windowactivate --sync "$win" 2>/dev/null
  sample "$pid" racing keys
  kill "$pid"; wait "$pid" 2>/dev/null
}

echo "bare Qt window (16 ms timer):"
"$bare" & bp=$!; pids+=($bp); sleep 2; sample "$bp" "timer"
find_window "$bp" '^bare$'
xdotool windowactivate --sync "$win" 2>/dev/null
sample "$bp" "timer, keys" keys; kill "$bp"; wait "$bp" 2>/dev/null
for round in $(seq "$rounds"); do
  [ "$rounds" -gt 1 ] && echo "round $round"
  [ -n "$old" ] && game "velorix before" "$old" --record "$tmp/before.vxs"
  game "velorix" "$new" --record "$tmp/run.vxs"
done

# Drift: two key presses $drift s apart in a race, game time against wall time.
"$new" --record "$tmp/drift.vxs" 2>/dev/null & pid=$!; pids+=($pid)
find_window "$pid" '^Velorix$'
sleep 4.5; click BitBtn33; sleep 8; click BitBtn15; click RadioButton2; click BitBtn17
xdotool windowactivate --sync "$win" 2>/dev/null
xdotool key F12; w0=$(date +%s%N)
sleep "$drift"
xdotool key F11; w1=$(date +%s%N)
sleep 0.5; kill "$pid"; wait "$pid" 2>/dev/null
awk -v wall=$(((w1 - w0) / 1000000)) '
  /^key F12$/ { on = 1; next } /^key F11$/ { on = 0 }
  on && /^(wait|stall) / { game += $2; if ($1 == "stall") stalls += $2 }
  END { printf "game clock over %d ms of wall time: %d ms (error %+d ms, %d ms of it in real stalls)\n", wall, game, game - wall, stalls }' "$tmp/drift.vxs"
