#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks it as a user would
# meet it: exactly the files that belong to an install (no tests, no
# benchmarks), the programs finding the installed font files from any working
# folder, and the desktop files valid and consistent with the programs.
#
# usage: install_test.sh BUILD_DIR VERSION EDITOR(ON|OFF) DESKTOP_ID
set -euo pipefail
build=$1 version=$2 editor=$3 id=$4

fail() { echo "FAIL: $*" >&2; exit 1; }
have() { command -v "$1" >/dev/null 2>&1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix with space"
cmake --install "$build" --prefix "$prefix" >/dev/null

# Exactly these files, nothing else.
expected=(
  bin/hmitool
  bin/hmi-fontbuilder
  share/hmi-editor/asc16
  share/hmi-editor/hzk16
  share/man/man1/hmi-fontbuilder.1.gz
  share/man/man1/hmitool.1.gz
)
if [ "$editor" = ON ]; then
  expected+=(
    bin/hmi-editor
    share/applications/$id.desktop
    share/icons/hicolor/256x256/apps/$id.png
    share/icons/hicolor/48x48/apps/$id.png
    share/icons/hicolor/scalable/apps/$id.svg
    share/man/man1/hmi-editor.1.gz
    share/metainfo/$id.metainfo.xml
    share/mime/packages/$id.xml
    share/hmi-editor/translations/hmi-editor_en.qm
  )
fi
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
[ "$actual" = "$wanted" ] || fail "installed files differ:
$(diff <(echo "$wanted") <(echo "$actual") || true)"
[ "$(stat -c %s "$prefix/share/hmi-editor/hzk16")" = $((94 * 94 * 32)) ] || fail "hzk16 has the wrong size"

# The programs answer for their version.
[ "$("$prefix/bin/hmitool" --version)" = "hmitool $version" ] || fail "hmitool --version"
if [ "$editor" = ON ]; then
  [ "$("$prefix/bin/hmi-editor" --version)" = "hmi-editor $version" ] || fail "hmi-editor --version"
  # The installed English is found from the program's own folder.
  help=$(XDG_CONFIG_HOME="$tmp/config" "$prefix/bin/hmi-editor" --lang en --help)
  grep -q "Screen editor for HMI text panels" <<<"$help" || fail "hmi-editor --lang en --help is not English: $help"
fi

# From an empty folder, without --fonts, hmitool takes the installed fonts:
# a text needs both files to be written, and render says nothing of fonts.
work="$tmp/empty"
mkdir "$work"
cat >"$work/p.json" <<'JSON'
{"ScreenCount": 1, "Screens": [{"ScreenNumber": 1, "UpScreen": 1, "DownScreen": 1,
  "Elements": [{"Number": 1, "Present": 1, "Kind": 1, "PosX": 2, "PosY": 0, "Text": "温度 A"}]}]}
JSON
(cd "$work" && "$prefix/bin/hmitool" build p.json -o p.hmi) || fail "hmitool build without --fonts"
(cd "$work" && "$prefix/bin/hmitool" render p.hmi --screen 1 -o p.png 2>"$tmp/render.err") ||
  fail "hmitool render without --fonts"
[ ! -s "$tmp/render.err" ] || fail "hmitool render: $(cat "$tmp/render.err")"
[ -s "$work/p.png" ] || fail "no picture rendered"
# The same bytes as with the fonts named.
"$prefix/bin/hmitool" build "$work/p.json" -o "$tmp/named.hmi" --fonts "$prefix/share/hmi-editor"
cmp -s "$work/p.hmi" "$tmp/named.hmi" || fail "the installed fonts were not the ones used"

# Every subcommand of the usage has its place in the manual page.
page=$(gzip -dc "$prefix/share/man/man1/hmitool.1.gz")
for command in $("$prefix/bin/hmitool" --help | sed -n 's/^ *hmitool \([a-z][a-z-]*\).*/\1/p'); do
  grep -q "^\.B hmitool $command\$" <<<"$page" || fail "hmitool.1 lacks the synopsis of '$command'"
  grep -q "^\.B $command\$" <<<"$page" || fail "hmitool.1 does not describe '$command'"
done
for page in "$prefix"/share/man/man1/*.1.gz; do
  gzip -dc "$page" | grep -q "^\.TH .* \"hmi-editor $version\"" || fail "$(basename "$page") is not of version $version"
done

[ "$editor" = ON ] || exit 0

# The desktop files: valid, and naming one another by the same id.
if have desktop-file-validate; then
  desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
fi
if have appstreamcli; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$tmp/as.out" ||
    fail "appstreamcli validate: $(cat "$tmp/as.out")"
fi
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo launchable"
grep -q "^Icon=$id\$" "$prefix/share/applications/$id.desktop" || fail "desktop entry icon"
grep -q "^MimeType=application/x-hmi-project;\$" "$prefix/share/applications/$id.desktop" || fail "desktop MIME"
grep -q "<icon name=\"$id\"/>" "$prefix/share/mime/packages/$id.xml" || fail "MIME icon"

# The MIME package compiles, and a .hmi file is then a project.
if have update-mime-database && have mimetype; then
  update-mime-database "$prefix/share/mime" 2>"$tmp/mime.err" || fail "update-mime-database: $(cat "$tmp/mime.err")"
  type=$(XDG_DATA_HOME="$tmp/nohome" XDG_DATA_DIRS="$prefix/share" mimetype --brief "$work/p.hmi")
  [ "$type" = application/x-hmi-project ] || fail "a .hmi file is '$type'"
fi
echo "install into a temporary prefix: all checks passed"
