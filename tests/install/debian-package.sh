#!/usr/bin/env bash
# debian-package.sh CPACK BUILD_DIR
#
# Builds the Debian package from the build tree into a scratch folder, has
# lintian judge it (no errors), checks what dpkg-shlibdeps and the package's
# own list declare, then unpacks it with dpkg-deb -x, without installing it,
# and exports a PDF book with the unpacked fablewick-cli and its resources.
set -euo pipefail
cpack=$1 build=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

started=$SECONDS
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.txt" 2>&1 || {
  cat "$work/cpack.txt" >&2
  exit 1
}
echo "cpack took $((SECONDS - started)) s"
debs=("$work"/out/fablewick_*_amd64.deb)
deb=${debs[0]}
[ ${#debs[@]} -eq 1 ] && [ -f "$deb" ] || {
  echo "FAIL: cpack made no fablewick_<version>_amd64.deb: ${debs[*]}" >&2
  exit 1
}

started=$SECONDS
lintian --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 || true
echo "lintian took $((SECONDS - started)) s"
grep '^E:' "$work/lintian.txt" >&2 && fail "lintian reports errors"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6core6 libavcodec59 gstreamer1.0-libav gstreamer1.0-plugins-good fonts-droid-fallback; do
  [[ $depends == *"$package"* ]] || fail "the package does not depend on $package: $depends"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
for program in fablewick fablewick-cli; do
  file -b "$root/usr/bin/$program" | grep -q ', stripped' || fail "$program is not stripped"
done
# The caches belong to the system, which rebuilds them when the package comes.
for cache in usr/share/mime/mime.cache usr/share/applications/mimeinfo.cache; do
  [ ! -e "$root/$cache" ] || fail "the package holds $cache"
done
copyright=$root/usr/share/doc/fablewick/copyright
for font in "$root"/usr/share/fablewick/resources/fonts/*.[ot]tf; do
  grep -qF "resources/fonts/$(basename "$font")" "$copyright" || fail "the copyright file misses $(basename "$font")"
done

unset FABLEWICK_RESOURCES
export FABLEWICK_HOME=$work/home FABLEWICK_TMP=$work/tmp
mkdir -p "$FABLEWICK_TMP"
cli=$root/usr/bin/fablewick-cli
"$cli" add-author Mia >/dev/null
"$cli" add-book Mia Sea >/dev/null
pdf=$("$cli" export Mia Sea --format pdf 2>"$work/stderr") || true
if [ ! -s "$pdf" ] || [ "$(head -c 5 "$pdf")" != "%PDF-" ] || grep -q font "$work/stderr"; then
  fail "the unpacked fablewick-cli did not export a PDF book with its resources: '$pdf' $(cat "$work/stderr")"
fi

if ((failures)); then
  exit 1
fi
echo "$(basename "$deb"): lintian finds no errors and the unpacked fablewick-cli exports"
