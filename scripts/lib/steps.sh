# Sourced by the scripts: what each of them needs before its own work, written once.
#   step TEXT COMMAND...   runs COMMAND with its output in the log, saying TEXT in one line; on
#                          failure shows the end of the log and where the whole of it is.
#   need_packages NAME...  installs the Debian packages that are missing (as root or through sudo).
#   base_packages          the packages every build needs.
# The log is $log, by default build/logs/<script>.log.

root=${root:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
log=${log:-$root/build/logs/$(basename "$0").log}
mkdir -p "$(dirname "$log")"
: >"$log"

base_packages=(cmake g++ make pkgconf qt6-base-dev qt6-svg-dev libqt6svg6 libgl1-mesa-dev libxcb1-dev libgtest-dev
               libgmock-dev libbenchmark-dev fonts-liberation clang-format dpkg-dev xvfb qt6-translations-l10n
               weston qt6-wayland libicu-dev)

# Progress goes to stderr, so a caller can take a script's result from its stdout.
say() { echo "$(basename "$0"): $*" >&2; }

step() {
  local text=$1
  shift
  say "$text"
  echo "== $text: $*" >>"$log"
  if ! "$@" >>"$log" 2>&1; then
    {
      echo "$(basename "$0"): $text failed. The end of the log:"
      # A compiler's or a test's own report of what went wrong, else the last lines.
      grep -E -m 20 'error:|Error [0-9]|CMake Error|\*\*\*|FAILED|Failed|^E: ' "$log" || tail -n 20 "$log"
      echo "$(basename "$0"): the whole log is $log"
    } >&2
    return 1
  fi
}

apt_install() {
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$@"
}

need_packages() {
  local missing=() p
  as_root=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || {
      echo "$(basename "$0"): missing packages (${missing[*]}) and no root rights to install them." >&2
      return 1
    }
    as_root=(sudo)
  fi
  step "installing packages: ${missing[*]}" apt_install "${missing[@]}"
}
