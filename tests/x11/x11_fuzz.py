#!/usr/bin/env python3
"""Random play in a real X server, each session recorded and checked headless.

Starts Xvfb and openbox (as x11_test.py does) and plays several sessions of
the windowed game with `--record`: random clicks and drags anywhere on the
screen (title bars and the desktop included), random keys (Pause, P, Tab, Escape,
Return, the drive keys, Alt+F4 ...), typed text and clicks on the game's
own buttons, with short and long pauses between them. A session ends when
its time is up (Alt+F4, or a kill -9 now and then: a crash), or earlier when
the game ends by itself or by Alt+F4. Every recording must then run headless
(`velorix --headless --script REC`) with status 0.

A recording checks itself along the way (the recorder's expect lines), so a
headless run that parts from the window stops within a second of game time
of where it did; a failure names that line and the last check that held,
and keeps the recording in the working folder as
x11-fuzz-failure-SEED-SESSION.vxs.

    x11_fuzz.py VELORIX [--seed N] [--seconds S] [--sessions K]

S is the time of random play in all (default 130 s), shared by K sessions
(default 4); a session the game ends early leaves its time to more. Exit status: 0 passed, 1 failed, 77 skipped (no X server).
"""
import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import x11_test as x  # noqa: E402  (the X session and process handling)

KEYS = ["Pause", "p", "P", "Tab", "shift+Tab", "Escape", "Return", "space", "BackSpace", "Insert", "ctrl+Insert",
        "Delete", "Right", "Left", "ctrl+Right", "Up", "Down", "Home", "End", "F5", "a", "1", "alt+F4"]
WORDS = ["abc", "Qez Tyci+Jeq = Yrrusn", "P", "p p", "hello world", "Track 7", "x\ty", "12345", "  "]
# The game's buttons, boxes and bars, clicked at their centres now and then
# so that play gets past the menu (into the options, the codes, a race).
TARGETS = ["BitBtn33", "BitBtn15", "BitBtn11", "BitBtn13", "BitBtn17", "BitBtn28", "BitBtn20", "BitBtn21",
           "RadioButton1", "RadioButton2", "RadioButton3", "CheckBox1", "CheckBox2", "CheckBox4", "CheckBox5",
           "CheckBox6", "Button1", "Edit1", "Edit2", "Memo1", "bi", "TrackBar1", "ScrollBar1"]


def xdo(env, *args):
    try:
        return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True, timeout=10).stdout
    except subprocess.TimeoutExpired:  # a busy server: the action is lost, play goes on
        return ""


def main_window(env, pid):
    ids = xdo(env, "search", "--onlyvisible", "--pid", str(pid), "--name", "^Velorix$").split()
    return ids[-1] if ids else None


