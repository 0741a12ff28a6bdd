#!/usr/bin/env bash
# Cross-builds, for 64-bit Windows with MinGW-w64, the two libraries the
# program needs and Debian does not ship for Windows: Qt (Core, Gui, Widgets,
# Test and the "windows" platform plugin, static) and libjpeg (static), both
# from Debian's own source packages of the very versions installed for Linux.
#
# The result lives in a cache outside the clone, in a folder named after a key
# of everything that shapes it: this script, the source versions, the
# compilers and the host Qt whose tools the build uses. A folder is taken only
# when its stamp says it is complete; the stamp is written last, so a build
# that was interrupted is built again. Prints the folder on its last line.
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."

say() { printf 'windows-libs: %s\n' "$*" >&2; }

# Runs a step with its output in the log; on failure shows the log's end.
step() {
    local name=$1
    shift
    say "$name ($(($(date +%s) - started)) s)"
    if ! "$@" >>"$log" 2>&1; then
        say "$name failed; the end of its log:"
        tail -n 60 "$log" >&2
        exit 1
    fi
}

# `apt-get source` needs a deb-src entry. One is derived from the machine's own
# Debian entries: the same addresses and suites, for sources.
ensure_source_entries() {
    if apt-get source --print-uris -q "qt6-base=$qt_version" >/dev/null 2>&1; then
        return
    fi
    local entries=/etc/apt/sources.list.d/kestrune-deb-src.sources
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types:.*$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$entries"
    else
        grep -h '^deb ' /etc/apt/sources.list | grep -i debian | sed 's/^deb /deb-src /' \
            >"${entries%.sources}.list"
    fi
    apt-get update -q
}

fetch_sources() {
    ensure_source_entries
    (cd "$dest/sources" &&
        apt-get source -q --download-only "qt6-base=$qt_version" "libjpeg-turbo=$jpeg_version")
    local dsc
    for dsc in "$dest"/sources/*.dsc; do
        (cd "$work" && dpkg-source -x "$dsc")
    done
}

write_toolchain() {
    cat >"$work/toolchain.cmake" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 $dest/prefix)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
}

# libjpeg's 6.2 interface, as Debian's libjpeg62-turbo; no SIMD (it would need
# nasm) and no TurboJPEG interface.
configure_jpeg() {
    cmake -S "$work"/libjpeg-turbo-*/ -B "$work/jpeg-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$dest/prefix" \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
}

# Only what the program and its tests use. Notes on the less obvious flags:
# - tabletevent off: the Windows plugin's tablet code needs wintab.h, which
#   Debian's source package leaves out;
# - direct2d on: without it the static Windows plugin refers to a DirectWrite
#   font database that is then not built, and the program does not link;
# - -fno-ipa-ra: GCC's interprocedural register allocation lets Qt's code rely
#   on its own copy of an inline library function keeping registers, while
#   the linker may pick another object's copy built without that guarantee
#   (seen as a crash in QRandomGenerator). The program is built with it too.
configure_qt() {
    cmake -S "$work"/qt6-base-*/ -B "$work/qt-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$dest/prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_C_FLAGS=-fno-ipa-ra -DCMAKE_CXX_FLAGS=-fno-ipa-ra \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON \
        -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
        -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF \
        -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_png=ON -DFEATURE_ico=ON \
        -DFEATURE_textmarkdownreader=OFF -DINPUT_libmd4c=no \
        -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_pkg_config=OFF \
        -DFEATURE_androiddeployqt=OFF -DFEATURE_freetype=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF \
        -DFEATURE_style_windowsvista=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF
}

