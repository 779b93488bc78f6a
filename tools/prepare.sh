# Shared by ./play and ./check, which run it from the repository's root.

# install_missing_packages [all]
# Installs what packages.txt names and this machine lacks: what building and playing need, or with `all` the
# lint and the tests too.
install_missing_packages() {
  local listed=(sed -e '/^# For .\/check alone/,$d' -e 's/#.*//' packages.txt)
  [ "${1:-}" != all ] || listed=(sed 's/#.*//' packages.txt)
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. Install the equivalents of packages.txt yourself; trying to build anyway." >&2
    return
  fi
  local package missing=() as_root=()
  for package in $("${listed[@]}"); do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  # Said before sudo may ask for a password, so that the user knows what the password is for.
  echo "Missing packages, to be installed: ${missing[*]}"
  if [ "$(id -u)" != 0 ]; then
    # A user whom sudo lets in without a password goes straight on; sudo -v would ask for one all the same when
    # any rule that matches wants it. Otherwise sudo -v asks, and fails for a user who may not use sudo.
    if ! command -v sudo >/dev/null || ! { sudo -n true 2>/dev/null || sudo -v 2>/dev/null; }; then
      echo "Installing them needs root; as root, run: apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE_OPTION...]
build() {
  local folder=$1 target=$2
  shift 2
  # Configured again each time, in well under a second, so that a folder first made without the tests gains
  # them once their packages are there.
  cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@" >/dev/null
  cmake --build "$folder" --target "$target"
}

# Fails, naming them, if any source file is not as clang-format would lay it out.
check_format() {
  local unformatted
  unformatted=$(find src tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format-16 --dry-run 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning:.*/\1/p' | sort -u)
  [ -z "$unformatted" ] && return 0
  echo "These files are not formatted; run clang-format-16 -i on them:" >&2
  echo "$unformatted" >&2
  return 1
}
