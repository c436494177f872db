# Sourced by run and test: installs what is missing, then configures and builds a preset.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"

ensure_packages() {
  local missing=0 p
  while read -r p; do
    case "$p" in ''|'#'*) continue ;; esac
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing=1
  done < "$here/packages"
  if [ "$missing" -ne 0 ]; then "$here/setup"; fi
}

build_preset() {
  cmake --preset "$1" -S "$root" >/dev/null
  cmake --build --preset "$1" --parallel "${2:-}"
}
