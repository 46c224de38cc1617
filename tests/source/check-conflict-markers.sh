#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# No tracked file keeps the markers of an unfinished merge: a line that opens
# with seven <, | or > and then a space or its end. A line of seven = alone is
# left to Markdown's headings.
set -euo pipefail
cd "$1"
hits=$(git grep -nIE '^(<{7}|\|{7}|>{7})( |$)' || true)
if [[ -n "$hits" ]]; then
  echo "merge-conflict markers in tracked files:"
  echo "$hits"
  exit 1
fi
