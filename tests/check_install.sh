#!/usr/bin/env bash
# Installs a build into a temporary prefix and looks at it as a desktop does:
# the validators check the desktop entry and the AppStream metainfo, the icon
# is in the theme at each size, and the installed program, started through
# the prefix's bin/, finds its data beside itself.
#   check_install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2

work=$(mktemp -d)
pid=
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || {
  cat "$work/install.log"; fail "cmake --install"; }

app=$prefix/lib/teslivo
for f in "$app/teslivo" "$app/data.db" "$app/fulu/hypy.htm" "$app/voice/zhong1.mp3" \
         "$app/strokes/工.json"; do
  [[ -f $f ]] || fail "not installed: ${f#$prefix/}"
done
[[ -x $prefix/bin/teslivo ]] || fail "no launcher in bin/"
[[ $(readlink -f "$prefix/bin/teslivo") == $(readlink -f "$app/teslivo") ]] ||
  fail "bin/teslivo does not lead to the program"

desktop=$prefix/share/applications/$id.desktop
[[ -f $desktop ]] || fail "no desktop entry $id.desktop"
out=$(desktop-file-validate "$desktop" 2>&1) || { echo "$out"; fail "desktop-file-validate"; }
if grep -qE 'error:|warning:' <<<"$out"; then echo "$out"; fail "desktop-file-validate complains"; fi
grep -qx 'Exec=teslivo' "$desktop" || fail "the entry does not start the launcher"
grep -qx "Icon=$id" "$desktop" || fail "the entry does not name the theme icon"

metainfo=$prefix/share/metainfo/$id.metainfo.xml
[[ -f $metainfo ]] || fail "no metainfo $id.metainfo.xml"
out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || { echo "$out"; fail "appstreamcli validate"; }
if grep -qE '^[EW]:' <<<"$out"; then echo "$out"; fail "appstreamcli validate complains"; fi

for size in 16 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
  [[ -f $icon ]] || fail "no ${size}-pixel icon"
  [[ $(identify -format '%wx%h' "$icon") == "${size}x$size" ]] || fail "icon $icon is not $size pixels"
done

# The program reports what it found at start-up on its logging category.
log=$work/run.log
QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='teslivo.startup.info=true' \
  "$prefix/bin/teslivo" >"$log" 2>&1 &
pid=$!
for _ in $(seq 1 600); do
  grep -q 'teslivo.startup: started' "$log" && break
  kill -0 "$pid" 2>/dev/null || { cat "$log"; fail "the program ended at start-up"; }
  sleep 0.1
done
grep -q 'teslivo.startup: started' "$log" || { cat "$log"; fail "the program did not start"; }
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
cat "$log"
grep -qE "^teslivo.startup: data.db: $app/data.db open, [1-9][0-9]* character entries" "$log" ||
  fail "the installed program did not open its data.db"
grep -qE "^teslivo.startup: fulu/ $app/fulu 9 files" "$log" || fail "no appendix pages"
grep -qE "^teslivo.startup: voice/ $app/voice [1-9][0-9]{3} files" "$log" || fail "no recordings"
grep -qE "^teslivo.startup: strokes/ $app/strokes [1-9][0-9]{3} files" "$log" || fail "no stroke data"
echo "installed, validated and started from $prefix"
