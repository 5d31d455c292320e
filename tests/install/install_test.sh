#!/usr/bin/env bash
# install_test.sh BUILD_DIR SOURCE_DIR
#
# Installs the built game into a temporary prefix as a player would, then:
# plays a race to "Dead!" headless from an unrelated folder (screenshot
# there), runs the desktop validators on what was installed, renders the
# manual page, checks a staged (DESTDIR) copy and a copy without data, and
# uninstalls, which must leave nothing behind. Everything it writes lies in
# one temporary folder, removed on any exit.
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
id=io.github.velorix.Velorix

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/config" XDG_DATA_HOME="$tmp/home/data" \
       XDG_CACHE_HOME="$tmp/home/cache" XDG_RUNTIME_DIR="$tmp/home/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset VELORIX_DATA
fails=0
fail() { echo "FAIL: $*" >&2; fails=$((fails + 1)); }

prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" --component velorix >"$tmp/install.log"
exe="$prefix/bin/velorix"
[ -x "$exe" ] || { cat "$tmp/install.log"; echo "FAIL: no $exe" >&2; exit 1; }

# --- A race to "Dead!" from an unrelated folder: Start levels, then drive into
# the road press. The screenshot lands in that folder, the data comes from
# the install.
play="$tmp/player"
mkdir -p "$play"
{
    echo "wait 12000"; echo "click BitBtn11"; echo "click BitBtn17"
    for _ in $(seq 65); do echo "key Insert"; echo "wait 16"; done
    echo "wait 464"
    for _ in $(seq 19); do echo "key Insert"; echo "wait 16"; done
    echo "wait 2200"
    echo 'expect del.Visible == true'
    echo 'expect bas.Visible == true'
    echo "print del.Caption"
    echo "screenshot dead.png"
} >"$play/race.vxs"
if ! (cd "$play" && "$exe" --headless --script race.vxs >out.txt 2>err.txt); then
    fail "the installed game did not run the race: $(cat "$play/err.txt")"
fi
[ "$(cat "$play/out.txt")" = "del.Caption=Dead!" ] || fail "race output: $(cat "$play/out.txt")"
[ -s "$play/err.txt" ] && fail "unexpected errors: $(cat "$play/err.txt")"
head -c 8 "$play/dead.png" 2>/dev/null | od -An -c | grep -q 'P   N   G' || fail "no PNG screenshot in the player's folder"

# --- The desktop entry, its icon, the metadata and the manual page.
desktop="$prefix/share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
# The prefix is not on PATH: the entry names the program by its full path
# (desktops hide an entry whose program they cannot find), and the install
# says where the program went.
grep -qx "Exec=$exe" "$desktop" || fail "the desktop entry does not start $exe: $(grep Exec "$desktop")"
grep -q "^TryExec=" "$desktop" && ! grep -qx "TryExec=$exe" "$desktop" && fail "TryExec names another program"
grep -q "Velorix is installed as $exe; that folder is not on PATH" "$tmp/install.log" ||
    fail "the install does not say where the program went: $(tail -2 "$tmp/install.log")"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
