#!/usr/bin/env bash
# Builds the .deb of a configured and built tree with cpack and checks what it holds: the game
# on the PATH, its whole content, the desktop entry, icons and AppStream metadata (validated
# where Debian has the validators), and the Debian packages it needs.
#   check_package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work="$build/package-check"
rm -rf "$work"
mkdir -p "$work"
fail() { echo "package check: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/bellacove_*_*.deb)
[ -f "${debs[0]}" ] || fail "no bellacove_VERSION_ARCH.deb in $work"
deb=${debs[0]}

id=org.bellacove.Bellacove
list=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
need=(/usr/bin/bellacove /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml
      /usr/share/icons/hicolor/scalable/apps/$id.svg)
for size in 16 22 24 32 48 64 128 256 512; do
  need+=("/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for f in "${need[@]}"; do
  grep -qx -- "$f" <<<"$list" || fail "the package lacks $f"
done
stray=$(grep -v -e '^/usr/bin/' -e '^/usr/share/' -e '^/usr/$' -e '^/$' <<<"$list" || true)
[ -z "$stray" ] || fail "files outside /usr/bin and /usr/share: $stray"
shipped=$(grep -c '^/usr/share/bellacove/content/.*[^/]$' <<<"$list" || true)
expected=$(cd "$source/content" && find . -type f | wc -l)
[ "$shipped" -eq "$expected" ] || fail "$shipped content files shipped, $expected in content/"

depends=$(dpkg-deb -f "$deb" Depends)
for p in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 \
         libicu libfontconfig1 fonts-noto-cjk fonts-dejavu-core; do
  grep -q -- "$p" <<<"$depends" || fail "Depends lacks $p: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for p in fonts-quicksand fonts-motoya-l-maruberi fonts-nanum fonts-noto-color-emoji; do
  grep -q -- "$p" <<<"$recommends" || fail "Recommends lacks $p: $recommends"
done
[ "$(dpkg-deb -f "$deb" Package)" = bellacove ] || fail "the package is not named bellacove"

root="$work/root"
dpkg-deb -x "$deb" "$root"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop entry invalid"
else
  echo "desktop-file-validate not installed (desktop-file-utils): desktop entry not validated"
fi
if command -v appstreamcli >/dev/null; then
  # --no-net: the screenshots' addresses are where the game is published, not fetched here.
  appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" \
    || fail "AppStream metadata invalid"
else
  echo "appstreamcli not installed (appstream): metadata not validated"
fi
grep -q "^Exec=bellacove$" "$root/usr/share/applications/$id.desktop" || fail "Exec is not bellacove"
grep -q "^Icon=$id$" "$root/usr/share/applications/$id.desktop" || fail "Icon is not $id"

# Run from the unpacked tree, the game finds the content it ships with, not the source tree's.
help=$(env -u BELLACOVE_CONTENT ASAN_OPTIONS=detect_leaks=0 "$root/usr/bin/bellacove" --help)
grep -q "here: $root/usr/share/bellacove/content" <<<"$help" \
  || fail "the unpacked game does not use its own content: $help"
echo "package check: $(basename "$deb") holds $(wc -l <<<"$list") entries, $shipped content files"
