#!/usr/bin/env bash
# Compares the erasure engine with the physical limit of the same work and
# with the erasure tools of the machine, each timed the same way: as a whole
# process (start, work, exit), on one clock, with the page cache written out
# and dropped before every timed run. Every case runs its contenders in turn,
# round after round (the first of a round changes each round), so a burst of
# load elsewhere on the machine meets them all alike.
#
#   bench/run.sh [DIR]
#
# Ours is the bench_wipe program, a whole process like the others (its own
# timer is not used). The limit is what the same bytes cost with the plainest
# tools: dd writing them with conv=fsync, dd reading back from the medium
# (iflag=direct) what our schedule checks, and rm; for small files one process
# that writes, fsyncs, reads back (O_DIRECT) and unlinks each file. The peers,
# where installed: shred, srm and sfill (secure-delete), wipe and bleachbit;
# a peer that is not installed gets no column, a peer without such a mode gets
# "-".
#
# Cases: one large file with one pass (id 6), three passes (id 16) and 35
# passes (id 9); many small files in nested folders, twice (BENCH_FILES and
# BENCH_MANY_FILES); the unused space of a file system. With DIR the cases run
# in DIR and the unused-space case fills the file system that holds DIR, once.
# Without it a temporary folder is made, and the unused-space case gets a
# loop-mounted ext4 image of its own (a tmpfs where loop mounts are not
# allowed; left out where neither may be mounted).
#
# Sizes and rounds can be lowered for slow machines:
#   BENCH_FILE_MB   (1024)   size of the large file
#   BENCH_MULTI_MB  (BENCH_FILE_MB) size of the file of the 3 and 35 passes
#   BENCH_FILES     (10000)  number of 4 KiB files
#   BENCH_MANY_FILES (100000) number of 4 KiB files of the second small-files
#                            case (0 leaves it out)
#   BENCH_FS_MB     (256)    size of the scratch file system
#   BENCH_RUNS      (3)      rounds of each case (at least 3)
#   BENCH_CASES     (all)    the cases to run, of: file1 file3 file35 files
#                            manyfiles space
# BUILD_DIR (build/) is where the benchmark program is built (configured with
# VANTOR_BENCH=ON; an existing build folder keeps its other settings).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="${BUILD_DIR:-$root/build}"
file_mb="${BENCH_FILE_MB:-1024}"
multi_mb="${BENCH_MULTI_MB:-$file_mb}"
nfiles="${BENCH_FILES:-10000}"
manyfiles="${BENCH_MANY_FILES:-100000}"
fs_mb="${BENCH_FS_MB:-256}"
runs="${BENCH_RUNS:-3}"
cases="${BENCH_CASES:-file1 file3 file35 files manyfiles space}"
if [ "$runs" -lt 3 ]; then
    echo "BENCH_RUNS=$runs: taking 3, the fewest rounds a median means something with." >&2
    runs=3
fi

cmake -S "$root" -B "$build" -DVANTOR_BENCH=ON >/dev/null
if ! grep -q '^CMAKE_BUILD_TYPE:STRING=.\+' "$build/CMakeCache.txt"; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" --target bench_wipe >/dev/null
bench="$build/bench/bench_wipe"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/vantor-bench.XXXXXX")"
mnt=""
work_own=""
cleanup() {
    if [ -n "$mnt" ] && mountpoint -q "$mnt"; then umount "$mnt" || umount -l "$mnt"; fi
    rm -rf "$scratch"
    if [ -n "$work_own" ]; then rm -rf "$work_own"; fi
}
trap cleanup EXIT

# The program keeps its data folder and home inside the scratch folder, and
# so do the peers (bleachbit writes its settings into the home folder).
export VANTOR_ROOT="$scratch/root" HOME="$scratch/home" QT_LOGGING_RULES="*.debug=false"
mkdir -p "$VANTOR_ROOT" "$HOME"

if [ $# -ge 1 ]; then
    work="$(mktemp -d "$1/vantor-bench.XXXXXX")"
    work_own="$work"
else
    work="$scratch/work"
    mkdir -p "$work"
fi

# ------------------------------------------------------------------ helpers
now() { local t="$EPOCHREALTIME"; echo "${t/,/.}"; } # no process of its own
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }'; }
if [ -w /proc/sys/vm/drop_caches ] && (echo 3 >/proc/sys/vm/drop_caches) 2>/dev/null; then
    caches="written out and dropped before every timed run"
    drop_caches() { sync; echo 3 >/proc/sys/vm/drop_caches; }
else
    caches="written out (sync) before every timed run; dropping them is not allowed here"
    drop_caches() { sync; }
fi
have() { command -v "$1" >/dev/null 2>&1; }