for size in 16 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    # PNG width and height, big-endian at bytes 16..23.
    dims=$(od -An -tu1 -j16 -N8 "$png" 2>/dev/null | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dims" = "${size}x${size}" ] || fail "icon $png is '$dims'"
done
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$tmp/as.log" 2>&1 ||
    fail "appstreamcli validate: $(cat "$tmp/as.log")"
appstreamcli validate-tree --no-net "$prefix" >"$tmp/as.log" 2>&1 ||
    fail "appstreamcli validate-tree: $(cat "$tmp/as.log")"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metadata does not launch the desktop entry"
if MANWIDTH=80 MANPATH="$prefix/share/man" man --warnings 6 velorix >"$tmp/man.txt" 2>"$tmp/man.err"; then
    [ -s "$tmp/man.err" ] && fail "man warnings: $(cat "$tmp/man.err")"
    for heading in OPTIONS KEYS "HEADLESS RUNS" FILES "EXIT STATUS" --data VELORIX_DATA; do
        grep -q -- "$heading" "$tmp/man.txt" || fail "the manual page lacks '$heading'"
    done
else
    fail "man 6 velorix: $(cat "$tmp/man.err")"
fi
[ -s "$prefix/share/doc/velorix/copyright" ] || fail "no copyright file"
"$exe" --help | grep -q VELORIX_DATA || fail "--help does not give the data search order"

# --- Where the program is found on PATH the entry names it plainly; a folder
# with blanks is quoted as desktop entries quote.
PATH="$prefix/bin:$PATH" cmake --install "$build" --prefix "$prefix" --component velorix >"$tmp/install2.log"
grep -qx "Exec=velorix" "$desktop" || fail "on PATH: $(grep Exec "$desktop")"
grep -q "Velorix is installed as $exe (on PATH" "$tmp/install2.log" || fail "on PATH: $(tail -1 "$tmp/install2.log")"
blank="$tmp/my games"
cmake --install "$build" --prefix "$blank" --component velorix >/dev/null
entry="$blank/share/applications/$id.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
grep -qx "Exec=\"$blank/bin/velorix\"" "$entry" || fail "a folder with blanks: $(grep Exec "$entry")"
DESTDIR="" cmake -DBUILD="$build" -DCOMPONENT=velorix -P "$src/cmake/uninstall.cmake" >/dev/null
[ -e "$blank" ] && fail "left behind after uninstall: $(find "$blank")"
cmake --install "$build" --prefix "$prefix" --component velorix >"$tmp/install.log"

# --- Without its data the program says where it looked, before any window.
mkdir -p "$tmp/lonely/bin" "$tmp/empty"
cp "$exe" "$tmp/lonely/bin/"
set +e
msg=$(cd "$play" && "$tmp/lonely/bin/velorix" 2>&1 >/dev/null); status=$?
set -e
[ "$status" = 1 ] || fail "no data: status $status"
[ "$msg" = "velorix: cannot find the game data (a folder holding Data); looked in $tmp/lonely/bin, $tmp/lonely/share/velorix; name it with --data DIR or VELORIX_DATA" ] ||
    fail "no data: '$msg'"
set +e
msg=$(cd "$play" && VELORIX_DATA="$tmp/empty" "$exe" --headless --script race.vxs 2>&1 >/dev/null); status=$?
set -e
[ "$status" = 1 ] && [ "$msg" = "velorix: no game data in $tmp/empty (named by VELORIX_DATA): it holds no Data folder" ] ||
    fail "VELORIX_DATA without data: status $status, '$msg'"
(cd "$play" && "$tmp/lonely/bin/velorix" --data "$prefix/share/velorix" --headless --script race.vxs >/dev/null) ||
    fail "--data did not find the installed data"

# --- Uninstalling leaves nothing: the prefix was created by the install.
uninstall_leaves_nothing() {
    DESTDIR="${2:-}" cmake -DBUILD="$build" -DCOMPONENT=velorix -P "$src/cmake/uninstall.cmake" >/dev/null
    if [ -e "$1" ]; then
        fail "left behind after uninstall:"
        find "$1" >&2
    fi
}
uninstall_leaves_nothing "$prefix"

# --- A staged install (DESTDIR) runs where it was staged, and goes as well.
DESTDIR="$tmp/stage" cmake --install "$build" --prefix /usr --component velorix >/dev/null
(cd "$play" && printf 'wait 300\nprint fu1.Picture\n' | "$tmp/stage/usr/bin/velorix" --headless --script - >staged.txt) ||
    fail "the staged copy did not run"
[ "$(cat "$play/staged.txt" 2>/dev/null)" = "fu1.Picture=Data/fushb.ico" ] || fail "staged: $(cat "$play/staged.txt")"
uninstall_leaves_nothing "$tmp/stage" "$tmp/stage"

[ "$fails" = 0 ] && echo "install test passed"
exit "$fails"
