# Sourced by the scripts: every Debian package list of the project, and the installer that adds
# what is missing. As root it installs them; otherwise it prints the one command to run and fails.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        # Others on the machine may hold apt's lock for a while.
        apt-get update -qq -o DPkg::Lock::Timeout=600
        apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing[@]}" >/dev/null
    else
        echo "Missing packages. Run:" >&2
        echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
        return 1
    fi
}

# The checker's spelling of the accepted replies, in varlenc-check and in the drill's check
# window: Hunspell and its French dictionary.
DICTIONARY_PACKAGES=(libhunspell-dev hunspell-fr-comprehensive)
# The pairs spoken in the drill: espeak-ng's library and its voices' data, and Qt Multimedia to
# play them (on Debian 12 its plugins come in libqt6multimedia6, which qt6-multimedia-dev pulls).
SPEECH_PACKAGES=(libespeak-ng-dev espeak-ng-data qt6-multimedia-dev)
# The learner's opt-in store of progress: SQLite's C library.
PROGRESS_PACKAGES=(libsqlite3-dev)
# The drill alone (scripts/run). Qt's own texts in French (qt6-translations-l10n) are loaded by
# the drill.
DRILL_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-translations-l10n "${DICTIONARY_PACKAGES[@]}" "${SPEECH_PACKAGES[@]}"
    "${PROGRESS_PACKAGES[@]}")
# Everything the normal and the sanitizer builds compile: the drill, the tests, the benchmarks.
BUILD_PACKAGES=("${DRILL_PACKAGES[@]}" libgtest-dev libgmock-dev libbenchmark-dev)
# scripts/lint: the format check and clang-tidy, which compiles with clang.
LINT_PACKAGES=("${BUILD_PACKAGES[@]}" clang-format clang clang-tidy libclang-rt-14-dev)
# scripts/fuzz: libFuzzer and the sanitizers come with clang.
FUZZ_PACKAGES=(cmake ninja-build g++ clang libclang-rt-14-dev)
# scripts/package-check: package dependencies, and validating the desktop entry and metainfo.
PACKAGE_CHECK_PACKAGES=("${BUILD_PACKAGES[@]}" dpkg-dev lintian desktop-file-utils appstream)
# scripts/screenshot: a virtual display, and a font that looks the same on every machine.
SCREENSHOT_PACKAGES=("${BUILD_PACKAGES[@]}" xvfb xauth imagemagick fonts-dejavu-core)

# What scripts/windows-test needs: the MinGW-w64 cross compiler, Wine to run its programs, and
# GoogleTest's sources (/usr/src/googletest) to build for Windows.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 wine googletest)

# scripts/windows-qt: Qt's source package (dpkg-dev unpacks it and applies Debian's patches), the
# cross compiler, and the Linux Qt of the same version as the host tools (moc, rcc, uic).
WINDOWS_QT_PACKAGES=(cmake ninja-build perl dpkg-dev xz-utils g++-mingw-w64-x86-64-posix
    qt6-base-dev qt6-base-dev-tools)
# The drill for Windows and its installer (scripts/windows-package): NSIS, and the MinGW
# binutils whose objdump reads the import tables.
WINDOWS_DRILL_PACKAGES=("${WINDOWS_QT_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" nsis
    binutils-mingw-w64-x86-64 qt6-translations-l10n)
# scripts/windows-try-installed: the installed drill on a virtual display, keys typed into it,
# and its screen read back; the window tests' fonts under Wine.
WINDOWS_TRY_PACKAGES=(xvfb xauth xdotool imagemagick fonts-dejavu-core)
# Where scripts/windows-qt keeps its Qt for MinGW, outside the tree so that a fresh clone finds
# it; the windows-drill preset (CMakePresets.json) names the same folder. VARLENC_CACHE moves it
# (the preset then needs its CMAKE_PREFIX_PATH given).
WINDOWS_QT_VERSION=6.4.2
WINDOWS_QT_CACHE=${VARLENC_CACHE:-$HOME/.cache/varlenc}
WINDOWS_QT_PREFIX=$WINDOWS_QT_CACHE/qt-$WINDOWS_QT_VERSION-mingw

# JOBS=N in the environment builds and tests with N jobs instead of one per core.
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