make_big() { dd if=/dev/zero of="$1" bs=1M count="$2" conv=fsync status=none; }
make_tree() { # DIR COUNT: COUNT files of 4 KiB in three levels of folders
    python3 - "$1" "$2" <<'PY'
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
overwrite() { dd if=/dev/zero of="$1" bs=1M count="$2" conv=notrunc,fsync status=none; }
# The limit of many small files: what our engine does to each file, done in
# one process (one dd per file would mostly time thousands of process starts):
# write it with fsync, read it back from the medium, unlink it; then the
# folders go.
limit_tree() {
    python3 - "$1" <<'PY'
import mmap, os, sys
top = sys.argv[1]
zeros = bytes(4096)
block = mmap.mmap(-1, 4096)  # page aligned, as direct reads need
for d, subdirs, names in os.walk(top, topdown=False):
    for name in names:
        path = os.path.join(d, name)
        fd = os.open(path, os.O_WRONLY)
        os.pwrite(fd, zeros, 0)
        os.fsync(fd)
        os.close(fd)
        fd = os.open(path, os.O_RDONLY | os.O_DIRECT)
        os.preadv(fd, [block], 0)
        os.close(fd)
        os.unlink(path)
    os.rmdir(d)
PY
}

# ------------------------------------------------------------------ rounds
# A contender is a function that does the whole work of the case; its label
# says what it runs. Peers are named by the tool they need.
declare -A label times failed
peers=(shred srm sfill wipe bleachbit)
installed=()
missing=()
for p in "${peers[@]}"; do
    if have "$p"; then installed+=("$p"); else missing+=("$p"); fi
done
ours_out="$scratch/ours.out"
: >"$ours_out"
declare -a summary_rows
left_behind=()

# run_case NAME TITLE PREPARE TARGET CONTENDER...: every round runs each
# contender once: PREPARE (untimed) makes the input, the caches are written
# out and dropped, the contender is timed as a whole, and whatever it left
# behind is removed (untimed) and noted. A contender that fails keeps its
# output (shown under the table) and gets no median.
run_case() {
    local name="$1" title="$2" prepare="$3" target="$4"
    shift 4
    local contenders=("$@") n=$# round i c t0 t1 log
    for c in "${contenders[@]}"; do times[$c]=""; failed[$c]=""; : >"$scratch/$c.log"; done
    for ((round = 0; round < runs; round++)); do
        for ((i = 0; i < n; i++)); do
            c="${contenders[$(((i + round) % n))]}"
            "$prepare"
            drop_caches
            log="$scratch/$c.log"
            t0="$(now)"
            if "$c" >>"$log" 2>&1; then
                t1="$(now)"
                times[$c]+=" $(elapsed "$t0" "$t1")"
            else
                failed[$c]="$log"
                if [ "$c" = "${contenders[0]}" ]; then
                    echo "$c failed:" >&2
                    tail -20 "$log" >&2
                    exit 1
                fi
            fi
            if [ -e "$target" ] && [ "$name" != space ]; then
                left_behind+=("${label[$c]} left $target in place")
            fi
            tidy "$name"
        done
    done
    report "$title" "${contenders[@]}"
}
tidy() {
    if [ "$1" = space ]; then
        find "$volume" -mindepth 1 -maxdepth 1 ! -name lost+found -exec rm -rf {} +
    else
        rm -rf "$big" "$tree"
    fi
}
stats() { # TIMES...: prints "min median"
    printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.2f %.2f", v[1], m }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
# Prints a case's table: each contender's least and median seconds and the
# median of ours divided by its median (below 1: ours is faster). The row of
# the summary keeps ours against the limit and against each installed peer.
report() {
    local title="$1"
    shift
    local ours="$1" c min med ours_med row cells p
    read -r _ ours_med <<<"$(stats ${times[$ours]})"
    echo
    echo "$title ($runs rounds)"
    printf '  %-52s %9s %9s %9s\n' contender "min s" "median s" "ours/it"
    for c in "$@"; do
        if [ -n "${failed[$c]}" ]; then
            printf '  %-52s failed; the end of its output:\n' "${label[$c]}"
            tail -5 "${failed[$c]}" | sed 's/^/    /'
            continue
        fi
        read -r min med <<<"$(stats ${times[$c]})"
        printf '  %-52s %9s %9s %9s\n' "${label[$c]}" "$min" "$med" "$(ratio "$ours_med" "$med")"
    done
    cells="$(printf '%-30s %8s' "$title" "$ours_med")"
    for p in limit "${installed[@]}"; do
        c="$(contender_of "$p" "$@")"
        if [ -z "$c" ]; then
            cells+="$(printf ' %10s' -)"
        elif [ -n "${failed[$c]}" ]; then
            cells+="$(printf ' %10s' failed)"
        else
            read -r _ med <<<"$(stats ${times[$c]})"
            cells+="$(printf ' %10s' "$(ratio "$ours_med" "$med")")"
        fi
    done
    summary_rows+=("$cells")
}
contender_of() { # PEER CONTENDER...: the contender of that peer in the list
    local p="$1" c
    shift
    for c in "$@"; do
        case "$c" in *_"$p") echo "$c"; return ;; esac
    done
}
# Adds the contenders of installed peers to the list named $1.
with_peers() {
    local -n into="$1"
    shift
    local p
    for p in "$@"; do
        if have "$p"; then into+=("${case_prefix}_$p"); fi
    done
}

echo "Work folder: $work ($(df -T "$work" | awk 'NR==2 { print $2 }')); caches $caches"
echo "Peers installed: ${installed[*]:-none}${missing[*]:+; not installed (no column): ${missing[*]}}"
echo "Load average at the start: $(cat /proc/loadavg)"

big="$work/big.bin"
tree="$work/tree"
size_mb="$file_mb"
prepare_big() { make_big "$big" "$size_mb"; }

# ------------------------------------------------------ one large file
label[file1_ours]="ours: bench_wipe file, id 6 (1 pass, checks)"
file1_ours() { "$bench" file "$big" 6 0 >>"$ours_out"; }
label[file1_limit]="limit: dd conv=fsync, direct read-back, rm"
file1_limit() { overwrite "$big" "$size_mb" && read_checked "$big" && rm -f "$big"; }
label[file1_shred]="shred -n 1 -u"
file1_shred() { shred -n 1 -u "$big"; }
label[file1_srm]="srm -l -l (1 random pass)"
file1_srm() { srm -l -l "$big"; }
label[file1_wipe]="wipe -f -s -q -Q 1"
file1_wipe() { wipe -f -s -q -Q 1 "$big"; }
label[file1_bleachbit]="bleachbit --shred"
file1_bleachbit() { bleachbit --shred "$big"; }

# Id 16 checks every chunk after its last pass, and the schedule checks the
# first and the last chunk once more.
label[file3_ours]="ours: bench_wipe file, id 16 (3 passes, checks)"
file3_ours() { "$bench" file "$big" 16 0 >>"$ours_out"; }
label[file3_limit]="limit: 3 x dd conv=fsync, direct read-back, rm"
file3_limit() {
    overwrite "$big" "$size_mb" && overwrite "$big" "$size_mb" && overwrite "$big" "$size_mb" &&
        read_all "$big" && read_checked "$big" && rm -f "$big"
}
label[file3_shred]="shred -n 3 -u"
file3_shred() { shred -n 3 -u "$big"; }
label[file3_wipe]="wipe -f -s -q -Q 3"
file3_wipe() { wipe -f -s -q -Q 3 "$big"; }

# Id 9 has no check of its own; the schedule checks the first and the last
# chunk.
label[file35_ours]="ours: bench_wipe file, id 9 (35 passes, checks)"
file35_ours() { "$bench" file "$big" 9 0 >>"$ours_out"; }
label[file35_limit]="limit: 35 x dd conv=fsync, direct read-back, rm"
file35_limit() {
    local k
    for ((k = 0; k < 35; k++)); do overwrite "$big" "$size_mb" || return 1; done
    read_checked "$big" && rm -f "$big"
}
label[file35_shred]="shred -n 35 -u"
file35_shred() { shred -n 35 -u "$big"; }
label[file35_srm]="srm (its own 38 writes)"
file35_srm() { srm "$big"; }
label[file35_wipe]="wipe -f -s (its own 35 passes)"
file35_wipe() { wipe -f -s "$big"; }

for case_name in $cases; do
    list=()
    case "$case_name" in
    file1)
        size_mb="$file_mb"; case_prefix=file1; list=(file1_ours file1_limit)
        with_peers list shred srm wipe bleachbit
        run_case file "${file_mb} MiB file, 1 pass" prepare_big "$big" "${list[@]}"
        ;;
    file3)
        size_mb="$multi_mb"; case_prefix=file3; list=(file3_ours file3_limit)
        with_peers list shred wipe
        run_case file "${multi_mb} MiB file, 3 passes" prepare_big "$big" "${list[@]}"
        ;;
    file35)
        size_mb="$multi_mb"; case_prefix=file35; list=(file35_ours file35_limit)
        with_peers list shred srm wipe
        run_case file "${multi_mb} MiB file, 35 passes" prepare_big "$big" "${list[@]}"
        ;;
    esac
