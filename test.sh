#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with ctest.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$ROOT/scripts/common.sh"
vantor_install_missing
vantor_build "$ROOT"
cd "$ROOT/build"
export QT_QPA_PLATFORM=offscreen
started="$(date +%s)"
status=0
ctest --output-on-failure -j"$(nproc 2>/dev/null || echo 2)" "$@" || status=$?
# ctest counts a test as passed when some of its cases skipped: how many
# cases skipped, and why, is read from the output every test left in ctest's log.
log="$ROOT/build/Testing/Temporary/LastTest.log"
if [ -f "$log" ] && [ "$(stat -c %Y "$log")" -ge "$started" ]; then
    "$ROOT/scripts/skip-summary.sh" "$log"
fi
exit "$status"
