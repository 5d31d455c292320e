#!/usr/bin/env python3
"""The game in a real Wayland compositor: weston's headless backend.

Starts its own weston (a private runtime folder and socket; with --xwayland
for the xwayland case), plays the game there and ends everything it started,
also on failure. Native Wayland offers no way to send input from outside, so
the game plays recordings itself (--replay): the same model calls a player's
clicks and keys make.

    wayland_test.py CASE VELORIX     CASE: race, xwayland, options

race      natively: a recorded race plays to its end, the game closes with
          status 0 and says the recording was reproduced
xwayland  the same through XWayland, which the game picks by itself when an
          X server answers (QT_QPA_PLATFORM unset); --platform wayland there
          opens no X window
options   natively: every frame and window state of the options screen, the
          game still running afterwards, and a screenshot (weston's
          screenshooter) showing the menu where the headless frame does

Exit status: 0 passed, 1 failed, 77 skipped (no compositor starts here).
"""
import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Failures, checks and the processes a case started: as in the X11 tests.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "x11"))
import x11_test  # noqa: E402
from x11_test import Failure, check, end  # noqa: E402

SKIP = 77
SCREEN_W, SCREEN_H = 1280, 1024
PANEL = 32     # weston's desktop shell keeps its panel at the top
MENU_BAR = 20  # the main window's menu line above the client area
ROUTE = "training_normal.vxs"  # tests/race/routes: a race to "Winner!"


class Skip(Exception):
    pass


def run(cmd, env=None, **kw):
    return x11_test.run(cmd, env, timeout=120, **kw)


class Weston:
    """weston --backend=headless-backend.so on a socket of its own."""

    def __init__(self, tmp, xwayland=False):
        self.tmp, self.xwayland = tmp, xwayland
        self.runtime = os.path.join(tmp, "runtime")
        os.makedirs(self.runtime, mode=0o700)
        self.socket = f"velorix-test-{os.getpid()}"
        self.log = os.path.join(tmp, "weston.log")
        self.display = None

    def __enter__(self):
        if not shutil.which("weston"):
            raise Skip("weston is not installed (make deps installs it)")
        if self.xwayland:
            if not shutil.which("Xwayland"):
                raise Skip("Xwayland is not installed (make deps installs it)")
            # weston's XWayland binds its X socket there, as an X server does,
            # and fails without the folder.
            try:
                os.makedirs("/tmp/.X11-unix", exist_ok=True)
                if os.stat("/tmp/.X11-unix").st_uid == os.getuid():
                    os.chmod("/tmp/.X11-unix", 0o1777)
            except OSError as e:
                raise Skip(f"no /tmp/.X11-unix for XWayland: {e}")
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET")}
        env["XDG_RUNTIME_DIR"] = self.runtime
        # --use-pixman: the default headless renderer keeps no pixels, so the
        # screenshooter (exposed by --debug) would have nothing to read.
        cmd = ["weston", "--backend=headless-backend.so", "--use-pixman", f"--socket={self.socket}",
               f"--width={SCREEN_W}", f"--height={SCREEN_H}", "--idle-time=0", "--debug", f"--log={self.log}"]
        if self.xwayland:
            cmd.append("--xwayland")
        self.proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        x11_test.started(self.proc)
        deadline = time.time() + 30
        while time.time() < deadline:
            if self.proc.poll() is not None:
                break
            ready = os.path.exists(os.path.join(self.runtime, self.socket))
            if ready and self.xwayland:
                m = re.search(r"xserver listening on display (:\d+)", self.read_log())
                ready = bool(m)
                if m:
                    self.display = m[1]
            if ready:
                return self
            time.sleep(0.1)
        tail = self.read_log()[-1500:]
        end(self.proc)
        raise Skip(f"weston did not start here:\n{tail}")

    def read_log(self):
        try:
            with open(self.log, errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def __exit__(self, *exc):
        end(self.proc)
        return False

    def env(self, tmp):
        """The environment of a program in this session."""
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "WAYLAND_SOCKET")}
        env.update({"XDG_RUNTIME_DIR": self.runtime, "WAYLAND_DISPLAY": self.socket,
                    "XDG_CONFIG_HOME": os.path.join(tmp, "config"), "XDG_DATA_HOME": os.path.join(tmp, "data"),
                    "XDG_CACHE_HOME": os.path.join(tmp, "cache")})
        if self.display:
            env["DISPLAY"] = self.display
        return env

    def screenshot(self, path):
        """The whole output, by weston's screenshooter."""
        shots = os.path.join(self.tmp, "shots")
        os.makedirs(shots, exist_ok=True)
        r = run(["weston-screenshooter"], env=self.env(self.tmp), cwd=shots)
        found = glob.glob(os.path.join(shots, "*.png"))
        check(r.returncode == 0 and len(found) == 1, f"weston-screenshooter failed ({r.returncode}): {r.stderr}")
        shutil.move(found[0], path)
        return path


