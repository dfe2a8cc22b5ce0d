#!/usr/bin/env bash
# The dialog gallery: starts the real client as scripts/run.sh --scripted-world
# starts the demonstration (its account, news and survey, a first start's
# options), shows the bar's hidden buttons through the options and opens every
# dialog and widget of the gallery's table (tests/client/ClientWorldGalleryTest.cpp)
# one after another, checks each at 1600x1000 and 1280x800 (texts and controls
# inside their dialog, a dialog's caption, tabs and footer whole in the window
# and not scrolled with its content, no text cut off, every picture loaded,
# text contrast at least 3:1, no translation id shown as it stands, no control
# captioned by a bare number, every list and page shown from its start, the
# lists a player reads showing at least their first rows whole, no
# dialog over the chat or the action bars, every sidebar widget with its
# first rows whole and a scroll bar where it holds more, no widget closed by a
# sidebar that had room for it beside the others squeezed to their first rows,
# no warning of the QML engine about the client's files) and saves a
# screenshot of each,
# <view>-<width>x<height>.png; then the views whose room more action bars and
# sidebars take, with those options set, <options>-<view>-<width>x<height>.png.
# CI runs the same checks without the screenshots
# as part of the test suite. doc/gallery keeps a few of them: the outfit,
# store, market and prey views at both sizes.
# Usage: scripts/gallery.sh [build directory] [output directory, default <build>/gallery]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
out=$(realpath -m "${2:-$build/gallery}")

cmake --build "$build" --target test_client
mkdir -p "$out"
DRAVO_GALLERY_DIR="$out" QT_QPA_PLATFORM=offscreen \
    "$build/tests/client/test_client" --gtest_filter='ClientWorldGalleryTest.*:*ClientWorldRoomOptionsGalleryTest.*'
echo "$out"
