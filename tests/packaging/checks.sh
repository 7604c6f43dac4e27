# What the packaging tests share, sourced: a temporary folder removed at the end, failures counted so
# that one run reports them all, and the verdict.

# zq_needs PROGRAM PACKAGE: ends the test as skipped (status 77) without PROGRAM.
zq_needs() {
    command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed (package $2)"; exit 77; }
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# zq_verdict NAME: ends the test, failed when any check failed.
zq_verdict() {
    [ "$failures" -eq 0 ] || exit 1
    echo "$1 passed"
}
