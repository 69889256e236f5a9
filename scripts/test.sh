#!/usr/bin/env bash
# Runs every check of the project, after installing the Debian packages that are missing.
source "$(dirname "$0")/common.sh"

require cmake ninja-build g++ googletest locales \
    g++-mingw-w64-i686-posix wine wine32:i386 qemu-user

for preset in sanitize linux windows; do
    echo "== Tests: $preset"
    build $preset
    ctest --test-dir build/$preset --output-on-failure --no-tests=error
done
