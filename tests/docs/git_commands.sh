#!/bin/sh
# Runs the three git commands of README.md's Trying a change, each read from commands.txt, in a new
# repository that holds a copy of src/, as a learner's clone does, and says what a command left
# wrong in src/:
#
#   sh git_commands.sh FOLDER GIT_FOLDER
#
# FOLDER holds commands.txt, bar.diff and src/; GIT_FOLDER, the git that the build found.
set -eu
folder=$1
PATH=$2:$PATH
unset GIT_DIR GIT_WORK_TREE GIT_INDEX_FILE

fail() {
  printf '%s\n' "$1" >&2
  exit 1
}
line() { sed -n "$1p" "$folder/commands.txt"; }
# Runs the command on line $1 of commands.txt, as the learner's shell does.
run() {
  said=$(sh -c "$(line "$1")" 2>&1) || fail "\"$(line "$1")\" fails: $said"
}

rm -rf "$folder/clone"
mkdir "$folder/clone"
cp -R "$folder/src" "$folder/clone/src"
cd "$folder/clone"
git -c init.defaultBranch=main init -q
git add src
git -c user.name=learner -c user.email=learner@localhost -c commit.gpgsign=false \
  commit -q -m "src as committed"
git apply "$folder/bar.diff" || fail "the \"|\" of Trying a change does not apply to src/"

run 1
printf '// A change of an experiment.\n' >>src/traversals.hpp
run 2
git diff --quiet || fail "\"$(line 2)\" leaves a change in src/: $(git diff)"
git apply --check -R "$folder/bar.diff" 2>/dev/null ||
  fail "\"$(line 1)\" and \"$(line 2)\" take the \"|\" out of src/"
run 3
left=$(git status --porcelain)
test -z "$left" || fail "\"$(line 3)\" leaves src/ other than as committed: $left"
