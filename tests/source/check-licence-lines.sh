#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every source file opens with its licence as an SPDX line, in its language's
# comment form; what must stay first (#!, <?xml, <!DOCTYPE) comes before it.
# Pictures, texts and settings files carry none.
set -euo pipefail
cd "$1"

# The line FILE must hold, or nothing for a file that is not source.
licence_line() {
  local tag='SPDX-License-Identifier: MIT' name="${1##*/}"
  # A template takes the form of what it makes: XML when it opens as XML.
  [[ "$name" == *.in && "$(head -c5 "$1")" == @(<?xml|<!DOC) ]] && name="${name%.in}.xml"
  [[ "$name" == *.[1-9].in ]] && name="${name%.in}"
  case "$name" in
    *.cpp | *.h | *.rc | *.js | *.mjs) echo "// $tag" ;;
    *.css) echo "/* $tag */" ;;
    *.html | *.xml) echo "<!-- $tag -->" ;;
    *.[1-9]) echo ".\\\" $tag" ;;
    CMakeLists.txt | *.cmake | *.sh | *.py | *.in | *.supp) echo "# $tag" ;;
    *.*) ;;
    *) [[ "$(head -c2 "$1")" == '#!' ]] && echo "# $tag" ;;
  esac
  return 0
}

missing=()
while IFS= read -r -d '' file; do
  line="$(licence_line "$file")"
  [[ -n "$line" ]] || continue
  at=1
  while [[ "$(sed -n "${at}p" "$file")" == @('#!'|'<?xml'|'<!DOCTYPE')* ]]; do at=$((at + 1)); done
  [[ "$(sed -n "${at}p" "$file")" == "$line" ]] || missing+=("$file (line $at: $line)")
done < <(git ls-files -z)

if ((${#missing[@]} > 0)); then
  echo "source files without their licence line:"
  printf '  %s\n' "${missing[@]}"
  exit 1
fi
