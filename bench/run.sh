#!/usr/bin/env bash
# Compares the erasure engine with dd and shred on the same file system, in
# one run, and prints one line per case with both times and their ratio.
#
# Cases that read data back to check it also get a third column: the
# physical limit of that work, measured in the same run with dd. It is dd
# writing the same bytes with conv=fsync, dd reading the bytes our schedule
# checks back with iflag=direct (from the medium, not the cache), and rm of
# the file, since our time includes cutting and removing it too. The parts
# are printed once under the table.
#
#   bench/run.sh [DIR]
#
# With DIR the cases run in DIR and the unused-space case fills the file
# system that holds DIR. Without it a temporary folder is made, and the
# unused-space case gets a loop-mounted ext4 image of its own (a tmpfs where
# loop mounts are not allowed).
#
# Sizes and runs can be lowered for slow machines:
#   BENCH_FILE_MB (1024)  size of the single large file
#   BENCH_FILES   (10000) number of 4 KiB files
#   BENCH_MANY_FILES (100000) number of 4 KiB files of the large small-files
#                 case (0 leaves it out)
#   BENCH_FS_MB   (256)   size of the scratch file system
#   BENCH_RUNS    (3)     runs of each case; the least time of each program
#                         is shown, so a moment of load from elsewhere on the
#                         machine does not decide a ratio (dd file by file
#                         over the small files runs once: it takes minutes)
# BUILD_DIR (build/) is where the benchmark program is built.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="${BUILD_DIR:-$root/build}"
file_mb="${BENCH_FILE_MB:-1024}"
nfiles="${BENCH_FILES:-10000}"
manyfiles="${BENCH_MANY_FILES:-100000}"
fs_mb="${BENCH_FS_MB:-256}"
runs="${BENCH_RUNS:-3}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANTOR_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target bench_wipe >/dev/null
bench="$build/bench/bench_wipe"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/vantor-bench.XXXXXX")"
mnt=""
cleanup() {
    if [ -n "$mnt" ] && mountpoint -q "$mnt"; then umount "$mnt" || umount -l "$mnt"; fi
    rm -rf "$scratch"
    if [ -n "${work_own:-}" ]; then rm -rf "$work_own"; fi
}
trap cleanup EXIT

# The program keeps its data folder and home inside the scratch folder.
export VANTOR_ROOT="$scratch/root" HOME="$scratch/home" QT_LOGGING_RULES="*.debug=false"
mkdir -p "$VANTOR_ROOT" "$HOME"

