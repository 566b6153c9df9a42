#!/usr/bin/env bash
# Counts the test cases that skipped in ctest's log of the tests' output
# (build/Testing/Temporary/LastTest.log) and says why, grouped by the kind
# their reason starts with: a test that cannot run here skips with
# QSKIP("<kind>: <what>"), e.g. "needs root: loop devices and private mount
# namespaces". A whole test that skips in initTestCase counts once.
#
#   scripts/skip-summary.sh LOG...
set -euo pipefail

awk '
function note(kind, what) {
    total++
    if (!(kind in count))
        kinds[++nkinds] = kind
    count[kind]++
    if (what == "")
        return
    key = kind SUBSEP what
    if (!(key in detail))
        whats[kind, ++nwhats[kind]] = what
    detail[key]++
}
# QtTest: "SKIP   : Class::function(data tag) reason"; a data tag may hold
# parentheses and spaces of its own, so the reason starts after the bracket
# that closes the first one.
/^SKIP +: [^ ]+::/ {
    line = $0
    sub(/^SKIP +: /, "", line)
    open = index(line, "(")
    if (open == 0)
        next
    depth = 0
    for (i = open; i <= length(line); i++) {
        c = substr(line, i, 1)
        if (c == "(")
            depth++
        else if (c == ")" && --depth == 0)
            break
    }
    reason = substr(line, i + 1)
    sub(/^ +/, "", reason)
    sub(/ +$/, "", reason)
    if (match(reason, /^[^:]+: /))
        note(substr(reason, 1, RLENGTH - 2), substr(reason, RLENGTH + 1))
    else
        note("other", reason)
}
END {
    if (total == 0) {
        print "Skipped: none."
        exit
    }
    printf "Skipped: %d test case%s, by reason:\n", total, total == 1 ? "" : "s"
    # The largest group first (a stable insertion sort: mawk has no sort).
    for (k = 2; k <= nkinds; k++)
        for (j = k; j > 1 && count[kinds[j]] > count[kinds[j - 1]]; j--) {
            t = kinds[j]; kinds[j] = kinds[j - 1]; kinds[j - 1] = t
        }
    for (k = 1; k <= nkinds; k++) {
        kind = kinds[k]
        for (w = 2; w <= nwhats[kind]; w++)
            for (j = w; j > 1 && detail[kind, whats[kind, j]] > detail[kind, whats[kind, j - 1]]; j--) {
                t = whats[kind, j]; whats[kind, j] = whats[kind, j - 1]; whats[kind, j - 1] = t
            }
        list = ""
        for (w = 1; w <= nwhats[kind]; w++) {
            what = whats[kind, w]
            list = list (w > 1 ? "; " : "") what " (" detail[kind, what] ")"
        }
        printf "  %4d %s%s\n", count[kind], kind, list == "" ? "" : ": " list
    }
}
' "$@"
