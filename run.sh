#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program the way the outer
# bundle does (through its launcher).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$ROOT/scripts/common.sh"
vantor_install_missing
vantor_build "$ROOT"
exec "$ROOT/build/bundle/KestrelFileEraser.app/Contents/MacOS/KestrelFileEraser" "$@"
