#!/bin/sh
# Runs one GoogleTest case of PROGRAM as the user nobody, for the cases root would pass only by
# skipping them (root reads every file). Run by another user it is skipped (exit 77): that
# user's ordinary run already tests the case.
#   unprivileged.sh PROGRAM TEST_NAME
set -eu
program=$1
name=$2
if [ "$(id -u)" -ne 0 ]; then
    echo "not root: the ordinary run is already unprivileged"
    exit 77
fi
# A copy of the program in a folder the user nobody can enter, whatever the permissions of the build
# tree, and a temporary folder of nobody's own for the test's fixtures.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$program" "$work/"
chmod 755 "$work/${program##*/}"
mkdir "$work/tmp"
chown nobody "$work/tmp"
status=0
TMPDIR=$work/tmp setpriv --reuid=nobody --regid=nogroup --clear-groups \
    "$work/${program##*/}" --gtest_filter="$name" >"$work/log" 2>&1 || status=$?
cat "$work/log"
[ "$status" -eq 0 ] || exit "$status"
# A case that skipped itself, or a name that matched none, passed nothing.
if grep -q '^\[  SKIPPED \]' "$work/log" || ! grep -q '^\[  PASSED  \] 1 test\.' "$work/log"; then
    echo "unprivileged.sh: $name did not run and pass as nobody" >&2
    exit 1
fi