if [ $# -ge 1 ]; then
    work="$(mktemp -d "$1/vantor-bench.XXXXXX")"
    work_own="$work"
else
    work="$scratch/work"
    mkdir -p "$work"
fi

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
ours() { # runs the benchmark program, prints its seconds, notes its peak memory
    local out
    out="$("$bench" "$@")" || { echo "bench_wipe $* failed: $out" >&2; exit 1; }
    sed -n 's/.*peak_rss_kib=\([0-9]*\).*/\1/p' <<<"$out" >>"$scratch/peaks"
    sed -n 's/.*seconds=\([0-9.]*\).*/\1/p' <<<"$out"
}
timed() { local t0 t1; t0="$(now)"; "$@" >/dev/null 2>&1; t1="$(now)"; elapsed "$t0" "$t1"; }
make_big() { dd if=/dev/zero of="$1" bs=4M count=$((file_mb / 4)) conv=fsync status=none; }
make_tree() { # DIR [COUNT]: COUNT (nfiles) files of 4 KiB in three levels of folders
    python3 - "$1" "${2:-$nfiles}" <<'PY'
import os, sys
top, n = sys.argv[1], int(sys.argv[2])
data = os.urandom(4096)
for i in range(n):
    d = os.path.join(top, "a%d" % (i // 1000), "b%d" % ((i // 100) % 10))
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, "f%d" % i), "wb") as f:
        f.write(data)
os.sync()
PY
}
least() { awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b + 0 < a + 0) ? b : a }'; }
keep() { printf -v "$1" '%s' "$(least "${!1}" "$2")"; } # VAR TIME: VAR becomes the lesser
sum() { awk 'BEGIN { s = 0; for (i = 1; i < ARGC; i++) s += ARGV[i]; printf "%.2f", s }' "$@"; }
line() { # case, ours, other name, other time [, physical limit]
    printf '%-34s ours %7ss | %-16s %7ss | ratio %s' "$1" "$2" "$3" "$4" "$(ratio "$2" "$4")"
    if [ $# -ge 5 ]; then
        printf ' | limit %7ss | ratio %s' "$5" "$(ratio "$2" "$5")"
    fi
    printf '\n'
}
chunk_mb=256 # the engine's chunk: the default schedule checks the first and the last one
# Reads back, from the medium, what the default schedule checks of FILE: its
# first chunk, and its last chunk when there is more than one.
read_checked() {
    local size chunk last
    size="$(stat -c %s "$1")"
    chunk=$((chunk_mb * 1024 * 1024))
    dd if="$1" of=/dev/null bs=4M iflag=direct,count_bytes count="$chunk" status=none
    if [ "$size" -gt "$chunk" ]; then
        last=$(((size - 1) / chunk * chunk))
        dd if="$1" of=/dev/null bs=4M iflag=direct,skip_bytes,count_bytes skip="$last" count=$((size - last)) status=none
    fi
}
read_all() { dd if="$1" of=/dev/null bs=4M iflag=direct status=none; }

echo "Work folder: $work ($(df -T "$work" | awk 'NR==2 { print $2 }')), ${file_mb} MiB file, ${nfiles} small files, best of $runs runs"

# (a) one large file, one pass and three passes. Verification mode 0 still
# reads the first and the last chunk back from the medium; mode 3 (no check)
# shows the write path alone. Our times include cutting the file to zero
# length and removing it, which is why dd is also shown followed by rm.
big="$work/big.bin"
t_ours1="" t_ours0="" t_ours3="" t_dd="" t_read1="" t_readall="" t_rm="" t_shred1="" t_shred3=""
for ((run = 0; run < runs; run++)); do
    make_big "$big"; t="$(ours file "$big" 6 0)"; keep t_ours1 "$t"
    make_big "$big"; t="$(timed dd if=/dev/zero of="$big" bs=4M count=$((file_mb / 4)) conv=notrunc,fsync)"; keep t_dd "$t"
    t="$(timed read_checked "$big")"; keep t_read1 "$t"
    t="$(timed read_all "$big")"; keep t_readall "$t"
    t0="$(now)"; rm -f "$big"; t="$(elapsed "$t0" "$(now)")"; keep t_rm "$t"
    make_big "$big"; t="$(timed shred -n 1 -u "$big")"; keep t_shred1 "$t"
    make_big "$big"; t="$(ours file "$big" 6 3)"; keep t_ours0 "$t"
    make_big "$big"; t="$(ours file "$big" 16 0)"; keep t_ours3 "$t"
    make_big "$big"; t="$(timed shred -n 3 -u "$big")"; keep t_shred3 "$t"
done
t_ddrm="$(sum "$t_dd" "$t_rm")"
# Id 16 checks every chunk after its last pass, and the schedule checks the
# first and the last chunk once more.
lim1="$(sum "$t_dd" "$t_read1" "$t_rm")"
lim3="$(sum "$t_dd" "$t_dd" "$t_dd" "$t_readall" "$t_read1" "$t_rm")"
line "${file_mb} MiB, 1 pass (id 6)" "$t_ours1" "dd fsync" "$t_dd" "$lim1"
line "${file_mb} MiB, 1 pass (id 6)" "$t_ours1" "dd fsync + rm" "$t_ddrm" "$lim1"
line "${file_mb} MiB, 1 pass (id 6)" "$t_ours1" "shred -n 1 -u" "$t_shred1" "$lim1"
line "${file_mb} MiB, 1 pass, no read-back" "$t_ours0" "dd fsync" "$t_dd"
line "${file_mb} MiB, 1 pass, no read-back" "$t_ours0" "dd fsync + rm" "$t_ddrm"
line "${file_mb} MiB, 3 passes (id 16)" "$t_ours3" "dd fsync x1" "$t_dd" "$lim3"
line "${file_mb} MiB, 3 passes (id 16)" "$t_ours3" "shred -n 3 -u" "$t_shred3" "$lim3"

# (b) many small files in nested folders, one pass. dd, one process per
# file, runs once: it takes minutes.
tree="$work/tree"
make_tree "$tree"
t0="$(now)"
find "$tree" -type f -exec sh -c 'for f do dd if=/dev/zero of="$f" bs=4096 count=1 conv=notrunc,fsync status=none; done' sh {} +
t_tree_dd="$(elapsed "$t0" "$(now)")"
rm -rf "$tree"
# The limit of many small files is taken in one process that does to each
# file what dd would (write it with fsync, read it back direct): one dd per
# file would mostly time thousands of process starts.
tree_limit() { # prints the seconds of writing, of reading back and of removing
    local t0 times
    times="$(python3 - "$tree" <<'PY'
import mmap, os, sys, time
files = [os.path.join(d, f) for d, _, names in os.walk(sys.argv[1]) for f in names]
zeros = bytes(4096)
t0 = time.monotonic()
for path in files:
    fd = os.open(path, os.O_WRONLY)
    os.pwrite(fd, zeros, 0)
    os.fsync(fd)
    os.close(fd)
t1 = time.monotonic()
block = mmap.mmap(-1, 4096)  # page aligned, as direct reads need
for path in files:
    fd = os.open(path, os.O_RDONLY | os.O_DIRECT)
    os.preadv(fd, [block], 0)
    os.close(fd)
print("%.2f %.2f" % (t1 - t0, time.monotonic() - t1))
PY
)"
    t0="$(now)"; rm -rf "$tree"
    echo "$times $(elapsed "$t0" "$(now)")"
}
t_tree="" t_tree_write="" t_tree_read="" t_tree_rm="" t_tree_shred=""
for ((run = 0; run < runs; run++)); do
    make_tree "$tree"; t="$(ours folder "$tree" 6 0)"; keep t_tree "$t"
    make_tree "$tree"; read -r tw tr trm <<<"$(tree_limit)"
    keep t_tree_write "$tw"; keep t_tree_read "$tr"; keep t_tree_rm "$trm"
    make_tree "$tree"
    t0="$(now)"
    find "$tree" -type f -exec shred -n 1 -u {} +
    t="$(elapsed "$t0" "$(now)")"; keep t_tree_shred "$t"
    rm -rf "$tree"