class Game:
    """The windowed game playing a recording in a session."""

    def __init__(self, session, ctx, script, name, args=(), env=None):
        self.path = os.path.join(ctx["tmp"], name + ".vxs")
        with open(self.path, "w") as f:
            f.write(script)
        self.err = os.path.join(ctx["tmp"], name + ".err")
        self.proc = subprocess.Popen([ctx["velorix"], "--replay", self.path, *args], cwd=ctx["game_dir"],
                                     env=dict(session.env(ctx["tmp"]), **(env or {})), stdout=subprocess.DEVNULL,
                                     stderr=open(self.err, "w"))
        x11_test.started(self.proc)
        self.started = time.time()

    def stderr(self):
        with open(self.err, errors="replace") as f:
            return f.read()

    def wait(self, seconds, what):
        try:
            return self.proc.wait(seconds)
        except subprocess.TimeoutExpired:
            raise Failure(f"{what}: the game did not end within {seconds} s\n{self.stderr()[-1500:]}")


def route(ctx):
    """The route as a recording: its seed first, and no print lines (a
    replay plays only what a recording can hold)."""
    with open(os.path.join(ctx["src"], "tests", "race", "routes", ROUTE)) as f:
        return "seed 1\n" + "".join(line for line in f if not line.startswith("print "))


def script_ms(script):
    return sum(int(m) for m in re.findall(r"^wait (\d+)", script, re.M))


def play_race(session, ctx, name):
    """Plays the route to its end and closes the window: status 0, reproduced."""
    script = route(ctx) + "wait 1000\nclose\n"
    g = Game(session, ctx, script, name)
    status = g.wait(script_ms(script) / 1000 + 60, name)
    err = g.stderr()
    check(status == 0, f"{name}: the game ended with status {status}:\n{err[-1500:]}")
    check("the replay reproduced the recording" in err, f"{name}: not reproduced:\n{err[-1500:]}")
    check("Protocol error" not in err and "fatal error" not in err, f"{name}: {err[-1500:]}")
    return g


def case_race(ctx):
    with Weston(ctx["tmp"]) as w:
        play_race(w, ctx, "native")


def x_window(g, env, seconds):
    """The game's main window among XWayland's windows, looked for a while."""
    deadline = time.time() + seconds
    while time.time() < deadline and g.proc.poll() is None:
        found = run(["xdotool", "search", "--pid", str(g.proc.pid), "--name", "^Velorix$"], env).stdout.strip()
        if found:
            return found
        time.sleep(0.2)
    return ""


def case_xwayland(ctx):
    with Weston(ctx["tmp"], xwayland=True) as w:
        env = w.env(ctx["tmp"])
        # Asked for Wayland, the game opens no X window, and plays there.
        g = Game(w, ctx, "seed 1\nwait 6000\nclose\n", "asked", ["--platform", "wayland"])
        check(not x_window(g, env, 5), "--platform wayland opened an X window")
        status = g.wait(60, "asked")
        check(status == 0, f"--platform wayland: the game ended with status {status}:\n{g.stderr()[-1500:]}")

        script = route(ctx) + "wait 1000\nclose\n"
        g = Game(w, ctx, script, "xwayland")
        # The game chose X11 by itself: its window is an X window of XWayland.
        check(x_window(g, env, 20), f"the game's window is no X window under XWayland:\n{g.stderr()[-1500:]}")
        status = g.wait(script_ms(script) / 1000 + 60, "xwayland")
        err = g.stderr()
        check(status == 0, f"xwayland: the game ended with status {status}:\n{err[-1500:]}")
        check("the replay reproduced the recording" in err, f"xwayland: not reproduced:\n{err[-1500:]}")


FRAMES = {"bs Single": "CheckBox6", "Simple A 01": "CheckBox4", "bs None": "CheckBox5"}
STATES = {"ws Normal": "RadioButton5", "ws Maximized": "RadioButton6", "ws Minimized": "RadioButton4"}


def options_script():
    """Skips the intro, then chooses every frame and state with "OK", 2.5 s
    apart (a minimised window is restored by the player), and ends frameless
    and maximised on the menu."""
    lines = ["seed 1", "wait 4000", "click BitBtn33"]
    checked = "CheckBox5"
    steps = [(f, s) for f in FRAMES for s in STATES] + [("bs None", "ws Maximized")]
    for frame, state in steps:
        lines.append("click BitBtn13")  # "Option:"
        if FRAMES[frame] != checked:
            lines.append(f"click {FRAMES[frame]}")
            checked = FRAMES[frame]
        lines += [f"click {STATES[state]}", "click Button1", "wait 2500"]  # "OK"
        if state == "ws Minimized":
            # The player brings it back (from a task bar, as a recording
            # writes it): the game must show it again.
            lines += ["windowstate Form1 wsNormal", "wait 2500"]
    lines += ["expect Form1.BorderStyle == bsNone", "expect Form1.WindowState == wsMaximized",
              "expect menu.Visible == true"]
    return "\n".join(lines) + "\n"


