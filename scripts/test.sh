#!/usr/bin/env bash
# Runs every check of the project, after installing the Debian packages that are missing.
source "$(dirname "$0")/common.sh"

require cmake ninja-build g++ googletest libbenchmark-dev locales \
    clang libclang-rt-dev llvm clang-format clang-tidy \
    g++-mingw-w64-i686-posix wine wine32:i386 qemu-user

for preset in sanitize linux windows; do
    echo "== Tests: $preset"
    build $preset
    ctest --test-dir build/$preset --output-on-failure --no-tests=error
done

echo "== The example, against the installed library"
rm -rf build/installed
cmake --install build/linux --prefix build/installed
cmake -S examples -B build/installed/example -G Ninja -DCMAKE_PREFIX_PATH="$PWD/build/installed"
cmake --build build/installed/example
build/installed/example/runoff examples/rain.txt examples/share.asc build/installed/runoff.asc
diff examples/runoff.asc build/installed/runoff.asc

echo "== As a part of another project"
cmake -S tests/parent -B build/parent -G Ninja --log-level=WARNING
cmake --build build/parent
(cd build/parent && ./runoff)

echo "== Fuzzer"
scripts/fuzz.sh -runs=50000 -seed=1 -verbosity=0 -print_funcs=0 -print_final_stats=1 2>&1 |
    sed '/^###### Recommended dictionary/,/^###### End of recommended dictionary/d'

echo "== Format and lint"
folders=(include library files model tests bench fuzz examples)
find "${folders[@]}" -name '*.[ch]' -o -name '*.cpp' | xargs clang-format --dry-run --Werror
# The counts that are dropped are those of suppressed warnings, in the standard library's headers.
find library files model -name '*.cpp' |
    xargs -n 1 -P "$(nproc)" clang-tidy --quiet -p build/fuzz 2>&1 |
    sed -E '/^[0-9]+ warnings? generated\.$/d'

echo "All checks passed."
