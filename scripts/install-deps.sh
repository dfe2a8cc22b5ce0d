#!/usr/bin/env bash
# Installs every Debian package the client, its tests, benchmarks and fuzzers need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
    # Build tools
    cmake ninja-build ccache g++ pkg-config
    # The check that each changed file compiles outside its unity batch
    python3
    # Qt 5.15 and the QML modules the interface uses
    qtbase5-dev qtbase5-dev-tools qtbase5-private-dev
    qtdeclarative5-dev qtdeclarative5-private-dev
    # Qt's QML compiler, which compiles the QML into the program as it is built
    qtdeclarative5-dev-tools
    qtquickcontrols2-5-dev libqt5opengl5-dev libqt5svg5-dev
    qtwebengine5-dev libqt5webchannel5-dev
    qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtqml-models2
    qml-module-qtquick-controls qml-module-qtquick-controls2
    qml-module-qtquick-layouts qml-module-qtgraphicaleffects qml-module-qtquick-dialogs
    qml-module-qtwebchannel qml-module-qtwebengine
    qttools5-dev-tools
    # Serialisation, crypto and compression
    libprotobuf-dev protobuf-compiler
    libcrypto++-dev
    zlib1g-dev liblzma-dev liblz-dev libzip-dev libkf5archive-dev
    libboost-dev
    # The HTML parser that reads the rich text of the server and the web services
    libxml2-dev
    # Logging
    libeasyloggingpp-dev
    # Sound
    libsfml-dev libopenal-dev libvorbis-dev libogg-dev libflac-dev
    # Tests, benchmarks, fuzzing, headless runs
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    # The formatter the format test holds every C++ file to
    clang-format-14
    xvfb openssl
    # An unzip of its own, that the settings backup's real-client test lists the archive with
    unzip
    # Mesa's software OpenGL, for the scene-graph tests on the OpenGL back-end under Xvfb
    libgl1-mesa-dri
    # Screenshots of the client window under Xvfb
    x11-apps netpbm
    # Time-zone rules (the daily server save is at 10:00 Berlin time)
    tzdata
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "All build dependencies are installed."
    exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
