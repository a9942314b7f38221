#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Sourced by ./run and ./test; as root it installs, otherwise it names the command.
TARVO_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libfluidsynth-dev fluid-soundfont-gm
  python3-dbfread python3-dbf python3-jsonschema
  espeak-ng sox fonts-liberation fonts-urw-base35
  libqt6printsupport6 fonts-dejavu-core poppler-utils
  dpkg-dev file lintian desktop-file-utils appstream
)

tarvo_install_deps() {
  local missing=()
  for p in "${TARVO_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}" || {
      echo "Package installation failed." >&2; return 1; }
  else
    echo "Please run as root: apt-get install ${missing[*]}" >&2
    return 1
  fi
}

tarvo_build() {
  local dir=${1:-build}
  cmake -S . -B "$dir" -G Ninja >/dev/null || return 1
  cmake --build "$dir"
}
