#!/bin/sh
# The misstep that README.md's "If git apply stops with an error, or changes nothing" tells last:
# in an unpacked copy that lies inside another git repository, git apply takes the change's paths
# from that repository's top folder, skips the change and says nothing; in a copy unpacked again
# into a folder that no repository holds, the same command applies it.
#
#   sh apply_inside_a_repository.sh FOLDER GIT_FOLDER
#
# FOLDER holds bar.diff and src/, as an unpacked copy holds them; GIT_FOLDER, the git that the build
# found. The build folder may itself lie inside a repository, the clone's: git looks for none above
# FOLDER (GIT_CEILING_DIRECTORIES), so that the only repository it can find is the one made here.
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

rm -rf "$folder/repository" "$folder/no-repository"
mkdir -p "$folder/repository/copy" "$folder/no-repository/copy"
git init -q "$folder/repository"
cp -R "$folder/src" "$folder/repository/copy/src"
cd "$folder/repository/copy"
said=$(git apply "$folder/bar.diff" 2>&1) || fail "git apply fails inside another repository: $said"
test -z "$said" || fail "git apply says something inside another repository: $said"
! has_bar || fail "git apply changes src/ inside another repository"
said=$(git apply -v "$folder/bar.diff" 2>&1)
case $said in
*"Skipped patch 'src/traversals.hpp'."*) ;;
*) fail "git apply -v does not say \"Skipped patch\" inside another repository: $said" ;;
esac

cp -R "$folder/src" "$folder/no-repository/copy/src"
cd "$folder/no-repository/copy"
git apply "$folder/bar.diff" || fail "git apply fails in a copy that no repository holds"
has_bar || fail "git apply in a copy that no repository holds does not put in the \"|\""
