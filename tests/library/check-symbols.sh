#!/usr/bin/env bash
# check-symbols.sh OBJDUMP LIBRARY EXPORT...
# Fails unless the library exports just these names and, as a DLL, imports only from Windows itself.
set -euo pipefail
objdump=$1 library=$2
shift 2

if [[ $library == *.dll ]]; then
    tables=$("$objdump" -p "$library")
    exported=$(sed -n '/^\[Ordinal\/Name Pointer\]/,/^$/s/^\t\[.* //p' <<<"$tables")
    diff <(printf '%s\n' KERNEL32.dll msvcrt.dll) <(sed -n 's/^\tDLL Name: //p' <<<"$tables" | sort)
else
    exported=$("$objdump" -T "$library" | awk '/^[0-9a-f]+ / && !/\*UND\*/ { print $NF }')
fi
diff <(printf '%s\n' "$@" | sort) <(sort <<<"$exported")
