#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the utility
# needs. Idempotent: packages already present are left alone, and the package
# lists are refreshed (once) only when something is missing.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config ccache
    # core tests, benchmarks, fuzzing
    libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev clang-format
    # user interface
    qt6-base-dev qt6-qpa-plugins libgl-dev libjpeg62-turbo-dev fonts-liberation2
    # running without a display: virtual X server and screenshots
    xvfb xauth x11-apps x11-utils imagemagick xdotool xclip
    # the Windows program: cross-built (Qt and libjpeg from Debian's sources),
    # packaged, and tested under Wine on a virtual display with a window manager
    g++-mingw-w64-x86-64-posix googletest dpkg-dev wine wine64 nsis openbox
    # Qt's own Czech texts, built into the program
    qt6-translations-l10n
    # a Czech locale for Wine: its code page 1250, and file names in UTF-8
    locales
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

# Wine takes the Windows code page from the locale's name and the encoding of
# file names from the locale itself: without cs_CZ.UTF-8 generated it could
# not name a file "brána".
ensure_czech_locale() {
    if locale -a 2>/dev/null | grep -qx 'cs_CZ.utf8'; then
        return
    fi
    sed -i 's/^# *cs_CZ.UTF-8 UTF-8/cs_CZ.UTF-8 UTF-8/' /etc/locale.gen
    locale-gen
}

if [ ${#missing[@]} -eq 0 ]; then
    echo "install-deps: all ${#packages[@]} packages present"
    ensure_czech_locale
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "install-deps: missing packages: ${missing[*]}" >&2
    echo "install-deps: run as root (or with sudo) to install them" >&2
    exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
ensure_czech_locale
