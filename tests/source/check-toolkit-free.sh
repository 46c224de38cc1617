#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The platform-free code includes no toolkit header, so every front end can reuse it.
set -euo pipefail
cd "$1"
hits=$(git ls-files -- 'attitudes/*' 'forms/*' 'window/*' ':!forms/qt/*' ':!forms/win32/*' ':!forms/web/*' |
  grep -E '\.(h|cpp)$' |
  xargs grep -nE '#include[[:space:]]*[<"](Q[A-Za-z]*|qt[a-z]*/|windows\.h|winuser\.h|wingdi\.h|emscripten[./])' || true)
if [[ -n "$hits" ]]; then
  echo "toolkit headers in platform-free code:"
  echo "$hits"
  exit 1
fi
