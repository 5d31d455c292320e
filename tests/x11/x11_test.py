#!/usr/bin/env python3
"""The game in a real X server with a real window manager and real key presses.

Starts its own Xvfb (on a free display number) and openbox, plays the game
with xdotool, reads the window back with xwininfo and xprop, and compares
screenshots (ImageMagick) with the headless renderer's frame of the same
moment. Every process and temporary file it makes is removed, also on failure.

    x11_test.py CASE VELORIX     CASE: switch, drive, pause, options, zoom, exit, small

Exit status: 0 passed, 1 failed, 77 skipped (no X server can be started here).
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor

SKIP = 77
SCREEN_W, SCREEN_H = 1280, 1024
MENU_BAR = 20  # the main window's menu line above the client area
SWITCH_S = 4.0  # the intro turns the window maximised and frameless
SETTLE_S = 2.5  # time a window manager gets to answer a change


class Failure(Exception):
    pass


def check(cond, what):
    if not cond:
        raise Failure(what)


def run(cmd, env=None, timeout=60, **kw):
    return subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=timeout, **kw)


class XSession:
    """Xvfb on a free display and openbox on it."""

    def __init__(self, tmp, size=(SCREEN_W, SCREEN_H)):
        self.tmp = tmp
        self.size = size
        self.procs = []
        self.env = None

    def __enter__(self):
        if not shutil.which("Xvfb"):
            print("SKIP: Xvfb is not installed, so no X server can be started")
            sys.exit(SKIP)
        # `with` calls __exit__ only once __enter__ has returned: a start that
        # fails half-way ends here what it has started.
        try:
            return self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise

    def spawn(self, cmd, **kw):
        p = subprocess.Popen(cmd, **kw)
        self.procs.append(p)
        started(p)
        return p

    def _start(self):
        read_fd, write_fd = os.pipe()
        try:
            self.spawn(
                ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{self.size[0]}x{self.size[1]}x24", "-nolisten", "tcp"],
                pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        finally:
            os.close(write_fd)
        number = b""
        with os.fdopen(read_fd, "rb") as r:
            number = r.readline().strip()
        if not number:
            print("SKIP: Xvfb did not start, so no X server can be started here")
            sys.exit(SKIP)
        self.env = dict(os.environ)
        self.env.update({
            "DISPLAY": ":" + number.decode(),
            "QT_QPA_PLATFORM": "xcb",
            # The game reads no player settings here, and writes none.
            "XDG_CONFIG_HOME": os.path.join(self.tmp, "config"),
            "XDG_DATA_HOME": os.path.join(self.tmp, "data"),
            # A game that had to be killed leaves its runtime folder here, not
            # in the machine's temporary folder.
            "TMPDIR": self.tmp,
        })
        self.env.pop("QT_SCALE_FACTOR", None)
        def start_wm():
            return self.spawn(["openbox", "--sm-disable"], env=self.env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        wm, starts = start_wm(), 1
        # A loaded machine (CI builds beside the tests) can make openbox slow
        # to take the screen, or make it give up: wait long, and start it again.
        deadline = time.time() + 40
        while time.time() < deadline and not _stopping.is_set():  # openbox is up once it owns the screen
            if "_NET_SUPPORTING_WM_CHECK(WINDOW)" in run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], self.env).stdout:
                return self
            if wm.poll() is not None and starts < 3:
                wm, starts = start_wm(), starts + 1
            time.sleep(0.1)
        raise Failure("openbox did not start")

    def __exit__(self, *exc):
        for p in reversed(self.procs):
            end(p)
        return False


# Every server, window manager and game this test starts, so that a failure
# or a stop (ctest's timeout sends SIGTERM) anywhere still ends them all.
_running = []
_running_lock = threading.Lock()
_stopping = threading.Event()


def started(p):
    with _running_lock:
        _running.append(p)
    if _stopping.is_set():  # a session still starting while the test ends
        end(p)
        raise Failure("stopped")


def end(p):
    if p.poll() is None:
        p.terminate()
        try:
            p.wait(5)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()


def end_all():
    _stopping.set()
    with _running_lock:
        procs = list(reversed(_running))
    for p in procs:
        end(p)


class Layout:
    """Where each control lies in the main window's client area (from the headless dump)."""

    def __init__(self, velorix, game_dir):
        out = run([velorix, "--headless", "--script", "-"], input="dump\n", cwd=game_dir).stdout
        self.rects = {}
        for line in out.splitlines():
            m = re.match(r"(\S+) \S+ parent=(\S+) Left=(-?\d+) Top=(-?\d+) Width=(\d+) Height=(\d+)", line)
            if m:
                self.rects[m[1]] = (m[2], int(m[3]), int(m[4]), int(m[5]), int(m[6]))

    def rect(self, name):
        parent, x, y, w, h = self.rects[name]
        while parent in self.rects and parent != "Form1":
            parent, px, py, _, _ = self.rects[parent]
            x, y = x + px, y + py
        return x, y, w, h


