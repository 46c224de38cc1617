#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Packs the build with cpack, as a user would, and holds the .deb to what Debian
# holds its own packages to: lintian reports no error and no warning, or
# hardening-check finds every protection in the installed program.
# Usage: check-package.sh lintian|hardening BUILD_DIR [HARDENING_CHECK_OPTION...]
set -euo pipefail
check="$1"
build="$2"
shift 2

scratch="$(mktemp -d "${TMPDIR:-/tmp}/vandrel-package.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; echo "FAIL cpack -G DEB failed"; exit 1; }
deb=("$scratch"/*.deb)

case "$check" in
  lintian)
    # Informational tags are printed too, to be seen; only errors and warnings fail.
    report="$(lintian --info --display-info "${deb[0]}" 2>&1 | grep -v '^running with root privileges')" || true
    echo "$report"
    if grep -qE '^[EW]: ' <<<"$report"; then
      echo "FAIL lintian reports errors or warnings on ${deb[0]##*/}"
      exit 1
    fi
    echo "ok   lintian reports no error and no warning on ${deb[0]##*/}"
    ;;
  hardening)
    dpkg-deb -x "${deb[0]}" "$scratch/root"
    program="$scratch/root/usr/libexec/vandrel/vandrel"
    # Debian 12's C library start files carry no control-flow marks, so no program linked
    # with them can: that line is left to hardening-check's own option for it.
    report="$(hardening-check --nocfprotection "$@" "$program")" && status=0 || status=$?
    echo "$report"
    if ((status != 0)) || grep -v '(ignored)$' <<<"$report" | grep -q ': no'; then
      echo "FAIL hardening-check finds a protection missing in the installed program"
      exit 1
    fi
    echo "ok   hardening-check finds every protection that applies in the installed program"
    ;;
  *) echo "usage: $0 lintian|hardening BUILD_DIR" >&2; exit 2 ;;
esac
