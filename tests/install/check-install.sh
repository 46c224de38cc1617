#!/usr/bin/env bash
# Installs the built program into a scratch DESTDIR and packs it with cpack, then
# checks both layouts file by file and validates the desktop entry and metainfo.
# Usage: check-install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
source="$2"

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
    echo "$prefix/share/applications/vandrel.desktop"
    for size in 16 32 48; do echo "$prefix/share/icons/hicolor/${size}x${size}/apps/vandrel.png"; done
    echo "$prefix/share/metainfo/io.github.vandrel.Vandrel.metainfo.xml"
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

  [[ -x "$root$prefix/bin/vandrel" ]] || fail "$what: bin/vandrel is not executable"
  for picture in "$source"/graph/*.bmp; do
    cmp -s "$picture" "$root$prefix/share/vandrel/graph/${picture##*/}" ||
      fail "$what: share/vandrel/graph/${picture##*/} differs from graph/"
  done
  for size in 16 32 48; do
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
  if appstreamcli validate --no-net "$root$prefix/share/metainfo/io.github.vandrel.Vandrel.metainfo.xml"; then
    echo "ok   $what: appstreamcli accepts the metainfo"
  else
    fail "$what: appstreamcli rejects the metainfo"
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
[[ "$depends" == *libqt6widgets6* ]] ||
  fail "the package's dependencies lack libqt6widgets6: '$depends'"
dpkg-deb -x "$deb" "$scratch/deb"
check_layout "the .deb" "$scratch/deb" /usr

((failures == 0)) || { echo "$failures checks failed"; exit 1; }
