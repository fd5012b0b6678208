#!/usr/bin/env bash
# Installs the Debian package system-wide as a user would, checks what the
# desktop and the shell see of it, removes it again and checks that none of
# its files are left. Run as root on Debian 12 (CI does, after
# tools/package.sh).
#
# usage: package-check.sh [PACKAGE.deb]   (default: the newest build*/hmi-editor_*.deb)
set -euo pipefail
cd "$(dirname "$0")/.."
id=io.github.hmieditor.HmiEditor

fail() { echo "package check FAILED: $*" >&2; exit 1; }
step() { echo "== $*"; }

deb=${1:-$(ls -t build*/hmi-editor_*.deb 2>/dev/null | head -n 1)}
[ -f "$deb" ] || fail "no package; run tools/package.sh first"
deb=$(realpath "$deb")

# The tools the checks use, and the caches whose triggers the package relies on.
packages=(
  desktop-file-utils     # desktop-file-validate, update-desktop-database (trigger)
  appstream              # appstreamcli
  shared-mime-info       # update-mime-database (trigger)
  hicolor-icon-theme     # the icon theme and its cache (trigger)
  gtk-update-icon-cache
  xdg-utils              # xdg-mime
  libfile-mimeinfo-perl  # mimetype, which xdg-mime uses outside a desktop session
  man-db                 # man -w
)
source tools/install-packages.sh
install_missing_packages "${packages[@]}"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A user without settings of their own, outside any desktop session.
export HOME="$tmp/home"
mkdir -p "$HOME"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_DATA_DIRS XDG_CONFIG_DIRS XDG_CURRENT_DESKTOP DESKTOP_SESSION \
  KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID

step "install $(basename "$deb")"
DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=900 "$deb"
version=$(dpkg-query -W -f='${Version}' hmi-editor)
dpkg -L hmi-editor >"$tmp/files"
echo "dpkg -L hmi-editor:"
sed 's/^/  /' "$tmp/files"

step "hmitool --version from PATH"
[ "$(command -v hmitool)" = /usr/bin/hmitool ] || fail "hmitool is not /usr/bin/hmitool"
[ "$(hmitool --version)" = "hmitool $version" ] || fail "hmitool --version: $(hmitool --version)"
[ "$(hmi-editor --version)" = "hmi-editor $version" ] || fail "hmi-editor --version"

step "Qt's Chinese translation comes with the package"
dpkg-deb -f "$deb" Depends | tr ',' '\n' | grep -qx ' *qt6-translations-l10n' ||
  fail "the package does not depend on qt6-translations-l10n: $(dpkg-deb -f "$deb" Depends)"
[ -f /usr/share/qt6/translations/qtbase_zh_CN.qm ] || fail "qtbase_zh_CN.qm is not installed"

step "the English translation is installed and found"
grep -q "^/usr/share/hmi-editor/translations/hmi-editor_en.qm\$" "$tmp/files" || fail "hmi-editor_en.qm is not installed"
XDG_CONFIG_HOME="$tmp/config" hmi-editor --lang en --help | grep -q "Screen editor for HMI text panels" ||
  fail "hmi-editor --lang en --help is not in English"

step "hmitool build and render without --fonts in an empty folder"
work="$tmp/empty"
mkdir "$work"
cd "$work"
cat >x.json <<'JSON'
{"ScreenCount": 1, "Screens": [{"ScreenNumber": 1, "UpScreen": 1, "DownScreen": 1,
  "Elements": [{"Number": 1, "Present": 1, "Kind": 1, "PosX": 2, "PosY": 0, "Text": "温度 A"}]}]}
JSON
hmitool build x.json -o x.hmi || fail "hmitool build found no fonts"
hmitool render x.hmi --screen 1 -o x.png 2>"$tmp/render.err" || fail "hmitool render"
[ ! -s "$tmp/render.err" ] || fail "hmitool render: $(cat "$tmp/render.err")"
[ -s x.png ] || fail "hmitool render wrote no picture"
rm x.json x.png

step "the editor starts with the project, without a display, and keeps running"
! ldd /usr/bin/hmi-editor /usr/bin/hmitool | grep -q "not found" || fail "a library is missing: $(ldd /usr/bin/hmi-editor | grep "not found")"
status=0
QT_QPA_PLATFORM=offscreen timeout 5 hmi-editor x.hmi || status=$?
[ $status = 124 ] || fail "hmi-editor ended with status $status before it was stopped"

step "desktop-file-validate and appstreamcli validate --no-net"
desktop-file-validate /usr/share/applications/$id.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net /usr/share/metainfo/$id.metainfo.xml || fail "appstreamcli validate"

step "xdg-mime"
type=$(xdg-mime query filetype x.hmi)
[ "$type" = application/x-hmi-project ] || fail "xdg-mime query filetype x.hmi gives '$type'"
app=$(xdg-mime query default application/x-hmi-project)
[ "$app" = $id.desktop ] || fail "xdg-mime query default application/x-hmi-project gives '$app'"

step "caches refreshed by the triggers"
grep -q "^application/x-hmi-project=.*$id.desktop" /usr/share/applications/mimeinfo.cache ||
  fail "the desktop database does not know the entry"
[ -f /usr/share/mime/application/x-hmi-project.xml ] || fail "the MIME database does not know the type"
grep -qa "$id" /usr/share/icons/hicolor/icon-theme.cache || fail "the icon cache does not hold the icon"

step "man -w"
for page in hmitool hmi-editor hmi-fontbuilder; do
  man -w "$page" >/dev/null || fail "man -w $page (does dpkg exclude /usr/share/man here?)"
done

step "apt remove leaves none of the package's files"
cd /
DEBIAN_FRONTEND=noninteractive apt-get remove -y -q -o DPkg::Lock::Timeout=900 hmi-editor
left=0
while IFS= read -r path; do
  if [ -e "$path" ] && [ ! -d "$path" ]; then
    echo "left behind: $path" >&2
    left=1
  fi
done <"$tmp/files"
[ $left = 0 ] || fail "files left after apt remove"
! grep -q "$id" /usr/share/applications/mimeinfo.cache 2>/dev/null || fail "the desktop database still names the entry"
[ ! -e /usr/share/mime/application/x-hmi-project.xml ] || fail "the MIME database still knows the type"
! grep -qa "$id" /usr/share/icons/hicolor/icon-theme.cache || fail "the icon cache still holds the icon"

echo "package check: $(basename "$deb") ($(du -h "$deb" | cut -f1)), $(grep -c . "$tmp/files") paths, all checks passed"
