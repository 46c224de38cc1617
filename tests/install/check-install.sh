#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the built program into a scratch DESTDIR and packs it with cpack, then
# checks both layouts file by file, validates the desktop entry and metainfo,
# and starts the unpacked package's vandrel command from several folders.
# Usage: check-install.sh BUILD_DIR SOURCE_DIR PYTHON
set -euo pipefail
build="$1"
source="$2"
python="$3"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/vandrel-install.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

expected_files() {
  local prefix="$1"
  {
    echo "$prefix/bin/vandrel"
    echo "$prefix/libexec/vandrel/vandrel"
    echo "$prefix/share/doc/vandrel/copyright"
    echo "$prefix/share/applications/vandrel.desktop"
    for size in 16 32 48 64 128 256; do echo "$prefix/share/icons/hicolor/${size}x${size}/apps/vandrel.png"; done
    echo "$prefix/share/doc/vandrel/changelog.gz"
    echo "$prefix/share/man/man1/vandrel.1.gz"
    echo "$prefix/share/metainfo/io.github.vandrel.vandrel.metainfo.xml"
    for picture in "$source"/graph/*.bmp; do echo "$prefix/share/vandrel/graph/${picture##*/}"; done
  } | sort
}

# ROOT is the folder the files landed in, PREFIX the path they will have on the
# target machine, which is also where the desktop entry starts the program.
check_layout() {
  local what="$1" root="$2" prefix="$3"
  local listed
  listed="$(cd "$root" && find . -type f -printf '/%P\n' | sort)"
  if [[ "$listed" != "$(expected_files "$prefix")" ]]; then
    fail "$what: files differ from the expected layout (< expected, > found):"
    diff <(expected_files "$prefix") <(echo "$listed") || true
    return
  fi
  echo "ok   $what: exactly the expected $(echo "$listed" | wc -l) files"

  for program in bin/vandrel libexec/vandrel/vandrel; do
    [[ -x "$root$prefix/$program" ]] || fail "$what: $program is not executable"
  done
  cmp -s "$source/LICENSE" "$root$prefix/share/doc/vandrel/copyright" ||
    fail "$what: share/doc/vandrel/copyright differs from LICENSE"
  for picture in "$source"/graph/*.bmp; do
    cmp -s "$picture" "$root$prefix/share/vandrel/graph/${picture##*/}" ||
      fail "$what: share/vandrel/graph/${picture##*/} differs from graph/"
  done
  for size in 16 32 48 64 128 256; do
    cmp -s "$source/app/icons/vandrel-$size.png" \
      "$root$prefix/share/icons/hicolor/${size}x${size}/apps/vandrel.png" ||
      fail "$what: the ${size}x${size} icon differs from app/icons/vandrel-$size.png"
  done
  local entry="$root$prefix/share/applications/vandrel.desktop"
  grep -qx "Path=$prefix/share/vandrel" "$entry" ||
    fail "$what: the desktop entry's Path is not $prefix/share/vandrel: $(grep '^Path=' "$entry")"
  for line in Name=Vandrel Exec=vandrel Icon=vandrel; do
    grep -qx "$line" "$entry" || fail "$what: the desktop entry lacks $line"
  done
  if desktop-file-validate "$entry"; then
    echo "ok   $what: desktop-file-validate accepts the desktop entry"
  else
    fail "$what: desktop-file-validate rejects the desktop entry"
  fi
  # Not even a pedantic remark: each would show in a software centre's review.
  local remarks
  if remarks="$(appstreamcli validate --no-net --pedantic --no-color \
    "$root$prefix/share/metainfo/io.github.vandrel.vandrel.metainfo.xml")" &&
    ! grep -qE '^[EWIP]: ' <<<"$remarks"; then
    echo "ok   $what: appstreamcli accepts the metainfo without a remark"
  else
    fail "$what: appstreamcli has remarks on the metainfo: $remarks"
  fi
  # The whole tree: the metainfo together with the desktop entry and icon it points to.
  if appstreamcli validate-tree --no-net "$root"; then
    echo "ok   $what: appstreamcli accepts the installed tree"
  else
    fail "$what: appstreamcli validate-tree rejects the installed tree"
  fi
}

# A prefix other than the configured one: the desktop entry must follow it.
DESTDIR="$scratch/destdir" cmake --install "$build" --prefix /opt/vandrel >"$scratch/install.log" ||
  { cat "$scratch/install.log"; fail "cmake --install failed"; exit 1; }
check_layout "cmake --install" "$scratch/destdir" /opt/vandrel

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack -G DEB failed"; exit 1; }
packages=("$scratch"/package/*.deb)
if ((${#packages[@]} != 1)) || [[ ! -f "${packages[0]}" ]]; then
  fail "cpack made ${#packages[@]} packages: ${packages[*]}"
  exit 1
fi
deb="${packages[0]}"
echo "ok   cpack made ${deb##*/}"
[[ "$(dpkg-deb -f "$deb" Package)" == vandrel ]] || fail "the package is not named vandrel"
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libc6 libstdc++6 libqt6widgets6; do
  tr ',' '\n' <<<"$depends" | awk '{ print $1 }' | grep -qxF "$library" ||
    fail "the package's dependencies lack $library: '$depends'"
done
dpkg-deb -x "$deb" "$scratch/deb"
check_layout "the .deb" "$scratch/deb" /usr

"$python" -B "$(dirname "$0")/check-launcher.py" "$scratch/deb/usr" ||
  fail "the vandrel command does not start the program as it should"

# The command's own answers, with no display: had it started the program, that would fail.
version="$(dpkg-deb -f "$deb" Version)"
while IFS='|' read -r option first_line; do
  status=0
  # shellcheck disable=SC2086 # a case may give two options
  env -i PATH=/usr/bin:/bin HOME="$scratch" "$scratch/deb/usr/bin/vandrel" $option \
    >"$scratch/answer.out" 2>"$scratch/answer.err" || status=$?
  if ((status != 0)) || [[ -s "$scratch/answer.err" ]] ||
    [[ "$(head -n 1 "$scratch/answer.out")" != "$first_line" ]]; then
    fail "vandrel $option: status $status, first line '$(head -n 1 "$scratch/answer.out")'" \
      "(not '$first_line'), errors '$(cat "$scratch/answer.err")'"
  else
    echo "ok   vandrel $option answers '$first_line' and starts nothing"
  fi
done <<EOF
--help|Usage: vandrel [--help | --version]
--version|vandrel $version
--version --help|vandrel $version
EOF

((failures == 0)) || { echo "$failures checks failed"; exit 1; }