class Game:
    """One run of the windowed game."""

    def __init__(self, session, velorix, game_dir, layout, args=(), zoom=1):
        self.s, self.layout, self.zoom = session, layout, zoom
        self.log = open(os.path.join(session.tmp, "game.log"), "a")
        self.proc = subprocess.Popen([velorix, "--seed", "1", *args], cwd=game_dir, env=session.env,
                                     stdout=self.log, stderr=self.log)
        started(self.proc)
        self.started = time.time()
        deadline = time.time() + 15
        while not self.find_window() and time.time() < deadline:
            time.sleep(0.05)
        if not self.find_window():
            self.close()  # the caller's `finally` has no game to close yet
            raise Failure("the main window did not appear")

    def find_window(self):
        """The main window's X id (a new frame gets a new one)."""
        ids = run(["xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid), "--name", "^Velorix$"],
                  self.s.env).stdout.split()
        return ids[-1] if ids else None

    def iconic_window(self):
        """The main window while minimised: not visible, but in the window manager's hands."""
        ids = run(["xdotool", "search", "--pid", str(self.proc.pid), "--name", "^Velorix$"], self.s.env).stdout.split()
        for i in reversed(ids):
            if "Iconic" in run(["xprop", "-id", i, "WM_STATE"], self.s.env).stdout:
                return i
        return None

    @property
    def win(self):
        w = self.find_window() or self.iconic_window()
        if not w:  # maybe between two native windows: look once more
            time.sleep(0.5)
            w = self.find_window() or self.iconic_window()
        check(w, f"the main window is neither shown nor minimised ({time.time() - self.started:.1f} s after start)")
        return w

    def close(self):
        # SIGTERM ends the game as closing its window does (its runtime
        # folder goes); only a game that does not end is killed.
        end(self.proc)
        self.log.close()

    def at(self, seconds):
        """Sleeps until `seconds` after the start."""
        time.sleep(max(0.0, self.started + seconds - time.time()))

    def window(self):
        info = run(["xwininfo", "-id", self.win], self.s.env).stdout
        def num(key):
            m = re.search(key + r":\s+(-?\d+)", info)
            check(m, f"xwininfo does not know the window: {info}")
            return int(m[1])
        props = run(["xprop", "-id", self.win, "_NET_WM_STATE", "_NET_FRAME_EXTENTS", "WM_STATE"], self.s.env).stdout
        extents = re.search(r"_NET_FRAME_EXTENTS\(CARDINAL\) = ([\d, ]+)", props)
        return {
            "x": num("Absolute upper-left X"), "y": num("Absolute upper-left Y"),
            "w": num("Width"), "h": num("Height"),
            "maximized": "_NET_WM_STATE_MAXIMIZED_VERT" in props and "_NET_WM_STATE_MAXIMIZED_HORZ" in props,
            "hidden": "_NET_WM_STATE_HIDDEN" in props or "Iconic" in props,
            "frame": sum(int(v) for v in extents[1].split(",")) if extents else 0,
        }

    def expect_window(self, want, what):
        w = self.window()
        for key, value in want.items():
            check(w[key] == value, f"{what}: {key} is {w[key]}, not {value} (window {w})")

    def client_origin(self):
        w = self.window()
        return w["x"], int(w["y"] + MENU_BAR * self.zoom)

    def click(self, name):
        x, y, w, h = self.layout.rect(name)
        ox, oy = self.client_origin()
        cx, cy = int(ox + (x + w // 2) * self.zoom), int(oy + (y + h // 2) * self.zoom)
        run(["xdotool", "mousemove", "--sync", str(cx), str(cy), "click", "1"], self.s.env)
        time.sleep(0.3)

    def key(self, name, n=1):
        for _ in range(n):
            run(["xdotool", "key", "--window", self.win, name], self.s.env)
        time.sleep(0.3)

    def shot(self, path, rect):
        """The screen's pixels of client rectangle `rect` (game coordinates)."""
        x, y, w, h = rect
        ox, oy = self.client_origin()
        z = self.zoom
        run(["import", "-window", "root", "-crop", f"{w * z}x{h * z}+{ox + x * z}+{oy + y * z}", "+repage",
             path], self.s.env)
        return path


def headless_shot(velorix, game_dir, tmp, script, rect, name, zoom=1):
    """The headless renderer's frame after `script`, cut to `rect` (and enlarged like a zoomed window)."""
    full = os.path.join(tmp, name + "-full.png")
    path = os.path.join(tmp, name + "-headless.png")
    with open(os.path.join(tmp, name + ".vxs"), "w") as f:
        f.write(script + f"\nscreenshot {full}\n")
    r = run([velorix, "--headless", "--seed", "1", "--script", f.name], cwd=game_dir)
    check(r.returncode == 0, f"headless run failed: {r.stderr}")
    x, y, w, h = rect
    run(["convert", full, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-filter", "point", "-resize", f"{zoom * 100}%",
         path])
    return path


def differing_pixels(a, b):
    r = run(["compare", "-metric", "AE", a, b, "null:"])
    try:
        return int(float(r.stderr.split()[0]))
    except (ValueError, IndexError):
        raise Failure(f"cannot compare {a} and {b}: {r.stderr}")


def expect_same(a, b, what):
    n = differing_pixels(a, b)
    check(n == 0, f"{what}: {n} pixels differ between the window and the headless frame")


def common(rect):
    """`rect` cut to the headless frame (a 1024 x 768 screen: client 1024 x 748)."""
    x, y, w, h = rect
    return x, y, min(w, 1024 - x), min(h, 748 - y)


MAXIMIZED_FRAMELESS = {"x": 0, "y": 0, "w": SCREEN_W, "h": SCREEN_H, "maximized": True, "frame": 0}


# --- the cases ---------------------------------------------------------------

def case_switch(ctx):
    """20 starts (4 X servers side by side): after the 4 s switch the window is
    maximised and frameless, and stays so; the scene matches the headless frame."""

    def starts(k):
        tmp = tempfile.mkdtemp(dir=ctx["tmp"])
        with XSession(tmp) as s:
            for i in range(5):
                g = Game(s, ctx["velorix"], ctx["game_dir"], ctx["layout"])
                try:
                    g.at(SWITCH_S + SETTLE_S)
                    g.expect_window(MAXIMIZED_FRAMELESS, f"server {k}, start {i + 1}")
                    if i == 0:
                        rect = ctx["layout"].rect("BitBtn33")  # "Skip Intro" on the intro scene
                        shot = g.shot(os.path.join(tmp, "switch.png"), rect)
                        expect_same(shot, headless_shot(ctx["velorix"], ctx["game_dir"], tmp, "wait 5000", rect,
                                                        "switch"), "the intro")
                    g.at(SWITCH_S + SETTLE_S + 1.0)
                    g.expect_window(MAXIMIZED_FRAMELESS, f"server {k}, start {i + 1}, a second later")
                finally:
                    g.close()

    pool = ThreadPoolExecutor(4)
    try:
        for f in [pool.submit(starts, k) for k in range(4)]:
            f.result()
    except BaseException:
        end_all()  # the other sessions fail fast instead of playing on
        raise
    finally:
        pool.shutdown(wait=True)


def to_menu(g):
    g.at(SWITCH_S + SETTLE_S)
    g.click("BitBtn33")  # "Skip Intro"


def training(g):
    to_menu(g)
    g.click("BitBtn15")  # "Training"
    g.click("BitBtn17")  # "Start"


def case_drive(ctx):
    """A training run driven with Insert, then with the Right arrow: the car
    stands where the headless run puts it after the same presses."""
    with XSession(ctx["tmp"]) as s:
        g = Game(s, ctx["velorix"], ctx["game_dir"], ctx["layout"])
        try:
            training(g)
            time.sleep(4.0)  # the car falls onto the road
            presses = "wait 4000\n"
            for key, n in (("Insert", 4), ("Right", 3)):
                g.key(key, n)
                time.sleep(1.0)  # the car settles on the road
                presses += f"key {key} {n}\nwait 1000\n"
                script = "wait 4000\nclick BitBtn33\nclick BitBtn15\nclick BitBtn17\n" + presses
                out = run([ctx["velorix"], "--headless", "--seed", "1", "--script", "-"], cwd=ctx["game_dir"],
                          input=script + "print v1.Left v1.Top\n").stdout
                left, top = (int(v) for v in re.findall(r"=(-?\d+)", out))
                px, py, _, _ = ctx["layout"].rect("Panel1")
                car = (px + left - 8, py + top - 8, 49, 49)
                shot = g.shot(os.path.join(ctx["tmp"], key + ".png"), car)
                expect_same(shot, headless_shot(ctx["velorix"], ctx["game_dir"], ctx["tmp"], script, car, key),
                            f"the car after {key}")
        finally:
            g.close()


def case_pause(ctx):
    """Pause in a training run: the "Paused" notice shows and the race clock
    stands still; Pause again and the clock goes on."""
    with XSession(ctx["tmp"]) as s:
        g = Game(s, ctx["velorix"], ctx["game_dir"], ctx["layout"])
        try:
            training(g)
            clock = ctx["layout"].rect("LT")
            clock = (clock[0], clock[1], 80, clock[3])  # the label grows with its text
            g.key("Pause")
            # The notice, centred on the client area, against the headless frame's notice.
            client_w, client_h = SCREEN_W, SCREEN_H - MENU_BAR
            notice = ((client_w - 1) // 2 - 119, (client_h - 1) // 2 - 44, 240, 90)
            shot = g.shot(os.path.join(ctx["tmp"], "notice.png"), notice)
            hl_full = headless_shot(ctx["velorix"], ctx["game_dir"], ctx["tmp"],
                                    "wait 4000\nclick BitBtn33\nkey Pause", (0, 0, 1024, 748), "notice-full")
            size = run(["identify", "-format", "%w %h", hl_full]).stdout.split()
            hw, hh = int(size[0]), int(size[1])
            hl = os.path.join(ctx["tmp"], "notice-headless.png")
            run(["convert", hl_full, "-crop", f"240x90+{(hw - 1) // 2 - 119}+{(hh - 1) // 2 - 44}", "+repage", hl])
            expect_same(shot, hl, "the Paused notice")
            first = g.shot(os.path.join(ctx["tmp"], "clock1.png"), clock)
            time.sleep(2.5)
            second = g.shot(os.path.join(ctx["tmp"], "clock2.png"), clock)
            check(differing_pixels(first, second) == 0, "the race clock moved while paused")
            g.key("p")  # the P key itself; xdotool sends "P" as Shift+P
            time.sleep(2.2)
            third = g.shot(os.path.join(ctx["tmp"], "clock3.png"), clock)
            check(differing_pixels(second, third) > 0, "the race clock did not go on after the pause")
        finally:
            g.close()


def case_options(ctx):
    """Every frame and state of the options screen, chosen with "OK", ends in
    that frame and state under the window manager."""
    frames = {"bs Single": "CheckBox6", "Simple A 01": "CheckBox4", "bs None": "CheckBox5"}
    states = {"ws Normal": "RadioButton5", "ws Maximized": "RadioButton6", "ws Minimized": "RadioButton4"}
    with XSession(ctx["tmp"]) as s:
        g = Game(s, ctx["velorix"], ctx["game_dir"], ctx["layout"])
        try:
            # The normal size the game picks (poDefault): room for every control of
            # the window (the screen here has room), and the menu line above.
            kids = [r for r in ctx["layout"].rects.values() if r[0] == "Form1"]
            normal = (max(x + w for _, x, _, w, _ in kids), max(y + h for _, _, y, _, h in kids) + MENU_BAR)
            to_menu(g)
            checked = "CheckBox5"
            for frame, box in frames.items():
                for state, radio in states.items():
                    what = f"{frame}, {state}"
                    print("options:", what, flush=True)
                    g.click("BitBtn13")  # "Option:"
                    if checked != box:
                        g.click(box)
                        checked = box
                    g.click(radio)
                    g.click("Button1")  # "OK"
                    time.sleep(SETTLE_S)
                    w = g.window()
                    if state == "ws Minimized":
                        check(w["hidden"], f"{what}: the window is not minimised ({w})")
                        run(["xdotool", "windowactivate", "--sync", g.win], s.env)
                        time.sleep(SETTLE_S)
                        w = g.window()
                        check(not w["hidden"], f"{what}: the window did not come back")
                        continue
                    check((w["frame"] > 0) == (frame != "bs None"), f"{what}: frame extents {w['frame']}")
                    if state == "ws Maximized":
                        check(w["maximized"], f"{what}: not maximised ({w})")
                        if frame == "bs None":
                            g.expect_window(MAXIMIZED_FRAMELESS, what)
                    else:
                        check(not w["maximized"], f"{what}: still maximised ({w})")
                        check((w["w"], w["h"]) == normal, f"{what}: {w['w']} x {w['h']}, not {normal}")
                    check(g.proc.poll() is None, f"{what}: the game ended")
        finally:
            g.close()


def case_zoom(ctx):
    """--zoom 2 on a screen with room for it (2048 x 1536): the window fills
    the screen, and the pixel art is the headless frame enlarged twice
    without smoothing."""
    with XSession(ctx["tmp"], (2048, 1536)) as s:
        g = Game(s, ctx["velorix"], ctx["game_dir"], ctx["layout"], ["--zoom", "2"], zoom=2)
        try:
            g.at(SWITCH_S + SETTLE_S)
            g.expect_window(dict(MAXIMIZED_FRAMELESS, w=2048, h=1536), "zoomed")
            rect = (64, 240, 160, 120)  # a stretch of the intro road: no moving piece comes there
            shot = g.shot(os.path.join(ctx["tmp"], "zoom.png"), rect)
            expect_same(shot, headless_shot(ctx["velorix"], ctx["game_dir"], ctx["tmp"], "wait 5000", rect, "zoom",
                                            zoom=2), "the zoomed intro")
            g.click("BitBtn33")  # the click lands on the zoomed "Skip Intro": the menu shows
            rect = (16, 300, 200, 100)  # a plain stretch of the menu
            shot = g.shot(os.path.join(ctx["tmp"], "zoom-menu.png"), rect)
            expect_same(shot, headless_shot(ctx["velorix"], ctx["game_dir"], ctx["tmp"], "wait 4000\nclick BitBtn33",
                                            rect, "zoom-menu", zoom=2), "the menu after a zoomed click")
        finally:
            g.close()


def case_exit(ctx):
    """"Exit" on the menu ends the program with status 0."""
    with XSession(ctx["tmp"]) as s:
        g = Game(s, ctx["velorix"], ctx["game_dir"], ctx["layout"])
        try:
            to_menu(g)
            rect = common(ctx["layout"].rect("menu"))
            shot = g.shot(os.path.join(ctx["tmp"], "menu.png"), rect)
            expect_same(shot, headless_shot(ctx["velorix"], ctx["game_dir"], ctx["tmp"], "wait 4000\nclick BitBtn33",
                                            rect, "menu"), "the menu")
            g.click("be")
            try:
                status = g.proc.wait(10)
            except subprocess.TimeoutExpired:
                raise Failure("the program did not end after Exit")
            check(status == 0, f"Exit ended the program with status {status}")
        finally:
            g.close()


def case_small(ctx):
    """An 800 x 600 screen: without a zoom asked for, the game scales itself
    down to fit (and says so once), the whole menu is on the screen, looks
    like the headless frame scaled down, and a click on "Exit" ends the game.
    The session's recording reproduces headless."""
    fit = 800 / 1024
    recording = os.path.join(ctx["tmp"], "small.vxs")
    with XSession(ctx["tmp"], (800, 600)) as s:
        g = Game(s, ctx["velorix"], ctx["game_dir"], ctx["layout"], ["--record", recording], zoom=fit)
        try:
            g.at(SWITCH_S + SETTLE_S)
            g.expect_window({"x": 0, "y": 0, "w": 800, "h": 600, "maximized": True, "frame": 0}, "fitted")
            g.click("BitBtn33")  # "Skip Intro", where the scaled window shows it
            x, y, w, h = common(ctx["layout"].rect("menu"))  # the panel reaches a pixel past the scene
            ox, oy = g.client_origin()
            right, bottom = ox + (x + w) * fit, oy + (y + h) * fit
            check(right <= 800 and bottom <= 600, f"the menu ends at {right:.0f}, {bottom:.0f}: off the screen")
            # The whole menu panel against the headless frame scaled down the
            # same way: the smoothing differs a little, the picture must not.
            shot = g.shot(os.path.join(ctx["tmp"], "small-menu.png"), (x, y, w, h))
            full = headless_shot(ctx["velorix"], ctx["game_dir"], ctx["tmp"], "wait 4000\nclick BitBtn33",
                                 (0, 0, 1024, 748), "small-menu")
            want = os.path.join(ctx["tmp"], "small-menu-want.png")
            size = run(["identify", "-format", "%w %h", shot]).stdout.split()
            run(["convert", full, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-resize", f"{size[0]}x{size[1]}!", want])
            r = run(["compare", "-metric", "RMSE", shot, want, "null:"])
            m = re.search(r"\(([\d.e-]+)\)", r.stderr)
            check(m, f"cannot compare the menu: {r.stderr}")
            print(f"the fitted menu against the headless one: RMSE {float(m[1]):.4f}")
            check(float(m[1]) < 0.05, f"the fitted menu differs from the headless one by {float(m[1]):.3f} (RMSE)")
            g.click("be")  # "Exit"
            try:
                status = g.proc.wait(10)
            except subprocess.TimeoutExpired:
                raise Failure("the program did not end after Exit")
            check(status == 0, f"Exit ended the program with status {status}")
            with open(os.path.join(s.tmp, "game.log")) as f:
                notes = [line for line in f if "scaled down" in line]
            check(len(notes) == 1 and "800 x 600 screen" in notes[0], f"the fit was said {len(notes)} times: {notes}")
            r = run([ctx["velorix"], "--headless", "--script", recording], cwd=ctx["game_dir"])
            check(r.returncode == 0, f"the recording did not reproduce (status {r.returncode}): {r.stderr}")
        finally:
            g.close()


CASES = {"switch": case_switch, "drive": case_drive, "pause": case_pause, "options": case_options,
         "zoom": case_zoom, "exit": case_exit, "small": case_small}


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in CASES:
        print(__doc__)
        return 2
    velorix = os.path.abspath(sys.argv[2])
    game_dir = os.path.dirname(velorix)
    for tool in ("openbox", "xdotool", "xwininfo", "xprop", "import", "compare", "convert"):
        if not shutil.which(tool):
            print(f"FAIL: {tool} is missing (make deps installs it)")
            return 1
    tmp = tempfile.mkdtemp(prefix="velorix-x11-")
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))  # runs the `finally` below
    try:
        ctx = {"velorix": velorix, "game_dir": game_dir, "tmp": tmp, "layout": Layout(velorix, game_dir)}
        started = time.time()
        CASES[sys.argv[1]](ctx)
        print(f"PASS: {sys.argv[1]} ({time.time() - started:.1f} s)")
        return 0
    except Failure as e:
        print(f"FAIL: {sys.argv[1]}: {e}")
        logs = [os.path.join(d, f) for d, _, fs in os.walk(tmp) for f in fs if f == "game.log"]
        for log in logs:
            print(open(log).read()[-2000:])
        return 1
    finally:
        end_all()
        if os.environ.get("VX_X11_KEEP"):  # a developer looking at the screenshots
            print("kept", tmp)
        else:
            shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