def layout(ctx):
    out = run([ctx["velorix"], "--headless", "--script", "-"], input="dump\n", cwd=ctx["game_dir"]).stdout
    rects = {}
    for line in out.splitlines():
        m = re.match(r"(\S+) \S+ parent=(\S+) Left=(-?\d+) Top=(-?\d+) Width=(\d+) Height=(\d+)", line)
        if m:
            rects[m[1]] = (m[2], int(m[3]), int(m[4]), int(m[5]), int(m[6]))
    return rects


def case_options(ctx):
    script = options_script()
    with Weston(ctx["tmp"]) as w:
        # The client's side of the protocol goes to standard error.
        g = Game(w, ctx, script, "options", env={"WAYLAND_DEBUG": "client"})
        time.sleep(script_ms(script) / 1000 + 4)
        err = g.stderr()
        # Each window asks for its state when it is shown (Qt asks twice) and
        # never again: a game asking the compositor for more would repeat it.
        # (An id is used again once its window is destroyed.)
        asks, most = {}, 0
        for toplevel, request in re.findall(r"-> (xdg_toplevel@\d+)\.(\w+)\(", err):
            if request == "destroy":
                asks.pop(toplevel, None)
            elif request in ("set_maximized", "unset_maximized", "set_minimized"):
                asks[toplevel] = asks.get(toplevel, 0) + 1
                most = max(most, asks[toplevel])
        check(most > 0, "no window state was asked for (no protocol log)")
        check(most <= 3, f"a window asked for its state {most} times")
        check(g.proc.poll() is None, f"the game ended during the options (status {g.proc.poll()}):\n{err[-1500:]}")
        check("did not reproduce" not in err, f"an expectation failed:\n{err[-1500:]}")
        shot = w.screenshot(os.path.join(ctx["tmp"], "weston.png"))
        check(g.proc.poll() is None, "the game ended while the screenshot was taken")
        end(g.proc)

    # The menu, frameless and maximised below weston's panel, against the
    # headless frame of the same script.
    parent, x, y, width, height = layout(ctx)["menu"]
    check(parent == "Form1", f"the menu lies in {parent}")
    width, height = min(width, 1024 - x), min(height, 748 - y)
    full = os.path.join(ctx["tmp"], "headless.png")
    with open(os.path.join(ctx["tmp"], "headless.vxs"), "w") as f:
        f.write(script + f"screenshot {full}\n")
    r = run([ctx["velorix"], "--headless", "--seed", "1", "--script", f.name], cwd=ctx["game_dir"])
    check(r.returncode == 0, f"the headless run of the options failed: {r.stderr}")
    crop = f"{width}x{height}+{x}+{y}"
    want = os.path.join(ctx["tmp"], "menu-headless.png")
    run(["convert", full, "-crop", crop, "+repage", want])
    got = os.path.join(ctx["tmp"], "menu-weston.png")
    run(["convert", shot, "-crop", f"{width}x{height}+{x}+{y + PANEL + MENU_BAR}", "+repage", got])
    r = run(["compare", "-metric", "AE", got, want, "null:"])
    try:
        differing = int(float(r.stderr.split()[0]))
    except (ValueError, IndexError):
        raise Failure(f"cannot compare the screenshots: {r.stderr}")
    check(differing == 0, f"{differing} pixels of the menu differ between weston and the headless frame")


CASES = {"race": case_race, "xwayland": case_xwayland, "options": case_options}


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in CASES:
        print(__doc__)
        return 2
    velorix = os.path.abspath(sys.argv[2])
    for tool in ("xdotool", "convert", "compare", "weston-screenshooter"):
        if not shutil.which(tool):
            print(f"FAIL: {tool} is missing (make deps installs it)")
            return 1
    tmp = tempfile.mkdtemp(prefix="velorix-wayland-")
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))  # runs the `finally` below
    src = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    try:
        ctx = {"velorix": velorix, "game_dir": os.path.dirname(velorix), "tmp": tmp, "src": src}
        started = time.time()
        CASES[sys.argv[1]](ctx)
        print(f"PASS: {sys.argv[1]} ({time.time() - started:.1f} s)")
        return 0
    except Skip as e:
        print(f"SKIP: {e}")
        return SKIP
    except Failure as e:
        print(f"FAIL: {sys.argv[1]}: {e}")
        return 1
    finally:
        x11_test.end_all()
        if os.environ.get("VX_WAYLAND_KEEP"):  # a developer looking at the screenshots
            print("kept", tmp)
        else:
            shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
