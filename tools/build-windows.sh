#!/usr/bin/env bash
# Builds the Windows program and leaves in build/windows/dist/ what a player
# downloads: kestrune-<version>-win64.zip (runs from any folder) and
# kestrune-<version>-setup.exe (installs into Program Files). Beside them, for
# Qt's LGPL: the program's source (kestrune-<version>-src.zip) and Debian's
# source packages of Qt and libjpeg (sources/), from which a player may build
# the program again with a Qt of their own.
#
# Qt and libjpeg for Windows come from the cache of tools/windows-libs.sh; the
# first run builds them (about 15 minutes on 2 cores).
set -euo pipefail
cd "$(dirname "$0")/.."

KESTRUNE_WINDOWS_LIBS=$(bash tools/windows-libs.sh | tail -n 1)
export KESTRUNE_WINDOWS_LIBS

cmake --preset mingw
cmake --build --preset mingw --target dist

dist=build/windows/dist
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
rm -rf "$dist/sources"
mkdir -p "$dist/sources"
cp "$KESTRUNE_WINDOWS_LIBS"/sources/* "$dist/sources/"
# The source as it stands, uncommitted changes to tracked files included.
snapshot=$(git stash create)
git archive --format=zip --prefix="kestrune-$version/" -o "$dist/kestrune-$version-src.zip" \
    "${snapshot:-HEAD}"

echo "build-windows: in $dist:"
du -h "$dist"/*.zip "$dist"/*.exe | sed "s/^/  /"
