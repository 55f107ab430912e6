#!/usr/bin/env bash
# The code speaks of the game in its own terms: no word of the documents it was planned from (their
# numbered parts, the project's numbered issues) and no other program, platform or runtime the game
# would be described by. Lists every offending line and exits with 1; run by `tools/setup.sh test`
# before the build.
#   tools/check_words.sh [repository folder]
# The patterns are written so that they do not match themselves ("[T]he" is no "The").
set -euo pipefail

root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$root"

patterns=(
  # The documents' parts, named or numbered, and the project's numbered issues.
  '\b[Tt]he P[a]rts?\b'
  '\bP[a]rts? [0-9]+(\.[0-9]+)?\b'
  '\b[Ii]ss[u]es? #?[0-9]+'
  '\b[Ss]pecificat[i]on\b'
  '\b[Pp]er (the )?sp[e]c\b'
  # Another program or its runtime named: its language's abbreviation (also inside names, such
  # as a function named after its error), its full name, its database engine, the system's
  # programming interface.
  '\bV[B](?![a-z])'
  '\b[Vv]isual B[a]sic\b'
  '\bJ[e]t\b'
  '\bW[i]n(32|64|API)\b'
  # The game described by what it came from, in words and in names (a test's name too).
  "\\b[Oo]rigin[a]l('s|’s| (platform|game|runtime|program|version|code|application|one)\\b)"
  'Origin[a]l(Platform|Game|Runtime|Program|Version)'
  # A runtime or language the game would be measured by; the desktop's runtime folder is no such.
  '\b([Tt]he|[Cc]lassic) r[u]ntime\b(?! (folder|directory))'
  '\b[Tt]he l[a]nguage\b'
)

status=0
for pattern in "${patterns[@]}"; do
  if grep -rnIP --exclude-dir=corpus -e "$pattern" src tests tools bench fuzz README.md; then
    status=1
  fi
done
if ((status)); then
  echo "check_words: the lines above name the planning documents, an issue or another program;" >&2
  echo "say what the code does in the game's own terms." >&2
fi
exit "$status"