done
limtree="$(sum "$t_tree_write" "$t_tree_read" "$t_tree_rm")"
line "${nfiles} x 4 KiB, 1 pass" "$t_tree" "dd fsync each" "$t_tree_dd" "$limtree"
line "${nfiles} x 4 KiB, 1 pass" "$t_tree" "shred -n 1 -u" "$t_tree_shred" "$limtree"

# (b2) many more small files: the cost per file, ours against its limit
# alone (shred over this many files takes minutes). Our run and the limit's
# alternate, so a burst of load elsewhere meets both alike.
t_many="" t_many_write="" t_many_read="" t_many_rm=""
if [ "$manyfiles" -gt 0 ]; then
    for ((run = 0; run < runs; run++)); do
        make_tree "$tree" "$manyfiles"; t="$(ours folder "$tree" 6 0)"; keep t_many "$t"
        make_tree "$tree" "$manyfiles"; read -r tw tr trm <<<"$(tree_limit)"
        keep t_many_write "$tw"; keep t_many_read "$tr"; keep t_many_rm "$trm"
    done
    limmany="$(sum "$t_many_write" "$t_many_read" "$t_many_rm")"
    line "${manyfiles} x 4 KiB, 1 pass" "$t_many" "write+fsync+rm" "$(sum "$t_many_write" "$t_many_rm")" "$limmany"
