#!/usr/bin/env bash
# Runs a command in a minimal Debian 12 root made anew for this run, on a copy
# of this checkout, so that a package missing from the set-up scripts' lists
# fails here as it would on a new machine. Run as root on Debian 12:
#
#   bash tools/fresh-root.sh bash tools/dev.sh test
#   bash tools/fresh-root.sh --keep DIR bash tools/dev.sh test   keeps the root in DIR
#
# The root is made with mmdebstrap --variant=minbase from this machine's own apt
# sources and settings. The checkout (its tracked files and the untracked ones
# git does not ignore) is copied to /src in the root and the command runs
# there, in a mount namespace of its own with /proc, /dev and /dev/pts
# mounted: the mounts end with the namespace, so an interrupted run leaves none
# behind on this machine. The command's exit status is this script's.
set -euo pipefail

usage() { echo "usage: $0 [--keep DIR] COMMAND [ARG...]" >&2; exit 2; }
keep=
if [ "${1:-}" = --keep ]; then
  [ $# -ge 3 ] || usage
  keep=$2; shift 2
fi
[ $# -ge 1 ] || usage
[ "$(id -u)" -eq 0 ] || { echo "$0: run as root (mmdebstrap, mount and chroot need it)" >&2; exit 1; }

checkout=$(cd "$(dirname "$0")/.." && pwd)
source "$checkout/tools/install-packages.sh"
install_missing_packages mmdebstrap git util-linux

started=$SECONDS
if [ -n "$keep" ]; then
  [ ! -e "$keep" ] || { echo "$0: $keep exists already" >&2; exit 1; }
  mkdir -p "$keep"
  root=$(cd "$keep" && pwd)
else
  root=$(mktemp -d /var/tmp/hmi-fresh-root.XXXXXX)
  # --one-file-system: never follow into a mount, should one have leaked.
  trap 'rm -rf --one-file-system "$root"' EXIT
fi

# The machine's own package sources and the apt settings that govern fetching
# (mirror validity, proxies, index targets): nothing is named here, so the
# root reads from wherever this machine does.
sources=()
[ -s /etc/apt/sources.list ] && grep -q '^[[:space:]]*deb' /etc/apt/sources.list && sources+=(/etc/apt/sources.list)
for f in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && sources+=("$f")
done
[ ${#sources[@]} -gt 0 ] || { echo "$0: this machine has no apt sources" >&2; exit 1; }
aptopts=()
for f in /etc/apt/apt.conf.d/*; do
  [ -f "$f" ] && grep -q '^[[:space:]]*Acquire' "$f" && aptopts+=("--aptopt=$f")
done

echo "== fresh root: making a minimal Debian 12 root in $root"
# mmdebstrap wants the target empty or absent.
rmdir "$root"
mmdebstrap --variant=minbase --quiet "${aptopts[@]}" bookworm "$root" "${sources[@]}"
cp /etc/resolv.conf "$root/etc/resolv.conf"

mkdir -p "$root/src"
(cd "$checkout" && git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
  tar --null -T - -cf -) | tar -C "$root/src" -xf -
echo "== fresh root: ready after $((SECONDS - started)) s"

# A private mount namespace: /proc, /dev (with /dev/pts and /dev/shm) exist in
# the root only while the command runs.
set +e
unshare --mount --propagation private -- /bin/sh -ec '
  root=$1; shift
  mount -t proc proc "$root/proc"
  mount --rbind /dev "$root/dev"
  mount --make-rslave "$root/dev"
  exec chroot "$root" /usr/bin/env -i \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" CI="${CI:-}" HMI_FRESH_ROOT=1 \
    /bin/sh -c "cd /src && exec \"\$@\"" sh "$@"
' sh "$root" "$@"
status=$?
set -e
echo "== fresh root: the command exited with $status after $((SECONDS - started)) s in all"
exit $status
