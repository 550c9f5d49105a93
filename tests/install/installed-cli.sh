#!/usr/bin/env bash
# installed-cli.sh CMAKE BUILD_DIR SOURCE_RESOURCES
#
# Installs the build into a temporary prefix and runs the installed
# fablewick-cli there: it must export a book using the resources installed
# under <prefix>/share/fablewick, not the source tree's. Damaging the installed
# font table shows which folder the program reads.
set -euo pipefail
cmake=$1 build=$2 source_resources=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
diff -r "$source_resources" "$prefix/share/fablewick/resources"

cli=$prefix/bin/fablewick-cli
unset FABLEWICK_RESOURCES
export FABLEWICK_HOME=$work/home FABLEWICK_TMP=$work/tmp QT_LOGGING_RULES="fablewick.shell.warning=true"
mkdir -p "$FABLEWICK_TMP"
cd "$work"
"$cli" add-author Mia >/dev/null
"$cli" add-book Mia Sea >/dev/null

export_book() { "$cli" export Mia Sea --format images 2>"$work/stderr"; }

zip=$(export_book)
if [ ! -s "$zip" ] || grep -q "font" "$work/stderr"; then
  echo "The installed program did not export with its resources:" >&2
  cat "$work/stderr" >&2
  exit 1
fi

rm "$prefix/share/fablewick/resources/fonts/fonts.json"
export_book >/dev/null || true
if ! grep -qF "No font table in \"$prefix/share/fablewick/resources/fonts\"" "$work/stderr"; then
  echo "The installed program did not read the installed resources:" >&2
  cat "$work/stderr" >&2
  exit 1
fi
echo "The installed fablewick-cli reads $prefix/share/fablewick/resources"
