#!/usr/bin/env bash
# Runs a 32-bit Windows program under Wine: run-windows.sh PROGRAM.exe [ARGUMENT...]
# The first run sets Wine up in build/wine, which can take a minute.
set -euo pipefail
state=$(cd "$(dirname "$0")/.." && pwd)/build/wine
export WINEPREFIX=$state/prefix WINEARCH=win32 WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe=d' # No dialogs, no menus.
mkdir -p "$WINEPREFIX"
ulimit -c 0

if wine --version &>/dev/null; then
    wine=(wine)
    server=wineserver
else
    # This kernel starts no 32-bit process, so Wine has to run on an emulator. Its loader starts
    # every further process through two programs that lie beside it, and finds its data by relative
    # paths. So a copy of the loader gets a tree of its own, in which those two call the emulator.
    loader=$state/usr/lib/wine
    wine=("$loader/wine-preloader" "$loader/wine")
    server=$loader/wineserver
    export WINELOADERNOEXEC=1

    emulate() {
        printf '#!/bin/sh\nexec qemu-i386 %s "$@"\n' "$2" >"$1"
        chmod +x "$1"
    }
    if [ ! -x "$server" ]; then
        install -D /usr/lib/wine/wine "$loader/wine"
        ln -sfn /usr/share "$state/usr/share"
        ln -sfn /usr/lib/i386-linux-gnu "$state/usr/lib/i386-linux-gnu"
        # A fixed address space saves Wine from probing for one, which is slow when emulated.
        emulate "$loader/wine-preloader" "-R 0x81000000"
        emulate "$server" /usr/lib/wine/wineserver32
    fi
fi

# Wine's services outlive the program. Started here, they stay for the next half minute of runs and
# don't keep the caller waiting on an open pipe.
if "$server" -p30 </dev/null &>/dev/null; then
    "${wine[@]}" wineboot </dev/null &>/dev/null
fi
exec "${wine[@]}" "$@"