fi

# (c) the unused space of a small file system (or of DIR's).
if [ $# -ge 1 ]; then
    volume="$work"
    kind="the file system of $1"
else
    mnt="$scratch/mnt"
    mkdir -p "$mnt"
    truncate -s "${fs_mb}M" "$scratch/volume.img"
    if mkfs.ext4 -q -F "$scratch/volume.img" && mount -o loop "$scratch/volume.img" "$mnt" 2>/dev/null; then
        kind="${fs_mb} MiB ext4 on a loop device"
    else
        mount -t tmpfs -o "size=${fs_mb}m" tmpfs "$mnt"
        kind="${fs_mb} MiB tmpfs"
    fi
    volume="$mnt"
fi
# Our fill ends by discarding the free blocks (on a loop image that punches
# holes in the image file, which the next writer must fill again), dd does
# not: every timed run starts from discarded free space, so each one writes
# into the same state.
level() { fstrim "$volume" >/dev/null 2>&1 || true; sync; }
# The first fill of a new file system also sets up its allocator (bitmaps,
# buddy caches), which costs as much as the fill: one untimed fill first, so
# none of the timed runs pays for it.
if [ -n "$mnt" ]; then
    dd if=/dev/zero of="$volume/warm-up" bs=4M conv=fsync status=none 2>/dev/null || true
    rm -f "$volume/warm-up"
fi
# Filling the file system of DIR is done once only.
space_runs="$runs"
if [ -z "$mnt" ]; then space_runs=1; fi
t_space="" t_space0="" t_space_dd="" t_space_read="" t_space_rm=""
for ((run = 0; run < space_runs; run++)); do
    level; t="$(ours space "$volume" 6 0)"; keep t_space "$t"
    level; t="$(ours space "$volume" 6 3)"; keep t_space0 "$t"
    level
    t0="$(now)"
    dd if=/dev/zero of="$volume/dd-fill" bs=4M conv=fsync status=none 2>/dev/null || true
    t="$(elapsed "$t0" "$(now)")"; keep t_space_dd "$t"
    t="$(timed read_checked "$volume/dd-fill")"; keep t_space_read "$t"
    t0="$(now)"; rm -f "$volume/dd-fill"; t="$(elapsed "$t0" "$(now)")"; keep t_space_rm "$t"
done
t_space_ddrm="$(sum "$t_space_dd" "$t_space_rm")"
limspace="$(sum "$t_space_dd" "$t_space_read" "$t_space_rm")"
echo "Unused space: $kind"
line "unused space, 1 pass" "$t_space" "dd fill fsync" "$t_space_dd" "$limspace"
line "unused space, 1 pass" "$t_space" "dd fill + rm" "$t_space_ddrm" "$limspace"
line "unused space, 1 pass, no read-back" "$t_space0" "dd fill fsync" "$t_space_dd"
line "unused space, 1 pass, no read-back" "$t_space0" "dd fill + rm" "$t_space_ddrm"

echo "Limit parts (write, read back, remove): ${file_mb} MiB file $t_dd + $t_read1 (whole file $t_readall) + $t_rm;" \
    "small files $t_tree_write + $t_tree_read + $t_tree_rm;" \
    "${manyfiles} small files ${t_many_write:-0} + ${t_many_read:-0} + ${t_many_rm:-0}; unused space $t_space_dd + $t_space_read + $t_space_rm"
echo "Peak resident memory of our runs: $(sort -n "$scratch/peaks" | tail -1) KiB"
