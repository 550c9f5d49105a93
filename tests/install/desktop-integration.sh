#!/usr/bin/env bash
# desktop-integration.sh CMAKE BUILD_DIR
#
# Installs the build into a temporary prefix and asks the desktop's own tools
# about it: the desktop entry and the software-centre file are valid, the
# icon's sizes are what their folders say, a book package made by the
# installed fablewick-cli is known as application/x-fablewick-book by its name
# and by its content, other zips and files are not, and the desktop entry is
# the default application for books.
set -euo pipefail
cmake=$1 build=$2
app_id=org.fablewick.Fablewick
book_type=application/x-fablewick-book

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
share=$prefix/share
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Hints count too: each one is a desktop where the entry shows up wrongly.
entry=$share/applications/$app_id.desktop
validation=$(desktop-file-validate "$entry" 2>&1) || true
[ -z "$validation" ] || fail "desktop-file-validate: $validation"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" >"$work/appstream.txt" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/appstream.txt")"

# What the entry names must be what the install put there.
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$prefix/bin/$program" ] || fail "the entry starts '$program', which is not installed"
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[ -n "$(find "$share/icons/hicolor" -name "$icon_name.*")" ] || fail "no icon named '$icon_name'"

for icon in "$share"/icons/hicolor/*/apps/$app_id.png; do
  folder=$(basename "$(dirname "$(dirname "$icon")")")
  size=$(file -b "$icon" | grep -oE '[0-9]+ x [0-9]+' | tr -d ' ')
  [ "$size" = "$folder" ] || fail "$icon is $size"
done
[ -s "$share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "no scalable icon"

# The desktop's view of the prefix alone (and of the system's base types).
export XDG_DATA_HOME=$share XDG_DATA_DIRS=$share:/usr/share
export XDG_CONFIG_HOME=$work/config XDG_CONFIG_DIRS=$work/config
update-mime-database "$share/mime"
update-desktop-database "$share/applications"

unset FABLEWICK_RESOURCES
export FABLEWICK_HOME=$work/home FABLEWICK_TMP=$work/tmp
mkdir -p "$FABLEWICK_TMP" "$work/files"
cli=$prefix/bin/fablewick-cli
"$cli" add-author Mia >/dev/null
"$cli" add-book Mia Sea >/dev/null
package=$("$cli" export-package Mia Sea -o "$work/files")

# A name ending in .fablewick is taken at its word by every reader of the
# shared MIME database; the content decides where the name says nothing.
files=$work/files
cp "$package" "$files/book-without-extension"
(cd "$FABLEWICK_HOME" && zip -qr "$files/plain.zip" Documents)
cp "$files/plain.zip" "$files/zip-without-extension"
echo "a story, but not a book" >"$files/text-without-extension"
expectations=(
  "$package" yes
  "$files/book-without-extension" yes
  "$files/plain.zip" no
  "$files/zip-without-extension" no
  "$files/text-without-extension" no
)

# The generic desktop asks File::MimeInfo, GNOME asks GIO: both must agree.
for desktop in X-Generic GNOME; do
  for ((i = 0; i < ${#expectations[@]}; i += 2)); do
    file=${expectations[i]} wanted=${expectations[i + 1]}
    answer=$(XDG_CURRENT_DESKTOP=$desktop xdg-mime query filetype "$file")
    if [ "$wanted" = yes ] && [ "$answer" != "$book_type" ]; then
      fail "$desktop: $(basename "$file") is $answer, not a book"
    elif [ "$wanted" = no ] && [ "$answer" = "$book_type" ]; then
      fail "$desktop: $(basename "$file") is taken for a book"
    fi
  done
done

default=$(XDG_CURRENT_DESKTOP=X-Generic xdg-mime query default "$book_type")
[ "$default" = "$app_id.desktop" ] || fail "books open with '$default'"

if ((failures)); then
  exit 1
fi
echo "The installed desktop entry, icon, book type and software-centre file work"
