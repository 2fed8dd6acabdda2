#!/usr/bin/env bash
# Installs everything the build needs, once: Debian packages of this release,
# and JUCE 8 into .deps/ when this release has no JUCE 8 of its own.
# A second run finds everything in place and returns in seconds.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
deps="$root/.deps"
juce_version="8.0.6+ds-2"
juce_suite="trixie"

packages=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libasound2-dev libfreetype-dev libfontconfig1-dev libx11-dev libxrandr-dev
  libxinerama-dev libxext-dev libxcursor-dev libxcomposite-dev libgl-dev
  libpng-dev libjpeg-dev zlib1g-dev libflac-dev libvorbis-dev
  xvfb xauth clang libclang-rt-14-dev fonts-dejavu-core
  g++-mingw-w64-x86-64-posix
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  if [[ $(id -u) -ne 0 ]]; then
    echo "Missing Debian packages. Run this once, then run the command again:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  echo "== setup: installing ${#missing[@]} Debian packages (a few minutes on a fresh machine)"
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# A release that carries JUCE 8 itself: use it as it is.
system_juce=$(dpkg-query -W -f='${Version}' juce-modules-source 2>/dev/null || true)
if [[ -n "$system_juce" && "$system_juce" == 8.* ]]; then
  exit 0
fi
if [[ -z "$system_juce" ]] && apt-cache policy juce-modules-source 2>/dev/null | grep -q 'Candidate: 8\.'; then
  if [[ $(id -u) -ne 0 ]]; then
    echo "Run: sudo apt-get install -y juce-modules-source juce-modules-source-data" >&2
    exit 1
  fi
  echo "== setup: installing this release's JUCE 8 packages"
  apt-get install -y -qq juce-modules-source juce-modules-source-data >/dev/null
  exit 0
fi

stamp="$deps/.ready-$juce_version"
[[ -f "$stamp" ]] && exit 0

# Fetch JUCE 8 and the newer runtime its juceaide needs from the next release,
# through a private apt configuration: the system's own sources stay untouched.
mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
if [[ -z "$mirror" ]]; then
  mirror=$(awk '$1 == "deb" && $0 !~ /security/ {for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) {print $i; exit}}' /etc/apt/sources.list 2>/dev/null || true)
fi
[[ -n "$mirror" ]] || { echo "setup: no Debian mirror configured in /etc/apt" >&2; exit 1; }

apt_dir="$deps/apt"
rm -rf "$deps"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/debs"
echo "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $juce_suite main" > "$apt_dir/sources.list"
apt_opts=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o Dir::Etc::sourceparts=-
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
          -o APT::Get::List-Cleanup=0 -o APT::Sandbox::User=root)
echo "== setup: fetching JUCE $juce_version from $juce_suite into .deps/"
apt-get "${apt_opts[@]}" update -qq
runtime_pkgs=(libc6 libstdc++6 libgcc-s1 libpng16-16t64 libjpeg62-turbo libfontconfig1
              libfreetype6 zlib1g libexpat1 libbrotli1 libbz2-1.0)
(cd "$apt_dir/debs" &&
  apt-get "${apt_opts[@]}" download -qq "juce-modules-source=$juce_version" \
    "juce-modules-source-data=$juce_version" "${runtime_pkgs[@]}")

echo "== setup: unpacking JUCE and the runtime its juceaide needs"
mkdir -p "$deps/juce" "$deps/runtime"
for deb in "$apt_dir"/debs/juce-modules-source*.deb; do dpkg-deb -x "$deb" "$deps/juce"; done
for p in "${runtime_pkgs[@]}"; do dpkg-deb -x "$apt_dir"/debs/"${p}"_*.deb "$deps/runtime"; done

# juceaide runs against the newer runtime through its own loader.
real_aide="$deps/juce/usr/lib/x86_64-linux-gnu/juce/juceaide"
cat > "$deps/juceaide" <<WRAP
#!/bin/sh
exec "$deps/runtime/usr/lib64/ld-linux-x86-64.so.2" --library-path "$deps/runtime/usr/lib/x86_64-linux-gnu" "$real_aide" "\$@"
WRAP
chmod +x "$deps/juceaide"

rm -rf "$apt_dir"
touch "$stamp"
