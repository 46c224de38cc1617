#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Packs the build with cpack, as a user would, and holds the .deb to what Debian
# holds its own packages to: lintian reports no error and no warning, or
# hardening-check finds every protection in the installed program. Or checks cpack
# itself: every program it runs comes with the packages scripts/install-deps
# installs for a build ("tools"), and without the two that find the libraries it
# fails and says so, rather than make a .deb that names none ("missing-tool").
# Usage: check-package.sh lintian|hardening|tools|missing-tool BUILD_DIR [HARDENING_CHECK_OPTION...]
set -euo pipefail
check="$1"
build="$2"
shift 2
here="$(dirname "$0")"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/vandrel-package.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

if [[ "$check" == missing-tool ]]; then
  # Each tool hidden in a mount namespace of this test's own, where it is no program; one
  # not run as root makes a user namespace for it too.
  namespace=(--mount --propagation private)
  ((EUID == 0)) || namespace+=(--user --map-root-user)
  failures=0
  for tool in dpkg-shlibdeps file; do
    path="$(command -v "$tool")"
    status=0
    unshare "${namespace[@]}" sh -c 'mount --bind /dev/null "$1" && shift && exec "$@"' \
      sh "$path" cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/$tool" \
      >"$scratch/$tool.log" 2>&1 || status=$?
    if grep -q 'mount: \|unshare: ' "$scratch/$tool.log"; then
      cat "$scratch/$tool.log"
      echo "FAIL could not hide $tool in a mount namespace"
      exit 1
    fi
    made=("$scratch/$tool"/*.deb)
    if ((status == 0)) || [[ -e "${made[0]}" ]]; then
      echo "FAIL without $tool cpack still made ${made[0]##*/} (status $status)"
      failures=$((failures + 1))
    elif ! grep -q "$tool is not installed" "$scratch/$tool.log"; then
      cat "$scratch/$tool.log"
      echo "FAIL without $tool cpack failed without naming it"
      failures=$((failures + 1))
    else
      echo "ok   without $tool cpack makes no package and says: $(sed -n '/is not installed/,/^$/p' "$scratch/$tool.log" | tr -s ' \n' ' ')"
    fi
  done
  exit $((failures > 0))
fi

if [[ "$check" == tools ]]; then
  strace -f -qq -e trace=execve -e signal=none -o "$scratch/exec.log" \
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/deb" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; echo "FAIL cpack -G DEB failed"; exit 1; }
  mapfile -t programs < <(sed -n 's/^[0-9]* *execve("\([^"]*\)".* = 0$/\1/p' "$scratch/exec.log" |
    sort -u)
  # What a fresh Debian 12 has once the build list is installed: the list, all that its
  # packages depend on, and the essential packages every Debian system has.
  build_list="$(sed -n '/^build_packages=(/,/^)/p' "$here/../../scripts/install-deps" |
    sed 's/build_packages=(//; s/)//; s/#.*//' | tr -s ' \n' '\n' | grep -v '^$')"
  {
    echo "$build_list"
    # shellcheck disable=SC2086 # one package a word
    apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
      --no-replaces --no-enhances $build_list | sed -n 's/^ *\(Pre\)\{0,1\}Depends: //p' |
      tr -d '<>'
    dpkg-query -W -f '${Package} ${Essential}\n' | sed -n 's/ yes$//p'
  } | sed 's/:.*//' | sort -u >"$scratch/present"
  failures=0
  for program in "${programs[@]}"; do
    [[ "$program" == "$(command -v cpack)" ]] && continue
    # Debian 12's merged /usr: dpkg knows a file by the path its package gave, /bin or /usr/bin.
    owner=""
    for path in "$program" "$(readlink -f "$program")"; do
      for known in "$path" "${path#/usr}"; do
        [[ -n "$owner" ]] ||
          owner="$(dpkg -S "$known" 2>/dev/null | grep -v "^diversion" | head -n 1 | sed 's/[:,].*//')" || true
      done
    done
    if [[ -z "$owner" ]]; then
      echo "FAIL cpack ran $program, which no package holds"
      failures=$((failures + 1))
    elif ! grep -qx "$owner" "$scratch/present"; then
      echo "FAIL cpack ran $program from $owner, which the build list of scripts/install-deps does not bring"
      failures=$((failures + 1))
    else
      echo "ok   cpack ran $program, from $owner, which the build list brings"
    fi
  done
  ((${#programs[@]} > 1)) || { echo "FAIL strace saw cpack run nothing"; exit 1; }
  exit $((failures > 0))
fi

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
  *) echo "usage: $0 lintian|hardening|tools|missing-tool BUILD_DIR" >&2; exit 2 ;;
esac
