#!/usr/bin/env bash
# A session played in a real X server (Xvfb + openbox) with real key presses
# and clicks from xdotool, while another process keeps a core busy: the
# first run is killed (kill -9) mid-race, the game is started again and
# played to the end. Each recording, run headless, must reproduce its
# session exactly (status 0; the second one checks its final state).
# Usage: x11_session_test.sh VELORIX  (run in the game folder)
set -u
velorix=$1
skip() { echo "SKIPPED: $*"; exit 77; }
for tool in Xvfb openbox xdotool; do
  command -v $tool >/dev/null || skip "$tool is not installed"
done

tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || skip "no X server could be started"
export DISPLAY=":$(head -1 "$tmp/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
# The player's folders, and a core kept busy all along.
export XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" XDG_CACHE_HOME="$tmp/cache"
# The game killed below leaves its runtime folder here, removed at the end.
export TMPDIR="$tmp"
(while :; do :; done) &
pids+=($!)
fail() {
  echo "FAILED: $*"
  [ -n "${game:-}" ] && ! kill -0 "$game" 2>/dev/null && echo "(the game is no longer running)"
  [ -s "$tmp/stderr" ] && { echo "the game's stderr:"; tail -20 "$tmp/stderr"; }
  exit 1
}
say() { echo "$(date +%T) $*"; }
# No xdotool call may hang the test (an activation the window manager never
# confirms, a busy server).
xdo() { timeout 10 xdotool "$@" 2>/dev/null; }
focus() { xdo windowactivate "$win"; sleep 0.2; }

# Where the controls lie in the form (from the layout, via a headless dump).
printf 'screen 1280 1024\nwait 12000\ndump\n' | "$velorix" --headless --seed 1 --script - >"$tmp/dump" || fail "headless dump"
centre() {
  awk -v want="$1" '
    { name=$1; sub("parent=", "", $3); parent[name]=$3
      for (i=4; i<=NF; i++) { split($i, kv, "="); if (kv[1]=="Left") l[name]=kv[2]; if (kv[1]=="Top") t[name]=kv[2];
                              if (kv[1]=="Width") w[name]=kv[2]; if (kv[1]=="Height") h[name]=kv[2] } }
    END { x=int(w[want]/2); y=int(h[want]/2)
          for (n=want; n!="Form1"; n=parent[n]) { x+=l[n]; y+=t[n] }
          print x, y }' "$tmp/dump"
}

win=""
find_window() {  # the game's main window as shown now; false when there is none
  win=$(xdo search --onlyvisible --pid "$game" --name '^Velorix$' | tail -1)
  [ -n "$win" ]
}
start_game() {  # start_game RECORDING
  "$velorix" --record "$1" 2>>"$tmp/stderr" &
  game=$!
  pids+=($game)
  win=""
  for _ in $(seq 100); do
    find_window && break
    sleep 0.1
  done
  [ -n "$win" ] || fail "the game window did not open"
}
click() {  # click CONTROL
  local xy origin
  xy=$(centre "$1")
  # A busy server may not answer at once, and the window the game first
  # showed may have been made anew since (a change of its frame gives it a
  # new X window): ask again, for the window too, before giving up.
  local geometry=""
  for _ in 1 2 3 4 5; do
    geometry=$(xdo getwindowgeometry --shell "$win") && [ -n "$geometry" ] && break
    sleep 0.5
    find_window
  done
  [ -n "$geometry" ] || fail "the window's place on the screen is unknown"
  eval "$geometry"
  focus
  xdo mousemove $((X + ${xy% *})) $((Y + 20 + ${xy#* })) click 1
  sleep 0.3
}
keys() {  # keys N KEY: N presses, 80 ms apart
  focus
  xdo key --delay 80 $(for _ in $(seq "$1"); do echo "$2"; done)
}
race() {  # from the intro to a training race on Normal
  sleep 4.5
  click BitBtn33     # Skip Intro
  sleep 8
  click BitBtn15     # Training
  click RadioButton2 # Normal
  click BitBtn17     # Start
}
check() {  # check RECORDING: its headless run reproduces the session
  "$velorix" --headless --script "$1" >"$tmp/out" 2>"$tmp/err"
  local status=$?
  [ $status -eq 0 ] || { cat "$tmp/err"; fail "$1 did not reproduce (status $status)"; }
}

# The first session: driving, then the game is killed.
say "first session"
start_game "$tmp/crashed.vxs"
race
keys 40 Insert
keys 10 ctrl+Insert
sleep 5
kill -9 "$game"
wait "$game" 2>/dev/null
grep -q '^click BitBtn15' "$tmp/crashed.vxs" || fail "the crashed recording lacks the clicks"
grep -q '^key Insert' "$tmp/crashed.vxs" || fail "the crashed recording lacks the keys"
say "killed; its recording runs headless"
check "$tmp/crashed.vxs"
say "second session"

# The restart, played to the end and closed.
start_game "$tmp/session.vxs"
race
keys 40 Insert
keys 10 ctrl+Insert
keys 10 Delete
keys 40 Insert
sleep 4
keys 30 Insert
sleep 3
focus
xdo key alt+F4
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the game did not end when its window was closed"
say "closed; its recording runs headless"
grep -q '^expect v1.Left' "$tmp/session.vxs" || fail "the recording lacks the final state"
[ "$(tail -1 "$tmp/session.vxs")" = close ] || fail "the recording does not end with the close"
check "$tmp/session.vxs"
grep -q '^expect STR.Visible == false$' "$tmp/session.vxs" || fail "the race never started (the clicks missed)"
grep -q '^expect PowerCount == 0$' "$tmp/session.vxs" && fail "the car never drove (the keys did not reach the game)"
echo "both recordings reproduced: $(grep -c . "$tmp/crashed.vxs") and $(grep -c . "$tmp/session.vxs") lines"
exit 0
