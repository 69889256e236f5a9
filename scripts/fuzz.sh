#!/usr/bin/env bash
# Runs the fuzzer under the sanitizers: fuzz.sh [LIBFUZZER_OPTION...]
# Without options it runs for ten minutes on all cores. A finding is saved in build/fuzz.
source "$(dirname "$0")/common.sh"

require cmake ninja-build g++ clang libclang-rt-dev llvm

[ $# -gt 0 ] || set -- -max_total_time=600 -fork="$(nproc)" -ignore_timeouts=0 -ignore_ooms=0
build fuzz
cd build/fuzz
mkdir -p corpus
./run_fuzzer -dict=../../fuzz/words.dict -max_len=600 -timeout=20 "$@" corpus ../../fuzz/seeds
