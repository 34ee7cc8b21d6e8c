# The Debian packages that the project needs, and the function that installs the missing ones.
# Sourced by the other scripts.

BUILD_PACKAGES=(g++ cmake ninja-build libsdl1.2-dev libsdl-image1.2-dev libsdl-mixer1.2-dev)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev clang-format)

is_installed() {
  [[ $(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

install_packages() {
  local package missing=() as_root=()
  for package in "$@"; do
    is_installed "$package" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ! command -v apt-get >/dev/null; then
    echo "There is no apt-get here. These Debian packages are needed: ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
