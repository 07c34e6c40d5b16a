#!/usr/bin/env bash
# How the build chooses the manual page's date (cmake/man_date.cmake), so
# that a build can be repeated byte for byte: SOURCE_DATE_EPOCH when set,
# else the last commit's date when the source is a git checkout of its own,
# else none. Exits with 77 when git is missing.
#
#   man_date_test.sh MAN_DATE_CMAKE

set -uo pipefail
script=$1
command -v git >/dev/null || { echo "git is not installed: skipped"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

passed=0
failed=0
# expect DATE SOURCE_DIR [VAR=VALUE...]: the date chosen for SOURCE_DIR with
# that environment (SOURCE_DATE_EPOCH unset unless given).
expect() {
    local want=$1 source=$2
    shift 2
    local got
    got=$(env -u SOURCE_DATE_EPOCH "$@" cmake -DSOURCE_DIR="$source" -P "$script" 2>&1)
    if [[ $got == "$want" ]]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: $source with $* gave [$got], want [$want]"
    fi
}

# A checkout whose last commit was made on 2021-03-04 in UTC-8 (already the
# 5th in UTC: the committer's own date counts), and a tree inside it.
repo=$dir/repo
mkdir -p "$repo/vendored"
git -C "$repo" init -q
git -C "$repo" -c user.name=t -c user.email=t@t commit -q --allow-empty -m one \
    --date='2021-03-04T23:00:00-08:00'
GIT_COMMITTER_DATE='2021-03-04T23:00:00-08:00' \
    git -C "$repo" -c user.name=t -c user.email=t@t commit -q --amend --allow-empty -m one
mkdir "$dir/plain"

expect 2021-03-04 "$repo"
expect "" "$repo/vendored"
expect "" "$dir/plain"
expect 1970-01-02 "$dir/plain" SOURCE_DATE_EPOCH=86400
expect 2001-09-09 "$repo" SOURCE_DATE_EPOCH=1000000000
expect 2021-03-04 "$repo" SOURCE_DATE_EPOCH=
if env SOURCE_DATE_EPOCH=yesterday cmake -DSOURCE_DIR="$repo" -P "$script" >/dev/null 2>&1; then
    failed=$((failed + 1))
    echo "FAIL: a SOURCE_DATE_EPOCH that is no number was taken"
else
    passed=$((passed + 1))
fi

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
