#!/usr/bin/env bash
# The Windows program end to end, as a player meets it, under Wine: installs
# the setup silently into a fresh prefix, puts the game's Baldur.ini where the
# game keeps it, and plays one session with keys and clicks on a virtual
# display with a window manager; then checks the file byte for byte, the
# remembered path in the registry, and that uninstalling leaves no program
# file behind but the player's file and setting. A screenshot of each window
# goes to the screenshot folder.
#
# Usage: end-to-end.sh SETUP.exe GAME_FILE SCREENSHOT_FOLDER
set -euo pipefail

setup=$(realpath "$1")
game_file=$(realpath "$2")
shots=$3
mkdir -p "$shots"
shots=$(realpath "$shots")

work=$(mktemp -d "${TMPDIR:-/tmp}/kestrune-e2e.XXXXXX")
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
pids=()
cleanup() {
    wineserver -k 2>/dev/null || true
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "end-to-end: FAILED: $*" >&2
    import -window root "$shots/failure.png" 2>/dev/null || true
    exit 1
}
step() { echo "end-to-end: $*"; }

# --- A display of our own, with a window manager that draws title bars.
# Xvfb picks a free display and writes its number to the file.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")
# openbox keeps its own files below HOME: a throw-away one.
HOME=$work XDG_CONFIG_HOME=$work XDG_CACHE_HOME=$work openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)

# --- A fresh prefix that reports Windows 10, as Qt 6 expects, and never
# waits for a click on a crash dialog.
step "preparing a fresh Wine prefix"
wineboot -i </dev/null >/dev/null 2>&1
wine winecfg -v win10 </dev/null >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
    </dev/null >/dev/null 2>&1

drive_c=$WINEPREFIX/drive_c
program_folder="$drive_c/Program Files/Baldur's Gate Kestrune"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Baldur's Gate Kestrune.lnk"
game_folder="$drive_c/Program Files/Baldur's Gate"
ini="$game_folder/Baldur.ini"
windows_ini="C:\\Program Files\\Baldur's Gate\\Baldur.ini"

step "installing silently"
wine "$setup" /S </dev/null >/dev/null 2>&1
wineserver -w
[ -f "$program_folder/kestrune.exe" ] || fail "the setup installed no kestrune.exe"
[ -f "$shortcut" ] || fail "the setup made no Start-menu shortcut"
uninstall_entry='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestrune'
wine reg query "$uninstall_entry" </dev/null >/dev/null 2>&1 ||
    fail "the setup did not enter the program in the list of installed programs"

mkdir -p "$game_folder"
cp "$game_file" "$ini"
# CD5's folder exists, so that the folder chooser opens on it.
cd5_folder="$drive_c/Hry/Baldurova brána/CD5"
mkdir -p "$cd5_folder"

# --- Helpers for a player's hands and eyes.
wait_window() { # name pattern → window id
    local id
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1 || true)
        if [ -n "$id" ]; then
            sleep 0.5 # the first paint
            echo "$id"
            return
        fi
        sleep 0.1
    done
    fail "no window \"$1\" appeared"
}
# The system's file dialog has no caption to find it by: it is the window that
# takes the focus from the given one.
wait_focus_moves() { # window id → the window that has the focus now
    local id
    for _ in $(seq 200); do
        id=$(xdotool getactivewindow 2>/dev/null || true)
        if [ -n "$id" ] && [ "$id" != "$1" ]; then
            sleep 0.5
            echo "$id"
            return
        fi
        sleep 0.1
    done
    fail "no window took the focus from $1"
}
wait_gone() { # window id
    for _ in $(seq 100); do
        xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
        xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0
        sleep 0.1
    done
    fail "window $1 stayed open"
}
keys() { xdotool key --delay 60 "$@"; sleep 0.3; }
type_text() { xdotool type --delay 30 "$1"; sleep 0.3; }
# Clicks at a point of a window's client area.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.4; }
shot() { import -window root "$shots/$1.png"; }
# What the focused edit box holds, through the clipboard (emptied first, so
# that a copy that did not happen cannot pass for one).
field_text() {
    printf '' | xclip -selection clipboard
    keys ctrl+a ctrl+c
    xclip -o -selection clipboard
}

expect_field() { # what, expected
    local text
    text=$(field_text)
    [ "$text" = "$2" ] || fail "$1 shows \"$text\", expected \"$2\""
}

