#pragma once

#include <QJsonObject>
#include <QString>

namespace shared {
class TClipboardHelper;
}

namespace dravo::game {

// Outfit colours or a whole preset read from clipboard text. The text comes
// from anywhere, so it is bounded in size and every field is range-checked
// before any of it reaches the dialog.
struct TPastedOutfitData {
    enum EKind { Nothing, Colors, Preset };

    EKind kind = Nothing;
    QJsonObject object;
    // Why the text was refused; empty when it was taken.
    QString error;
};

// The longest clipboard text taken: a preset with the longest name needs far less.
constexpr int MaximumPastedOutfitTextLength = 4096;

TPastedOutfitData readPastedOutfitData(const QString &text, ::shared::TClipboardHelper &clipboard);

} // namespace dravo::game