def play_session(ctx, rng, index, seconds):
    """One recorded session of random input: the recording's path, the inputs, how it ended, its seconds."""
    env, layout = ctx["env"], ctx["layout"]
    rec = os.path.join(ctx["tmp"], f"session-{index}.vxs")
    log = open(os.path.join(ctx["tmp"], f"game-{index}.log"), "w")
    proc = subprocess.Popen([ctx["velorix"], "--record", rec, "--seed", str(rng.randrange(1 << 32))],
                            cwd=ctx["game_dir"], env=env, stdout=log, stderr=log)
    x.started(proc)
    deadline = time.time() + 15
    while not main_window(env, proc.pid) and time.time() < deadline:
        time.sleep(0.05)
    actions, began = 0, time.time()
    end = began + seconds
    how = "time up"
    while time.time() < end and proc.poll() is None:
        r = rng.random()
        if r < 0.40:  # anywhere on the screen
            xdo(env, "mousemove", str(rng.randrange(x.SCREEN_W)), str(rng.randrange(x.SCREEN_H)), "click",
                "--repeat", str(rng.choice([1, 1, 1, 2])), "1")
        elif r < 0.45:  # a drag: pressed at one place, released at another
            xdo(env, "mousemove", str(rng.randrange(x.SCREEN_W)), str(rng.randrange(x.SCREEN_H)), "mousedown", "1",
                "mousemove_relative", "--", str(rng.randint(-200, 200)), str(rng.randint(-60, 60)), "mouseup", "1")
        elif r < 0.55:  # one of the game's controls, where the main window shows it now
            win = main_window(env, proc.pid)
            geometry = xdo(env, "getwindowgeometry", "--shell", win) if win else ""
            vals = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
            name = rng.choice(TARGETS)
            if "X" in vals and name in layout.rects:
                cx, cy, w, h = layout.rect(name)
                xdo(env, "mousemove", str(int(vals["X"]) + cx + w // 2), str(int(vals["Y"]) + x.MENU_BAR + cy + h // 2),
                    "click", "1")
        elif r < 0.85:
            key = rng.choice(KEYS)
            if key == "alt+F4" and rng.random() < 0.7:
                key = "Escape"  # a session mostly runs its time
            xdo(env, "key", "--delay", "30", *([key] * rng.choice([1, 1, 1, 3, 10])))
        elif r < 0.93:
            xdo(env, "type", "--delay", "20", rng.choice(WORDS))
        else:  # bring the main window back (it may be minimised or behind)
            win = main_window(env, proc.pid)
            if win:
                xdo(env, "windowactivate", win)
        actions += 1
        time.sleep(rng.choice([0.0, 0.02, 0.05, 0.1, 0.2, 0.4, 0.8]))
    playing = time.time() - began
    if proc.poll() is not None:
        how = "the game ended"
    elif rng.random() < 0.2:
        how = "killed"
        proc.kill()
    else:
        how = "closed"
        win = main_window(env, proc.pid)
        if win:
            xdo(env, "windowactivate", "--sync", win)
            xdo(env, "key", "--window", win, "alt+F4")
            xdo(env, "key", "alt+F4")
    try:
        proc.wait(15)
    except subprocess.TimeoutExpired:
        how += ", then killed (it did not end)"
        proc.kill()
        proc.wait()
    log.close()
    said = open(log.name, errors="replace").read().strip()
    if said:  # what the game said (a message box's text goes there too)
        how += "; it said: " + said[-600:].replace("\n", " | ")
    return rec, actions, how, playing


def last_check_before(lines, number):
    """The line number of the last expect line before line `number`."""
    for n in range(number - 1, 0, -1):
        if lines[n - 1].startswith("expect "):
            return n
    return 0


def check(ctx, rec, seed, index):
    """Runs the recording headless; None when it reproduces, else what went wrong."""
    p = subprocess.run([ctx["velorix"], "--headless", "--script", rec], cwd=ctx["tmp"], capture_output=True,
                       text=True, timeout=300)
    if p.returncode == 0:
        return None
    keep = os.path.join(os.getcwd(), f"x11-fuzz-failure-{seed}-{index}.vxs")
    shutil.copyfile(rec, keep)
    lines = open(rec, errors="replace").read().splitlines()
    where = ""
    for word in p.stderr.split():
        if word.startswith("line") or not word.rstrip(":").isdigit():
            continue
        n = int(word.rstrip(":"))
        if 0 < n <= len(lines):
            held = last_check_before(lines, n)
            where = (f"; the window and the runner parted after line {held} (the last check that held) "
                     f"and by line {n}: {lines[n - 1]}")
            break
    return f"status {p.returncode}{where}\n{p.stderr.strip()[-1500:]}\nkept as {keep}"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("velorix")
    ap.add_argument("--seed", type=int, default=None)
    ap.add_argument("--seconds", type=float, default=130)
    ap.add_argument("--sessions", type=int, default=4)
    args = ap.parse_args()
    seed = args.seed if args.seed is not None else int(time.time())
    rng = random.Random(seed)
    velorix = os.path.abspath(args.velorix)
    for tool in ("openbox", "xdotool", "xprop"):
        if not shutil.which(tool):
            print(f"FAIL: {tool} is missing (make deps installs it)")
            return 1
    tmp = tempfile.mkdtemp(prefix="velorix-x11-fuzz-")
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    print(f"seed {seed}: {args.sessions} sessions, {args.seconds:.0f} s of random play")
    failures, played, i = [], 0.0, 0
    try:
        with x.XSession(tmp) as session:
            env = dict(session.env)
            # The player's folders (kept runs, settings) lie in the test's own.
            for var in ("XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "TMPDIR"):
                env[var] = os.path.join(tmp, var.lower())
                os.makedirs(env[var], exist_ok=True)
            ctx = {"velorix": velorix, "game_dir": os.path.dirname(velorix), "tmp": tmp, "env": env,
                   "layout": x.Layout(velorix, os.path.dirname(velorix))}
            # A session the game ends early leaves its time to more sessions.
            i = 0
            while played < args.seconds - 1 and i < 4 * args.sessions:
                rec, actions, how, playing = play_session(ctx, rng, i,
                                                          min(args.seconds / args.sessions, args.seconds - played))
                played += playing
                if os.path.exists(rec):
                    lines = sum(1 for _ in open(rec, errors="replace"))
                    problem = check(ctx, rec, seed, i)
                else:
                    lines, problem = 0, f"the game wrote no recording ({how})"
                print(f"session {i}: {actions} random inputs in {playing:.0f} s, {how}, {lines} lines: "
                      f"{'reproduced' if not problem else 'DID NOT REPRODUCE'}", flush=True)
                if problem:
                    failures.append(f"session {i} (seed {seed}): {problem}")
                i += 1
    except x.Failure as e:
        print(f"FAIL: {e}")
        return 1
    finally:
        x.end_all()
        if os.environ.get("VX_X11_KEEP"):  # a developer looking at every recording
            print("kept", tmp)
        else:
            shutil.rmtree(tmp, ignore_errors=True)
    print(f"{i - len(failures)} of {i} sessions reproduced ({played:.0f} s of play)")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
