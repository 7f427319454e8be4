#!/bin/sh
# The misstep that README.md's "If git apply stops with an error, or changes nothing" tells last:
# in an unpacked copy that lies inside another git repository, git apply takes the change's paths
# from that repository's top folder, skips the change and says nothing; with the copy moved out of
# that repository, the same command applies it.
#
#   sh apply_inside_a_repository.sh FOLDER GIT_FOLDER
#
# FOLDER holds bar.diff and src/; GIT_FOLDER, the git that the build found. The build folder may
# itself lie inside a repository, the clone's: git looks for none above FOLDER
# (GIT_CEILING_DIRECTORIES), so that the one it finds is this script's.
set -eu
folder=$1
PATH=$2:$PATH
unset GIT_DIR GIT_WORK_TREE GIT_INDEX_FILE
GIT_CEILING_DIRECTORIES=$folder
export GIT_CEILING_DIRECTORIES

fail() {
  printf '%s\n' "$1" >&2
  exit 1
}
has_bar() { grep -q '"|"' src/traversals.hpp; }

rm -rf "$folder/outer" "$folder/moved-out"
mkdir -p "$folder/outer/copy"
cp -R "$folder/src" "$folder/outer/copy/src"
git init -q "$folder/outer"
cd "$folder/outer/copy"
said=$(git apply "$folder/bar.diff" 2>&1) || fail "git apply fails inside another repository: $said"
test -z "$said" || fail "git apply says something inside another repository: $said"
! has_bar || fail "git apply changes src/ inside another repository"
said=$(git apply -v "$folder/bar.diff" 2>&1)
case $said in
*"Skipped patch 'src/traversals.hpp'."*) ;;
*) fail "git apply -v does not say \"Skipped patch\" inside another repository: $said" ;;
esac

# Moved out: no repository holds it any more.
mkdir "$folder/moved-out"
mv "$folder/outer/copy" "$folder/moved-out/copy"
cd "$folder/moved-out/copy"
GIT_CEILING_DIRECTORIES=$folder/moved-out
git apply "$folder/bar.diff" || fail "git apply fails in the copy moved out of the repository"
has_bar || fail "git apply in the copy moved out of the repository does not put in the \"|\""
