#!/usr/bin/env bash
# Checks that the programs install like a desktop program: the desktop entry
# and the metainfo validate, `cmake --install` lays out the files, and the
# Debian package built by cpack holds the right control data and starts from
# where it was unpacked. Takes the release build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
version=$(sed -n 's/^project(Nuvrek VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "check-package: $*" >&2; exit 1; }

desktop-file-validate "$root/data/org.nuvrek.Nuvrek.desktop"
appstreamcli validate --no-net "$build/data/org.nuvrek.Nuvrek.metainfo.xml"

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for file in bin/nuvrek bin/nuvrek-report share/applications/org.nuvrek.Nuvrek.desktop \
            share/icons/hicolor/scalable/apps/org.nuvrek.Nuvrek.svg share/metainfo/org.nuvrek.Nuvrek.metainfo.xml; do
  [ -e "$work/prefix/$file" ] || fail "cmake --install left out $file"
done
grep -q "release version=\"$version\"" "$work/prefix/share/metainfo/org.nuvrek.Nuvrek.metainfo.xml" ||
  fail "the metainfo does not carry version $version"

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb="$work/package/nuvrek_${version}_amd64.deb"
[ -f "$deb" ] || fail "cpack made no $(basename "$deb")"
info=$(dpkg-deb -I "$deb")
grep -q '^ Package: nuvrek$' <<<"$info" || fail "package name: $info"
grep -q "^ Version: $version\$" <<<"$info" || fail "package version: $info"
depends=$(sed -n 's/^ Depends: //p' <<<"$info")
for library in libc6 libstdc++6 libqt6core6 libqt6widgets6; do
  grep -q "$library" <<<"$depends" || fail "the dependencies lack $library: $depends"
done

dpkg-deb -x "$deb" "$work/unpacked"
bin="$work/unpacked/usr/bin"
"$bin/nuvrek-report" --help | grep -q '^Usage: nuvrek-report' || fail "nuvrek-report from the package does not start"
[ "$("$bin/nuvrek" --version)" = "nuvrek $version" ] || fail "nuvrek --version"
# The window's translations are built into the program: each language's
# text of "Verse Table" is there, as the .qm holds it (UTF-16BE).
utf16_pattern() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16BE | od -An -v -tx1 | tr -s ' \n' '  ' | sed 's/^ *//; s/ *$//; s/\([0-9a-f][0-9a-f]\)/\\x\1/g; s/ //g'; }
for translated in "جدول الآيات" "Ayet Tablosu"; do
  LC_ALL=C grep -q -a -P "$(utf16_pattern "$translated")" "$bin/nuvrek" || fail "the packaged window lacks the translation \"$translated\""
done
# The window on the sample file, without a display: still running after
# three seconds means it started and took the verse file.
status=0
(cd "$work" && QT_QPA_PLATFORM=offscreen timeout 3 "$bin/nuvrek" "$root/sample/arabic.txt") || status=$?
[ "$status" -eq 124 ] || fail "the window from the package ended with status $status"
echo "package $(basename "$deb"): depends on $depends"
