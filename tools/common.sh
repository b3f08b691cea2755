# Shared by the scripts in tools/. Sourcing it moves to the top of the project.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs those of the named Debian packages that are missing.
install_packages() {
  local missing=() sudo=() package
  for package in "$@"; do
    dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "These Debian packages are missing: ${missing[*]}" >&2
      echo "Install them as root, then run this again:" >&2
      echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "Installing ${missing[*]}"
  quietly "${sudo[@]}" apt-get update -qq
  quietly "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Runs a command whose standard output is only progress: it is shown when the command fails, and
# its errors always are.
quietly() {
  local output status=0
  output=$(mktemp)
  "$@" >"$output" || status=$?
  ((status == 0)) || cat "$output" >&2
  rm -f "$output"
  return "$status"
}

# Prints the project's packages, one per line.
packages() { sed 's/#.*//' tools/packages.txt | xargs -n 1; }

install_dependencies() {
  local all
  mapfile -t all < <(packages)
  install_packages "${all[@]}"
}

# Prints the build folder of a CMake preset.
build_folder() {
  if [[ $1 == release ]]; then echo build; else echo "build-$1"; fi
}

# build PRESET [TARGET...]: builds the targets, or everything.
build() {
  local preset=$1 folder
  shift
  folder=$(build_folder "$preset")
  [[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build "$folder" ${1:+--target "$@"}
}
