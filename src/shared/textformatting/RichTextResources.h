#pragma once

#include <QString>

namespace dravo::shared {

// How far the kept markup may nest and how much of it there may be: no news
// text comes near, and the text view lays out anything within them in a few
// tens of milliseconds.
struct RichTextLimits {
    static constexpr int MaxTableDepth = 2;
    static constexpr int MaxElementDepth = 32;
    static constexpr int MaxLength = 16384;
    // The markup read: what lies beyond would be left out.
    static constexpr int MaxReadLength = 8 * MaxLength;
    // The cells of all tables' grids, spans counted as the cells they take.
    static constexpr int MaxTableCells = 512;
    static constexpr int MaxCellSpan = 16;
    static constexpr int MaxListItems = 512;
    static constexpr int MaxPictures = 32;
};

// The web service's markup as a text view may show it: read into tags and
// texts and written back with the elements and attributes a news text uses,
// without a picture from elsewhere than the program's resources, a
// background picture, a style element or a style that names any resource,
// so that showing it never reaches the network nor reads a file; nested and
// long no further than RichTextLimits, so that laying it out never holds up
// the interface.
QString richTextWithoutRemoteResources(const QString &html);

} // namespace dravo::shared
