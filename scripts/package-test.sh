#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and checks it from
# the unpacked files alone: the installer makes a demo installation, the
# program reaches the main menu on it (also as the desktop entry starts it),
# both manual pages render, the desktop entry, the AppStream data and the
# icons are valid, the programs' options answer, and lintian finds no error.
set -euo pipefail
cd "$(dirname "$0")/.."

deb=$(scripts/package.sh | tail -n 1)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
dpkg -x "$deb" "$root"
bin=$root/usr/bin
share=$root/usr/share
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

echo "== the package's fields"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2-2.0-0 libpng16-16 libhpdf-2.3.0; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = cups-client ] || fail "Recommends is not cups-client"

echo "== lintian"
# Every tag is shown; errors fail the check.
lintian --display-info --pedantic --fail-on error "$deb" || fail "lintian reported errors"

echo "== an installation made and run by the installed programs"
# Past the title picture into the main menu, a shot of it, then Exit: the
# program ends with 0 only when the Exit button of the menu was clicked.
cat >"$scratch/menu.txt" <<'END'
click 320 240
move 320 240
click 320 240
shot menu
click 600 20
END
mkdir -p "$scratch/shots" "$scratch/desktop-shots"
"$bin/gzr-setup" "$scratch/demo" --demo >/dev/null || fail "gzr-setup --demo"
[ -f "$scratch/demo/gzr.cfg" ] || fail "no gzr.cfg in the demo installation"
(cd "$scratch/demo" && "$bin/gzr" --headless --script "$scratch/menu.txt" \
  --shots "$scratch/shots") || fail "gzr on the demo installation ended with $?"
[ -s "$scratch/shots/menu.png" ] || fail "no shot of the main menu"

echo "== the desktop entry"
desktop=("$share"/applications/*.desktop)
[ ${#desktop[@]} -eq 1 ] && [ -f "${desktop[0]}" ] || fail "not one desktop entry: ${desktop[*]}"
desktop-file-validate "${desktop[0]}" || fail "desktop-file-validate"
appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml || fail "appstreamcli validate"
# Its command, with the installed program and a script, on an empty data home.
read -r -a command <<<"$(sed -n 's/^Exec=//p' "${desktop[0]}")"
[ "${command[0]}" = gzr ] || fail "the desktop entry does not start gzr: ${command[*]}"
(cd "$scratch" && XDG_DATA_HOME=$scratch/data-home "$bin/gzr" "${command[@]:1}" --headless \
  --script "$scratch/menu.txt" --shots "$scratch/desktop-shots" >/dev/null) ||
  fail "the desktop entry's command ended with $?"
[ -f "$scratch/data-home/gzr/gzr.cfg" ] || fail "the desktop entry made no installation"
# The window's class (WM_CLASS, set by the program whatever its name) is the
# entry's StartupWMClass, so that a task bar shows the window with its icon.
[ "$(sed -n 's/^StartupWMClass=//p' "${desktop[0]}")" = gzr ] ||
  fail "the desktop entry's StartupWMClass is not gzr, the window's class"
icon=$(sed -n 's/^Icon=//p' "${desktop[0]}")
for size in 16 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x$size/apps/$icon.png
  file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "icon $png"
done

echo "== the changelog"
changelog=$(zcat "$share/doc/gzr/changelog.gz")
for program in gzr gzr-setup gzr-data; do
  grep -qw -- "$program" <<<"$changelog" || fail "the changelog does not name $program"
done

echo "== the manual pages"
for file in "$share"/man/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man -l $file: $warnings"
done
for page in gzr gzr-setup; do
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$share/man/man1/$page.1.gz" 2>/dev/null)
  for heading in NAME SYNOPSIS OPTIONS "EXIT STATUS" EXAMPLES; do
    grep -q "^$heading" <<<"$text" || fail "man $page has no $heading"
  done
done

echo "== the options"
version=$(sed -n 's/^project(gzr VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
for program in gzr gzr-setup gzr-data; do
  for option in --help -h; do
    "$bin/$program" "$option" | grep -q "^usage: $program" || fail "$program $option"
  done
  [ "$("$bin/$program" --version)" = "$program $version" ] || fail "$program --version"
  if "$bin/$program" --no-such-option >/dev/null 2>&1; then fail "$program took a bad option"; fi
done

if [ $failures -ne 0 ]; then
  echo "== $failures package checks failed"
  exit 1
fi
echo "== the package passed"
