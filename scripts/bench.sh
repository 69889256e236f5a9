#!/usr/bin/env bash
# Builds and runs the benchmark.
source "$(dirname "$0")/common.sh"

require cmake ninja-build g++ googletest libbenchmark-dev

build linux --target run_bench
mkdir -p build/linux/bench-files
cd build/linux/bench-files
../run_bench
