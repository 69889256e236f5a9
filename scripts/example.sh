#!/usr/bin/env bash
# Builds the library and runs the example host, after installing the packages that are missing.
source "$(dirname "$0")/common.sh"

require cmake ninja-build g++

build example --target runoff
build/example/runoff examples/rain.txt examples/share.asc build/example/runoff.asc
echo "== build/example/runoff.asc"
cat build/example/runoff.asc
