#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Our C++ sources are exactly as clang-format writes them.
set -euo pipefail
cd "$1"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
