#!/usr/bin/env bash
# Builds the Windows program, its tests and its downloads (tools/build-windows.sh),
# and runs every Windows test under Wine: the core tests, the window tests on
# a virtual display, and the end-to-end test of the installer and the program
# (which makes a prefix and a display of its own). The tests run in a fresh
# Wine prefix in a temporary folder that is removed afterwards: nothing of an
# earlier run or of the user's own ~/.wine is used.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/build-windows.sh
KESTRUNE_WINDOWS_LIBS=$(bash tools/windows-libs.sh 2>/dev/null | tail -n 1)
export KESTRUNE_WINDOWS_LIBS
cmake --build --preset mingw

WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/kestrune-wine.XXXXXX")"
export WINEPREFIX WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko: their install prompts would wait for an answer.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine's code page and file names as on a Czech Windows.
export LC_ALL=cs_CZ.UTF-8

xvfb=""
openbox=""
cleanup() {
    wineserver -k 2>/dev/null || true
    [ -z "$openbox" ] || kill "$openbox" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$WINEPREFIX" "$WINEPREFIX.display" "$WINEPREFIX.home"
}
trap cleanup EXIT

# The window tests show real windows: a virtual display of their own. Xvfb
# picks a free display and writes its number to the file.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WINEPREFIX.display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$WINEPREFIX.display" ] && break
    sleep 0.1
done
export DISPLAY=:$(cat "$WINEPREFIX.display")
unset WAYLAND_DISPLAY
# A window manager, as every player has one: the windows get the frames and
# title bars a player sees, and Wine does not wait in vain, two seconds for
# every window hidden, for one to acknowledge it. openbox keeps its own files
# below HOME: a throw-away one.
mkdir "$WINEPREFIX.home"
HOME=$WINEPREFIX.home XDG_CONFIG_HOME=$WINEPREFIX.home XDG_CACHE_HOME=$WINEPREFIX.home \
    openbox --sm-disable >/dev/null 2>&1 &
openbox=$!

wineboot -i </dev/null
# Qt 6 expects Windows 10; a fresh prefix reports 7. A crash must not wait for
# a click on Wine's crash dialog.
wine winecfg -v win10 </dev/null
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f </dev/null

# One drive of each kind for the drive tests (Win32DrivesTest): a floppy, a CD
# with a label, a CD drive without a medium (its folder is missing), a
# network drive, a RAM disk, and a letter of no known kind (a plain file).
# Wine takes the kinds from the registry when its mount manager starts, so
# the server is restarted afterwards. The window tests make drives d:, e:, f:
# and k: of their own while they run: those letters stay free.
drives="$WINEPREFIX/test-drives"
mkdir -p "$drives/floppy" "$drives/cd" "$drives/network" "$drives/ram"
printf 'KesTrune CD' >"$drives/cd/.windows-label"
: >"$drives/plain-file"
ln -s "$drives/plain-file" "$WINEPREFIX/dosdevices/u:"
ln -s "$drives/floppy" "$WINEPREFIX/dosdevices/a:"
ln -s "$drives/cd" "$WINEPREFIX/dosdevices/m:"
ln -s "$drives/no-medium" "$WINEPREFIX/dosdevices/o:"
ln -s "$drives/network" "$WINEPREFIX/dosdevices/n:"
ln -s "$drives/ram" "$WINEPREFIX/dosdevices/r:"
cat >"$drives/kinds.reg" <<'REG'
REGEDIT4

[HKEY_LOCAL_MACHINE\Software\Wine\Drives]
"a:"="floppy"
"m:"="cdrom"
"o:"="cdrom"
"n:"="network"
"r:"="ramdisk"
REG
wine reg import "$(winepath -w "$drives/kinds.reg")" </dev/null
wineserver -k
wineserver -w
export KESTRUNE_WINE_TEST_DRIVES=1

# One server for all the short test processes, instead of one each, and its
# background services started now: started by the first test, they would
# hold on to the output that ctest reads from it and keep ctest waiting.
wineserver -p
wine cmd.exe /c exit </dev/null >/dev/null 2>&1
ctest --preset mingw -j 2 </dev/null
