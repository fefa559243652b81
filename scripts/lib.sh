# Shared by the scripts of this folder: packages and build configuration.

kolvane_packages="cmake ninja-build g++ googletest libgtest-dev libgmock-dev libbenchmark-dev
  wine64 libwine-dev g++-mingw-w64-x86-64 mingw-w64-tools clang libclang-rt-dev"

# Installs the Debian packages that are not installed yet (apt-get update once).
ensure_packages() {
  local missing=""
  for p in $kolvane_packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing="$missing $p"
  done
  [ -z "$missing" ] && return 0
  echo "installing:$missing"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -q >/dev/null &&
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing >/dev/null
}

# The three builds compile without a warning, and these scripts (so CI) keep it
# so: a warning is an error here.
kolvane_cmake_flags="-G Ninja -DKOLVANE_UNITY_BUILD=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON"

configure_native() {  # build-dir
  cmake -S . -B "$1" $kolvane_cmake_flags >/dev/null
}

configure_windows() {  # build-dir (needs the native build's tools)
  cmake -S . -B "$1" $kolvane_cmake_flags -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
    -DKOLVANE_HOST_TOOLS_DIR="$PWD/build/native/bin" >/dev/null
}

configure_fuzz() {  # build-dir (clang with libFuzzer and the sanitizers)
  # The suffix-rule generator of a native build, when there is one, spares the
  # sanitizers a slow run over every verb.
  local tools=""
  [ -x "$PWD/build/native/bin/gen_rules" ] && tools="$PWD/build/native/bin"
  CC=clang CXX=clang++ cmake -S . -B "$1" $kolvane_cmake_flags -DKOLVANE_SANITIZE=ON -DKOLVANE_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLVANE_HOST_TOOLS_DIR="$tools" >/dev/null
}