done

# ------------------------------------------------------ many small files
count="$nfiles"
prepare_tree() { make_tree "$tree" "$count"; }
label[tree_ours]="ours: bench_wipe folder, id 6 (1 pass, checks)"
tree_ours() { "$bench" folder "$tree" 6 0 >>"$ours_out"; }
label[tree_limit]="limit: write+fsync+direct read+unlink, one process"
tree_limit() { limit_tree "$tree"; }
label[tree_shred]="shred -n 1 -u (find -exec +), rm -r"
tree_shred() { find "$tree" -type f -exec shred -n 1 -u {} + && rm -rf "$tree"; }
label[tree_srm]="srm -r -l -l"
tree_srm() { srm -r -l -l "$tree"; }
label[tree_wipe]="wipe -r -f -s -q -Q 1"
tree_wipe() { wipe -r -f -s -q -Q 1 "$tree"; }
label[tree_bleachbit]="bleachbit --shred"
tree_bleachbit() { bleachbit --shred "$tree"; }

for case_name in $cases; do
    case "$case_name" in
    files) count="$nfiles" ;;
    manyfiles)
        count="$manyfiles"
        [ "$count" -gt 0 ] || continue
        ;;
    *) continue ;;
    esac
    list=(tree_ours tree_limit)
    case_prefix=tree
    with_peers list shred srm wipe bleachbit
    run_case files "${count} files of 4 KiB, 1 pass" prepare_tree "$tree" "${list[@]}"
