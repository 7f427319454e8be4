#!/bin/sh
# The misstep that README.md's "If git apply stops with an error, or changes nothing" tells last:
# in an unpacked copy that lies inside another git repository, git apply takes the paths from that
# repository's top folder, skips the change and says nothing; run again after `git init` in the
# copy, it applies the change.
#
#   sh apply_inside_a_repository.sh FOLDER GIT_FOLDER
#
# FOLDER holds bar.diff and src/; GIT_FOLDER, the git that the build found.
set -eu
folder=$1
PATH=$2:$PATH
unset GIT_DIR GIT_WORK_TREE GIT_INDEX_FILE

fail() {
  printf '%s\n' "$1" >&2
  exit 1
}
has_bar() { grep -q '"|"' src/traversals.hpp; }

rm -rf "$folder/outer"
mkdir -p "$folder/outer/copy"
cp -R "$folder/src" "$folder/outer/copy/src"
cd "$folder/outer"
git init -q
cd copy
said=$(git apply -v "$folder/bar.diff" 2>&1) || fail "git apply fails inside another repository: $said"
! has_bar || fail "git apply changes src/ inside another repository"
case $said in
*"Skipped patch 'src/traversals.hpp'."*) ;;
*) fail "git apply -v does not say \"Skipped patch\" inside another repository: $said" ;;
esac
git init -q
git apply "$folder/bar.diff" || fail "git apply fails after git init in the copy"
has_bar || fail "git apply after git init in the copy does not put in the \"|\""
