#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The picture codec is the ground floor of the forms library: nothing in
# forms/bitmap/ includes a header of forms/ from outside that folder.
set -euo pipefail
cd "$1"
hits=$(git ls-files -- 'forms/bitmap/*' |
  grep -E '\.(h|cpp)$' |
  xargs grep -nE '#include[[:space:]]*"forms/' |
  grep -vE '#include[[:space:]]*"forms/bitmap/' || true)
if [[ -n "$hits" ]]; then
  echo "forms/bitmap/ includes from above it:"
  echo "$hits"
  exit 1
fi
