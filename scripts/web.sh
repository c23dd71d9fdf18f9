#!/usr/bin/env bash
# Builds the browser version of Lanternbrook into build/web/ (index.html, lanternbrook.js,
# lanternbrook.wasm, lanternbrook.data). On a fresh Debian 12 it first installs what it needs:
# emscripten, the tools that build the C libraries from Debian's source packages, fonttools for the
# font subsets, and Chromium with puppeteer-core for the smoke test.
#
#   bash scripts/web.sh            install what is missing, build the libraries once, build the game
#   bash scripts/web.sh --serve    build, then serve build/web on http://127.0.0.1:8080/
#   bash scripts/web.sh --test     build, then run the smoke test in headless Chromium
#
# Emscripten's own ports download from the internet while building, which machines here cannot, so
# SDL2, SDL2_ttf, SDL2_image, SDL2_mixer, FreeType, HarfBuzz, libpng, zlib and SQLite are built from
# Debian's source packages into a prefix kept in ~/.cache/lanternbrook-web (LB_WEB_CACHE moves it).
# A library is built again only when its recipe below changes. With CI=true the unpacked sources and
# build folders are removed once the prefix is complete, to keep the disk use small.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

mode=build
case "${1:-}" in
  "") ;;
  --serve) mode=serve ;;
  --test) mode=test ;;
  *) echo "usage: bash scripts/web.sh [--serve|--test]" >&2; exit 2 ;;
esac

