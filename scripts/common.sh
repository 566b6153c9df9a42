# Shared by run.sh and test.sh: install what is missing, then configure and
# build in build/ (Release). Safe to run any number of times.
set -euo pipefail

VANTOR_PACKAGES=(
    build-essential cmake pkg-config
    qtbase5-dev libfontconfig-dev libqt5sql5-sqlite libqt5svg5-dev qttools5-dev qttools5-dev-tools
    qttranslations5-l10n libcurl4-openssl-dev libssl-dev openssl
    xvfb xauth poppler-utils libxml2-utils python3 fonts-dejavu-core fonts-ipafont-gothic unzip
    xfsprogs btrfs-progs cron ntfs-3g sleuthkit exfatprogs exfat-fuse
)

vantor_install_missing() {
    local missing=()
    local pkg
    for pkg in "${VANTOR_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing missing packages: ${missing[*]}"
    # Only the installation needs the administrator; everything else runs as
    # the calling user.
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "These packages are missing and sudo is not installed: ${missing[*]}" >&2
            echo "Ask the administrator to install them, then run this script again." >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# vantor_build ROOT [TARGET...]: builds the given targets, or everything.
vantor_build() {
    local root="$1"
    shift
    local jobs
    jobs="$(nproc 2>/dev/null || echo 2)"
    if [ -e "$root/build" ] && [ ! -w "$root/build" ]; then
        echo "$root/build belongs to another user (an earlier run as root?)." >&2
        echo "Remove it (sudo rm -rf '$root/build') or run as that user." >&2
        exit 1
    fi
    cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release
    if [ $# -eq 0 ]; then
        cmake --build "$root/build" -j"$jobs"
    else
        cmake --build "$root/build" -j"$jobs" --target "$@"
    fi
}
