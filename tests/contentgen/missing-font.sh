#!/usr/bin/env bash
# The content generator must refuse to letter pictures in a substitute font:
# with the DejaVu Serif italic missing (fontconfig then offers another DejaVu
# face), drawing the partner picture fails, naming the font it asked for.
# Usage: missing-font.sh CONTENTGEN MANIFEST
set -euo pipefail
contentgen=$1
manifest=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fonts=/usr/share/fonts/truetype/dejavu
mkdir -p "$work/fonts"
for face in DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSerif.ttf DejaVuSerif-Bold.ttf; do
  ln -s "$fonts/$face" "$work/fonts/$face"
done
cat > "$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$work/fonts</dir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
CONF

status=0
FONTCONFIG_FILE="$work/fonts.conf" "$contentgen" --manifest "$manifest" "$work/game" branding > "$work/out.log" 2>&1 || status=$?
cat "$work/out.log"
[ "$status" -ne 0 ] || { echo "missing font: contentgen succeeded without DejaVu Serif Italic" >&2; exit 1; }
grep -q "DejaVu Serif Italic is not installed" "$work/out.log" ||
  { echo "missing font: the message does not name the font asked for" >&2; exit 1; }

# With the machine's own fonts the same step draws.
"$contentgen" --manifest "$manifest" "$work/game" branding > /dev/null
echo "missing font: refused as it should be"