cache=${LB_WEB_CACHE:-$HOME/.cache/lanternbrook-web}
prefix=$cache/prefix
work=$cache/work
out=$root/build/web
jobs=$(nproc)
if [ "$jobs" -gt 4 ] && [ "${CI:-}" != "true" ]; then jobs=4; fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
apt_get() { "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 "$@"; }

# --- packages ----------------------------------------------------------------------------------
install_packages() {
  local packages=(
    emscripten binaryen build-essential dpkg-dev ca-certificates cmake make ninja-build pkg-config xz-utils
    nlohmann-json3-dev libglm-dev libcli11-dev
    tcl python3 python3-fonttools
    fonts-noto-color-emoji fonts-dejavu-core fonts-dejavu-extra
    chromium
  )
  # Node and npm: any working pair will do (the machine may already have a newer Node).
  command -v node >/dev/null || packages+=(nodejs)
  command -v npm >/dev/null || packages+=(npm)
  local missing=()
  for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  add_source_entries
  if [ ${#missing[@]} -gt 0 ] || [ "$sources_added" = true ]; then
    echo "== installing: ${missing[*]:-(source lists only)}"
    apt_get update -qq
    [ ${#missing[@]} -eq 0 ] || apt_get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# apt-get source needs deb-src entries. They are made from the entries the machine already uses, so
# the sources come from the same mirror and suites as its binary packages.
sources_added=false
add_source_entries() {
  local target=/etc/apt/sources.list.d/lanternbrook-src.sources
  [ -f "$target" ] && return 0
  local entries
  entries=$(
    for file in /etc/apt/sources.list.d/*.sources; do
      [ -f "$file" ] || continue
      # deb822 stanzas: keep those whose types include deb, as deb-src.
      awk 'BEGIN { RS=""; ORS="\n\n" }
           /(^|\n)Types:[^\n]*[[:space:]]deb([[:space:]]|$)/ && !/(^|\n)Types:[^\n]*deb-src/ {
             gsub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$file"
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ -f "$file" ] || continue
      # one-line entries: "deb [options] URI suite components" -> a deb-src stanza
      awk '$1 == "deb" { i = 2; if ($2 ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
             uri = $i; suite = $(i + 1); comps = ""
             for (j = i + 2; j <= NF; j++) comps = comps " " $j
             printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:%s\n\n", uri, suite, comps }' "$file"
    done
  )
  # Only entries for Debian itself: other vendors' repositories carry no sources we use.
  entries=$(printf '%s\n' "$entries" | awk 'BEGIN { RS=""; ORS="\n\n" } /URIs:[^\n]*debian/')
  if [ -z "$entries" ]; then
    echo "web.sh: found no Debian package source to add a deb-src entry for" >&2
    exit 1
  fi
  printf '%s\n' "$entries" | "${sudo_cmd[@]}" tee "$target" >/dev/null
  sources_added=true
}

install_packages

# --- the C libraries, from Debian's source packages --------------------------------------------
# Debian's emscripten comes with its C and C++ libraries built, in a cache it never writes to.
# Debian's emscripten runs its JavaScript tools with Debian's node modules (acorn).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
mkdir -p "$prefix" "$work"
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig:$prefix/share/pkgconfig
export PKG_CONFIG_PATH=
lib_cflags="-O2 -sUSE_SDL=0"

# Unpacks a source package into $work/NAME. The newest version the lists know is tried first; when
# its source is missing from the mirror (it happens with security updates) the one before it is used.
fetch_source() {
  local package=$1
  local dir=$work/$package
  rm -rf "$dir" "$work/download-$package"
  mkdir -p "$work/download-$package"
  local versions
  versions=$(apt-cache showsrc "$package" | awk '/^Version:/ { print $2 }' | sort -u |
             sort -r -V)
  [ -n "$versions" ] || { echo "web.sh: no source package $package in the lists" >&2; exit 1; }
  local version
  for version in $versions; do
    if (cd "$work/download-$package" && apt-get source -qq --download-only "$package=$version" >/dev/null 2>&1); then
      (cd "$work/download-$package" && dpkg-source -x --no-check ./*.dsc "$dir" >/dev/null)
      rm -rf "$work/download-$package"
      echo "   $package $version"
      return 0
    fi
    echo "   $package $version: source not on the mirror, trying the version before it"
    rm -f "$work/download-$package"/*
  done
  echo "web.sh: no version of the source package $package could be downloaded" >&2
  exit 1
}

cmake_library() { # source dir, build dir, cmake options...
  local source=$1
  local build=$2
  shift 2
  emcmake cmake -S "$source" -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release -DLB_WERROR=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$lib_cflags" -DCMAKE_CXX_FLAGS="$lib_cflags" "$@" >"$build.log" 2>&1 ||
    { tail -40 "$build.log"; exit 1; }
  emmake make -C "$build" -j "$jobs" install >>"$build.log" 2>&1 || { tail -40 "$build.log"; exit 1; }
}

build_zlib() {
  fetch_source zlib
  # Debian's zlib source lacks the files its cmake build wants for Windows: use its own configure.
  (cd "$work/zlib" && CFLAGS="$lib_cflags" emconfigure ./configure --static --prefix="$prefix" \
     >"$work/zlib.log" 2>&1 && emmake make -j "$jobs" install >>"$work/zlib.log" 2>&1) ||
    { tail -40 "$work/zlib.log"; exit 1; }
}

build_libpng() {
  fetch_source libpng1.6
  cmake_library "$work/libpng1.6" "$work/libpng-build" -DPNG_SHARED=OFF -DPNG_STATIC=ON \
    -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_FRAMEWORK=OFF \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}

build_freetype() {
  fetch_source freetype
  cmake_library "$work/freetype" "$work/freetype-build" -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
    -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include"
}

build_harfbuzz() {
  fetch_source harfbuzz
  cmake_library "$work/harfbuzz" "$work/harfbuzz-build" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF \
    -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF
}

build_sdl2() {
  fetch_source libsdl2
  cmake_library "$work/libsdl2" "$work/sdl2-build" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF
}

build_sdl2_ttf() {
  fetch_source libsdl2-ttf
  cmake_library "$work/libsdl2-ttf" "$work/sdl2-ttf-build" -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_INSTALL=ON
}

build_sdl2_image() {
  fetch_source libsdl2-image
  cmake_library "$work/libsdl2-image" "$work/sdl2-image-build" -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_INSTALL=ON
}

build_sdl2_mixer() {
  fetch_source libsdl2-mixer
  cmake_library "$work/libsdl2-mixer" "$work/sdl2-mixer-build" -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_WAVE=ON \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_INSTALL=ON
}

# Debian's SQLite source has no amalgamation: make sqlite3.c with the native tools (it needs tclsh),
# then compile that one file for the browser.
build_sqlite3() {
  fetch_source sqlite3
  local source=$work/sqlite3
  local build=$work/sqlite3-build
  mkdir -p "$build"
  (cd "$build" && "$source/configure" >"$build.log" 2>&1 && make sqlite3.c >>"$build.log" 2>&1) ||
    { tail -40 "$build.log"; exit 1; }
  emcc $lib_cflags -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -DSQLITE_DEFAULT_FOREIGN_KEYS=0 \
    -c "$build/sqlite3.c" -o "$build/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$build/sqlite3.o"
  cp "$build/sqlite3.h" "$source/src/sqlite3ext.h" "$prefix/include/" 2>/dev/null ||
    cp "$build/sqlite3.h" "$prefix/include/"
  local version
  version=$(sed -n 's/^#define SQLITE_VERSION *"\(.*\)"/\1/p' "$build/sqlite3.h")
  mkdir -p "$prefix/lib/pkgconfig"
  cat >"$prefix/lib/pkgconfig/sqlite3.pc" <<PC
prefix=$prefix
Name: SQLite
Description: SQL database engine
Version: $version
Libs: -L\${prefix}/lib -lsqlite3
Cflags: -I\${prefix}/include
PC
}

libraries=(zlib libpng freetype harfbuzz sdl2 sdl2_ttf sdl2_image sdl2_mixer sqlite3)
# A library is rebuilt when the text of its recipe (or the flags) changes; the ones after it too,
# since they link it.
recipe_changed=false
for library in "${libraries[@]}"; do
  stamp=$prefix/.built-$library
  recipe=$(declare -f "build_$library" cmake_library; echo "$lib_cflags")
  if [ "$recipe_changed" = false ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$recipe" ]; then
    continue
  fi
  recipe_changed=true
  echo "== building $library for the browser"
  start=$SECONDS
  "build_$library"
  printf '%s' "$recipe" >"$stamp"
  echo "   done in $((SECONDS - start)) s"
done
if [ "${CI:-}" = "true" ]; then rm -rf "$work"; fi

# The header-only libraries are Debian's; the build sees them through the prefix alone, so that no
# host header folder (with the host's C library) is ever searched.
for header in nlohmann glm CLI; do ln -sfn "/usr/include/$header" "$prefix/include/$header"; done

# --- the game ----------------------------------------------------------------------------------
echo "== building the game for the browser"
start=$SECONDS
game_build=$root/build/web-build
mkdir -p "$root/build"
emcmake cmake -S "$root" -B "$game_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLB_WERROR=OFF \
  -DLB_BENCHMARKS=OFF -DLB_WEB_PREFIX="$prefix" >"$root/build/web-configure.log" 2>&1 ||
  { tail -40 "$root/build/web-configure.log"; exit 1; }
cmake --build "$game_build" -j "$jobs" --target lanternbrook
echo "   done in $((SECONDS - start)) s"

# --- the page and its data ---------------------------------------------------------------------
echo "== packing the page and its data"
stage=$root/build/web-stage
rm -rf "$stage" "$out"
mkdir -p "$stage/fonts" "$out"
/usr/bin/python3 "$root/scripts/web_fonts.py" "$stage/fonts"
# The content goes as it is in the tree: the game reads it from /content, the fonts from /fonts.
(cd "$stage" && python3 /usr/share/emscripten/tools/file_packager.py "$out/lanternbrook.data" \
   --preload "$root/content@/content" "$stage/fonts@/fonts" --js-output="$out/lanternbrook-data.js" \
   >"$stage/packager.log" 2>&1) || { cat "$stage/packager.log"; exit 1; }
cp "$game_build/app/lanternbrook.js" "$game_build/app/lanternbrook.wasm" "$out/"
cp "$root/web/index.html" "$out/index.html"
if [ "${CI:-}" = "true" ]; then rm -rf "$game_build" "$stage"; fi
total=0
for file in "$out"/*; do
  size=$(stat -c %s "$file")
  total=$((total + size))
  printf '   %-22s %8d KB\n' "$(basename "$file")" $((size / 1024))
done
printf '   %-22s %8d KB\n' "download" $((total / 1024))
limit=$((12 * 1024 * 1024))
if [ "$total" -gt "$limit" ]; then
  echo "web.sh: the page and its data come to $((total / 1024)) KB, over the 12 MB a phone should download" >&2
  exit 1
fi

case "$mode" in
  serve)
    echo "== serving build/web on http://127.0.0.1:8080/ (Ctrl+C stops)"
    exec python3 -m http.server 8080 --bind 127.0.0.1 --directory "$out" ;;
  test)
    echo "== smoke test in headless Chromium"
    (cd "$root/web" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
    node "$root/web/smoke-test.mjs" "$out" ;;
esac