done

# ------------------------------------------------------ unused space
if [[ " $cases " == *" space "* ]]; then
    volume=""
    if [ $# -ge 1 ]; then
        volume="$work"
        kind="the file system of $1"
    else
        mnt="$scratch/mnt"
        mkdir -p "$mnt"
        truncate -s "${fs_mb}M" "$scratch/volume.img"
        if mkfs.ext4 -q -F "$scratch/volume.img" && mount -o loop "$scratch/volume.img" "$mnt" 2>/dev/null; then
            kind="${fs_mb} MiB ext4 on a loop device"
            volume="$mnt"
        elif mount -t tmpfs -o "size=${fs_mb}m" tmpfs "$mnt" 2>/dev/null; then
            kind="${fs_mb} MiB tmpfs"
            volume="$mnt"
        else
            echo
            echo "Unused space: left out, this user may mount no scratch file system (give a DIR to fill its file system)"
        fi
    fi
fi
if [ -n "${volume:-}" ]; then
    # Our fill ends by discarding the free blocks (on a loop image that
    # punches holes in the image file, which the next writer must fill
    # again), the others do not: every timed run starts from discarded free
    # space, so each one writes into the same state.
    level() { fstrim "$volume" >/dev/null 2>&1 || true; sync; }
    # The first fill of a new file system also sets up its allocator (bitmaps,
    # buddy caches), which costs as much as the fill: one untimed fill first,
    # so none of the timed runs pays for it.
    if [ -n "$mnt" ]; then
        dd if=/dev/zero of="$volume/warm-up" bs=4M conv=fsync status=none 2>/dev/null || true
        rm -f "$volume/warm-up"
    fi
    label[space_ours]="ours: bench_wipe space, id 6 (1 pass, checks)"
    space_ours() { "$bench" space "$volume" 6 0 >>"$ours_out"; }
    label[space_limit]="limit: dd fill conv=fsync, direct read-back, rm"
    space_limit() {
        dd if=/dev/zero of="$volume/dd-fill" bs=4M conv=fsync status=none 2>/dev/null || true
        read_checked "$volume/dd-fill" && rm -f "$volume/dd-fill"
    }
    label[space_sfill]="sfill -l -l (1 random pass, free inodes too)"
    space_sfill() { sfill -l -l "$volume"; }
    label[space_bleachbit]="bleachbit --wipe-free-space"
    space_bleachbit() { bleachbit --wipe-free-space "$volume"; }
    list=(space_ours space_limit)
    case_prefix=space
    with_peers list sfill bleachbit
    # Filling the file system of DIR is done once only.
    if [ -z "$mnt" ]; then runs=1; fi
    echo
    echo "Unused space: $kind"
    run_case space "unused space, 1 pass" level "$volume" "${list[@]}"
fi

echo
echo "Medians of ours divided by each contender's (below 1: ours is faster; - : no such mode)"
head="$(printf '%-30s %8s' case "ours s")"
for p in limit "${installed[@]}"; do head+="$(printf ' %10s' "$p")"; done
echo "$head"
printf '%s\n' "${summary_rows[@]}"
for note in "${left_behind[@]}"; do echo "Note: $note"; done
echo "Peak resident memory of our runs: $(sed -n 's/.*peak_rss_kib=\([0-9]*\).*/\1/p' "$ours_out" | sort -n | tail -1) KiB"
echo "Load average at the end: $(cat /proc/loadavg)"