# The licence texts that a copy of the program must carry: Qt's (LGPL 3, which
# builds on the GPL 3), those of the libraries Qt bundles that end up in
# Core, Gui and Widgets, and libjpeg's.
collect_licences() {
    local qt jpeg
    qt=$(echo "$work"/qt6-base-*/)
    jpeg=$(echo "$work"/libjpeg-turbo-*/)
    mkdir -p "$dest/licences/qt" "$dest/licences/libjpeg-turbo"
    cp "$qt/LICENSES/LGPL-3.0-only.txt" "$qt/LICENSES/GPL-3.0-only.txt" "$dest/licences/qt/"
    local part
    for part in zlib pcre2 libpng harfbuzz-ng double-conversion easing icc md4 md5 sha1 sha3 \
        blake2 rfc6234 tinycbor; do
        mkdir -p "$dest/licences/qt/$part"
        find "$qt/src/3rdparty/$part" -maxdepth 1 -type f \
            \( -iname 'LICEN[CS]E*' -o -iname 'COPYING*' -o -name 'qt_attribution.json' \) \
            -exec cp {} "$dest/licences/qt/$part/" \;
    done
    cp "$jpeg/LICENSE.md" "$jpeg/README.ijg" "$dest/licences/libjpeg-turbo/"
}

check_result() {
    local file
    for file in lib/libjpeg.a lib/libQt6Core.a lib/libQt6Gui.a lib/libQt6Widgets.a \
        lib/libQt6Test.a plugins/platforms/libqwindows.a lib/cmake/Qt6/Qt6Config.cmake; do
        [ -f "$dest/prefix/$file" ] || { echo "missing: $file"; return 1; }
    done
}

# Everything runs from here, so that the whole script is read before any of
# it runs (an edit while a build runs cannot change what it does).
main() {
    bash tools/install-deps.sh >&2

    # What shapes the result besides this script. Qt's tools (moc, rcc, uic) come
    # from the host's Qt of the same version, so its packages count too.
    shaping_packages=(
        g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
        binutils-mingw-w64-x86-64 qt6-base-dev qt6-base-dev-tools libjpeg62-turbo-dev cmake
    )
    qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    jpeg_version=$(dpkg-query -W -f='${source:Version}' libjpeg62-turbo-dev)
    key=$({
        sha256sum <"$self"
        dpkg-query -W -f='${Package} ${Version}\n' "${shaping_packages[@]}"
    } | sha256sum | cut -c1-16)

    cache=${KESTRUNE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kestrune}/windows-libs
    dest=$cache/$key
    stamp=$dest/COMPLETE
    mkdir -p "$cache"

    # One build at a time; a second caller waits and then finds the result.
    exec 9>"$cache/.lock"
    flock 9

    if [ -f "$stamp" ]; then
        say "reusing $dest"
        echo "$dest"
        return
    fi

    # Anything here without a stamp, or a build folder, is what an interrupted
    # build left: start afresh.
    work=$cache/build-$key
    rm -rf "$dest" "$work"
    mkdir -p "$dest/prefix" "$dest/sources" "$dest/licences" "$work"
    log=$work/build.log
    # A failed build leaves its log beside the cache, and nothing else.
    trap '[ $? -eq 0 ] || cp "$log" "$cache/last-failure.log" 2>/dev/null; rm -rf "$work"' EXIT
    started=$(date +%s)

    say "building into $dest; log: $log"
    step "fetching Debian's sources of qt6-base $qt_version and libjpeg-turbo $jpeg_version" fetch_sources
    write_toolchain
    step "configuring libjpeg" configure_jpeg
    step "building and installing libjpeg" cmake --build "$work/jpeg-build" --target install
    step "configuring Qt" configure_qt
    step "building Qt (about 15 minutes on 2 cores)" cmake --build "$work/qt-build" --parallel "$(nproc)"
    step "installing Qt" cmake --install "$work/qt-build"
    step "collecting licence texts" collect_licences
    step "checking the result" check_result

    {
        echo "key $key"
        echo "script $(sha256sum <"$self" | cut -d' ' -f1)"
        dpkg-query -W -f='${Package} ${Version}\n' "${shaping_packages[@]}"
    } >"$dest/MANIFEST"
    sync
    date -u +%FT%TZ >"$stamp"
    sync
    say "done in $(($(date +%s) - started)) s"
    echo "$dest"
}

main "$@"
