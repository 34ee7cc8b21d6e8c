# What the project's scripts share: the Debian packages that it needs, and the release build.
# Source it from the top of the tree.

BUILD_PACKAGES=(g++ cmake ninja-build libsdl1.2-dev libsdl-image1.2-dev libsdl-mixer1.2-dev)
BENCH_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev liblua5.4-dev)
FUZZ_PACKAGES=(clang libclang-rt-dev llvm)
CHECK_PACKAGES=(clang-format xvfb xauth xdotool)
# The cross build for arm64, which unpacks the arm64 libraries into a sysroot of its own.
ARM64_PACKAGES=(cmake ninja-build g++-aarch64-linux-gnu qemu-user-static xvfb xauth xdotool)

fail() {
  echo "$*" >&2
  exit 1
}

is_installed() {
  [[ $(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

install_packages() {
  local package missing=() as_root=()
  for package in "$@"; do
    is_installed "$package" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  command -v apt-get >/dev/null ||
    fail "There is no apt-get here. These Debian packages are needed: ${missing[*]}"
  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_release <target>...
build_release() {
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/release --target "$@"
}
