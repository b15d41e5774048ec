#!/usr/bin/env bash
# Builds the study page into build-web/site/: installs what it needs (Debian's
# emscripten, Node.js and npm, Chromium for its tests; the page's npm packages
# through npm ci), builds abseil's hash tables for WebAssembly from Debian's
# abseil source package, the core and the reports with em++ as one ES module,
# and bundles the page. With --test it then runs the page's tests
# (scripts/web-test.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build-web"
jobs=${NUVREK_JOBS:-3}

bash "$root/scripts/setup.sh"
mkdir -p "$out"

# abseil's source, as Debian builds it: the source package of the installed
# libabsl-dev, fetched by apt from Debian's own source lists, which a private
# list adds here without changing the machine's (most machines list binary
# packages only). Debian's patches are applied by dpkg-source, then ours,
# which seeds the hash from the host's random source in WebAssembly.
abseil_version=$(dpkg-query -W -f='${source:Version}' libabsl-dev)
abseil_src="$out/abseil-$abseil_version"
if [ ! -f "$abseil_src/.patched" ]; then
  apt_dir="$out/apt"
  rm -rf "$apt_dir" "$abseil_src"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/download"
  sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$apt_dir/sources.sources" 2>/dev/null ||
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' >"$apt_dir/sources.sources"
  apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.sources" -o "Dir::Etc::SourceParts=$apt_dir/none"
               -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")
  apt-get "${apt_options[@]}" update -qq
  (cd "$apt_dir/download" && apt-get "${apt_options[@]}" source --download-only -qq "abseil=$abseil_version")
  dpkg-source -x "$apt_dir/download"/abseil_*.dsc "$abseil_src" >/dev/null
  patch -d "$abseil_src" -p1 -s <"$root/web/abseil/seed-from-host.patch"
  touch "$abseil_src/.patched"
fi

# The character tables, asked of ICU by the native build's own codec, and
# nuvrek-report, which the tests and the benchmarks hold the page to.
if [ ! -f "$root/build/build.ninja" ]; then
  (cd "$root" && cmake --preset release >/dev/null)
fi
cmake --build "$root/build" -j "$jobs" --target nuvrek-unicode-tables nuvrek-report
"$root/build/web/tools/nuvrek-unicode-tables" "$out/UnicodeTables.new.cpp"
if ! cmp -s "$out/UnicodeTables.new.cpp" "$out/UnicodeTables.cpp"; then
  mv "$out/UnicodeTables.new.cpp" "$out/UnicodeTables.cpp"
else
  rm "$out/UnicodeTables.new.cpp"
fi

# Debian's header-only JSON library, in a folder of its own: em++ must not
# see the rest of /usr/include, which is the native system's.
mkdir -p "$out/include"
ln -sfn /usr/include/nlohmann "$out/include/nlohmann"

# emscripten's own tools are Node.js scripts that load Debian's node-* packages
# (acorn) from /usr/share/nodejs, where Debian's Node.js looks and a Node.js
# installed from elsewhere does not.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S "$root/web" -B "$out/wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DNUVREK_ABSEIL_SOURCE="$abseil_src" -DNUVREK_UNICODE_TABLES="$out/UnicodeTables.cpp" \
  -DNUVREK_HEADERS="$out/include" >/dev/null
cmake --build "$out/wasm" -j "$jobs"

# The page's npm packages, exactly as the lock file has them.
if [ ! -f "$root/web/node_modules/.package-lock.json" ] ||
   ! cmp -s "$root/web/package-lock.json" "$root/web/node_modules/.lock-copy"; then
  (cd "$root/web" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$root/web/package-lock.json" "$root/web/node_modules/.lock-copy"
fi
node "$root/web/build.mjs" "$out/wasm" "$out/site"
echo "The page: $out/site/index.html (serve the folder, e.g. python3 -m http.server -d $out/site)"

if [ "${1:-}" = "--test" ]; then
  bash "$root/scripts/web-test.sh"
fi
