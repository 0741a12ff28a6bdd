#!/bin/sh
# Runs the window tests that need a real window manager: on a virtual display
# of their own, which openbox manages, with the windows on Qt's X11 platform.
# Usage: under-window-manager.sh <test_ui>
set -eu

test_ui=$1
work=$(mktemp -d)
xvfb=""
manager=""
finish() {
    [ -z "$manager" ] || kill "$manager" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

# Xvfb picks a free display and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
DISPLAY=:$(cat "$work/display")
export DISPLAY

# openbox keeps its own files below HOME: a throw-away one.
HOME=$work XDG_CONFIG_HOME=$work XDG_CACHE_HOME=$work openbox --sm-disable \
    >"$work/openbox.log" 2>&1 &
manager=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done

QT_QPA_PLATFORM=xcb KESTRUNE_WINDOW_MANAGER=openbox \
    "$test_ui" --gtest_filter='*UnderWindowManager.*'
