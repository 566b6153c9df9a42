#!/usr/bin/env bash
# Installs what is missing (with sudo, when run by an ordinary user), builds,
# and starts the program as the calling user, the way the outer bundle does
# (through its launcher).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$ROOT/scripts/common.sh"
vantor_install_missing
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ] &&
    sudo -u "$SUDO_USER" test -x "$ROOT/run.sh" -a -w "$ROOT"; then
    # Started with sudo in the user's own copy: the packages are in; the
    # program is the desktop user's, so it is built and started as that user,
    # with that user's data folder.
    echo "Packages are installed; building and starting as $SUDO_USER." >&2
    exec sudo -H -u "$SUDO_USER" \
        --preserve-env=DISPLAY,WAYLAND_DISPLAY,XAUTHORITY,XDG_RUNTIME_DIR,QT_QPA_PLATFORM "$ROOT/run.sh" "$@"
fi
# Only the program and its outer launcher: the tests are test.sh's to build.
vantor_build "$ROOT" VantorFileEraser KestrelFileEraser
LAUNCHER="$ROOT/build/bundle/KestrelFileEraser.app/Contents/MacOS/KestrelFileEraser"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    # A machine without a desktop (a server, a container): the windows go to a
    # virtual screen instead of the program failing to start.
    echo "No display found: starting on a virtual screen (xvfb-run), which nothing here shows." >&2
    echo "To see the windows, run ./run.sh from a desktop session (or over 'ssh -X')." >&2
    echo "To stop the program and the virtual screen, press Ctrl+C in this terminal." >&2
    exec xvfb-run -a "$LAUNCHER" "$@"
fi
exec "$LAUNCHER" "$@"
