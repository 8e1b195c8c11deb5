# The Debian packages that ./play and ./check need, and how they are installed. To be sourced by bash.
# "a|b" is satisfied by either and installs the first.

game_packages=(
  g++ cmake ninja-build 'pkgconf|pkg-config'
  libcli11-dev libfmt-dev libpugixml-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libgles-dev libegl-mesa0 libgl1-mesa-dri
  'libcurl4-openssl-dev|libcurl4-gnutls-dev' ca-certificates xdg-utils
  python3 python3-pil librsvg2-bin fonts-noto-cjk
)

test_packages=(clang-format libgmock-dev libgtest-dev zlib1g-dev default-jdk-headless openssl xvfb xauth xdotool)

step() {
  printf '\n==> %s\n' "$*" >&2
}

is_installed() {
  local package
  for package in ${1//|/ }; do
    dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed && return
  done
  return 1
}

# Installs those of the given packages that are missing. Without apt it only says what the build will look for.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    step "There is no apt here. The build needs your system's versions of these Debian packages:"
    printf '    %s\n' "${@%%|*}" >&2
    return
  fi

  local package missing=() as_root=()
  for package in "$@"; do
    is_installed "$package" || missing+=("${package%%|*}")
  done
  ((${#missing[@]})) || return 0

  if (($(id -u) != 0)); then
    if ! command -v sudo >/dev/null; then
      step "These packages are missing: ${missing[*]}"
      echo "There is no sudo. As root, run: apt-get install --no-install-recommends ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi

  step "Installing ${missing[*]}"
  local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300)
  # One repository that can't be reached is no reason to give up; the installation will tell.
  "${apt[@]}" update >&2 || true
  "${apt[@]}" install --yes --no-install-recommends "${missing[@]}" >&2
}