step "starting the installed program"
(cd "$drive_c" && wine "C:\\Program Files\\Baldur's Gate Kestrune\\kestrune.exe" \
    </dev/null >/dev/null 2>&1) &
program=$!
main=$(wait_window "^Baldur's Gate - Kestrune - ")
xdotool windowactivate --sync "$main"
shot 1-main-window

# The window shows the file's path and values.
expect_field "the path field" "$windows_ini"
keys Tab Tab Tab Tab # Procházet, the save button, the scroll bar, CD1
expect_field "CD1" 'C:\Hry\Baldurova brána\CD1\'

# Choose the file in the file dialog: the path is remembered, in its Windows
# form, and loaded again.
keys shift+Tab shift+Tab shift+Tab # back to Procházet
keys space
dialog=$(wait_focus_moves "$main")
shot 2-file-dialog
type_text "$windows_ini"
keys Return
wait_gone "$dialog"
keys shift+Tab # the path field
expect_field "the path field after choosing the file" "$windows_ini"
remembered=$(wine reg query 'HKCU\Software\Trimbelo\Quillon' /v BGpath </dev/null 2>/dev/null |
    tr -d '\r' | sed -n 's/^ *BGpath *REG_SZ *//p')
[ "$remembered" = "$windows_ini" ] || fail "the registry remembers \"$remembered\""

# A path that names no file: save and quit refuses, and No keeps the window.
type_text 'C:\Program Files\Baldur'"'"'s Gate\Chybí.ini'
click "$main" 210 300 # Ukončit program a uložit nové nastavení
error=$(wait_window "^Error$")
shot 3-error-box
keys Return
confirm=$(wait_window "^Confirm$")
shot 4-confirm-box
keys n
wait_gone "$confirm"
click "$main" 200 42 # the path field
keys ctrl+a
type_text "$windows_ini"

# The player's edits: one step up, a new CD1, CD5 through the folder chooser,
# and the pause warning switched off.
keys Tab Tab Tab Right # the scroll bar, one step
keys Tab ctrl+a
type_text 'D:\BG\CD1'
click "$main" 356 224 # Vyber beside CD5
chooser=$(wait_window "^Vyber adresář")
shot 5-folder-chooser
keys Tab space # Vyber ...
wait_gone "$chooser"
click "$main" 81 254 # the pause check box
shot 6-main-window-edited

click "$main" 210 300 # Ukončit program a uložit nové nastavení
about=$(wait_window "^O programu$")
shot 7-about-box
click "$about" 124 304 # the close button
for _ in $(seq 100); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program" 2>/dev/null && fail "the program did not end after the About box"

# The program keeps nothing but the remembered path: no settings of Qt's own.
if qt_settings=$(wine reg query 'HKCU\Software\QtProject' /s </dev/null 2>/dev/null); then
    fail "the program left Qt's settings in the registry: $qt_settings"
fi

# --- The file: the seven values, and not one other byte, changed.
step "checking Baldur.ini byte for byte"
expected=$work/expected.ini
# Bytes, not characters: the file is in Windows-1250.
LC_ALL=C sed -e 's/^Path Search Nodes=.*\r$/Path Search Nodes=33000\r/' \
    -e 's/^CD1:=.*\r$/CD1:=D:\\BG\\CD1\\\r/' \
    -e 's/^Inventory Pause Warning=.*\r$/Inventory Pause Warning=0\r/' \
    "$game_file" >"$expected"
cmp "$expected" "$ini" || fail "Baldur.ini differs from what the edits should give"

# --- Uninstalling removes the program and leaves the player's things.
step "uninstalling silently"
wine "C:\\Program Files\\Baldur's Gate Kestrune\\Odinstalovat.exe" /S </dev/null >/dev/null 2>&1
wineserver -w
[ ! -e "$program_folder" ] || fail "uninstalling left: $(find "$program_folder")"
[ ! -e "$shortcut" ] || fail "uninstalling left the Start-menu shortcut"
! wine reg query "$uninstall_entry" </dev/null >/dev/null 2>&1 ||
    fail "uninstalling left the program in the list of installed programs"
cmp "$expected" "$ini" || fail "uninstalling changed Baldur.ini"
wine reg query 'HKCU\Software\Trimbelo\Quillon' /v BGpath </dev/null >/dev/null 2>&1 ||
    fail "uninstalling removed the remembered path"

step "passed; screenshots in $shots"
