#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with ctest.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$ROOT/scripts/common.sh"
vantor_install_missing
vantor_build "$ROOT"
cd "$ROOT/build"
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure -j"$(nproc 2>/dev/null || echo 2)" "$@"
