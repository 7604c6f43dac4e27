#!/usr/bin/env bash
# How scripts/setup.sh installs missing packages, with apt-get, sudo, id and dpkg-query replaced by
# stand-ins that record what they were given: as root, as a user through sudo (whose reset environment
# must still carry the non-interactive frontend) and as a user on a machine without sudo.
# Usage: setup_test.sh SETUP_SCRIPT
set -uo pipefail
setup=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/../packaging/checks.sh"

bin=$tmp/bin
mkdir "$bin"
# Only the tools the function uses besides the stand-ins, so that "no sudo" is true on this PATH.
for tool in env grep cat dirname; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
cat >"$bin/dpkg-query" <<'STANDIN'
#!/bin/sh
exit 1
STANDIN
cat >"$bin/id" <<'STANDIN'
#!/bin/sh
echo "$ZQ_TEST_UID"
STANDIN
cat >"$bin/apt-get" <<'STANDIN'
#!/bin/sh
echo "apt-get $* frontend=${DEBIAN_FRONTEND:-unset}" >>"$ZQ_TEST_LOG"
STANDIN
# As sudo's env_reset does: the command runs with a fresh environment.
cat >"$bin/sudo" <<'STANDIN'
#!/bin/sh
exec env -i PATH="$PATH" ZQ_TEST_LOG="$ZQ_TEST_LOG" "$@"
STANDIN
chmod +x "$bin"/*

# install UID [WITHOUT_SUDO]: runs the installation of two missing packages; its output goes to
# $tmp/output, the stand-ins' calls to $tmp/log.
install() {
    : >"$tmp/log"
    [ "${2:-}" = without-sudo ] && rm -f "$bin/sudo"
    (
        export PATH=$bin ZQ_TEST_UID=$1 ZQ_TEST_LOG=$tmp/log
        unset DEBIAN_FRONTEND
        source "$setup"
        zq_install_missing_packages alpha beta
    ) >"$tmp/output" 2>&1
}

for uid in 0 1000; do
    install "$uid" || fail "uid $uid: the installation failed: $(cat "$tmp/output")"
    grep -qx "apt-get install -y -qq --no-install-recommends alpha beta frontend=noninteractive" "$tmp/log" ||
        fail "uid $uid: apt-get install did not run non-interactively: $(cat "$tmp/log")"
    grep -q "^apt-get update -qq " "$tmp/log" ||
        fail "uid $uid: apt-get update did not run: $(cat "$tmp/log")"
done

if install 1000 without-sudo; then
    fail "without sudo the installation did not fail"
fi
grep -q "run as root, or install sudo" "$tmp/output" || fail "without sudo nothing said so: $(cat "$tmp/output")"
grep -q "alpha beta" "$tmp/output" || fail "without sudo the missing packages were not named"
[ ! -s "$tmp/log" ] || fail "without sudo apt-get ran: $(cat "$tmp/log")"

zq_verdict "setup script's installation"
