/*
 * Turns clipboard text into checked outfit colours or a checked preset. The text passes through
 * stages: its length, decoding to a JSON object, recognising the kind, and then the ranges of the
 * values. The first stage that fails ends the reading with a refusal that carries the reason, so a
 * caller receives an object only after all of its checks have passed.
 */
#include "game/view/outfits/PastedOutfitData.h"

#include "qmlcomponents/valuetypes/TOutfitColorQmlType.h"
#include "qmlcomponents/valuetypes/TOutfitPresetQmlType.h"
#include "shared/clipboardhelper/TClipboardHelper.h"

#include <limits>

namespace dravo::game {
namespace {

constexpr int PastedPresetNameLength = 60;
constexpr int LastOutfitColorIndex = 133;

// A missing value, a string or a fraction such as 12.5 becomes -1 and fails like a negative
// number; both 0 and highest pass.
bool inRange(const QJsonValue &value, int highest)
{
    const int number = value.toInt(-1);
    return number >= 0 && number <= highest;
}

// All four keys are required, so an empty object fails at "head". Index 133 passes, 134 does not.
bool hasPaletteColors(const QJsonObject &colors)
{
    for (const char *key : { "head", "torso", "legs", "detail" }) {
        if (!inRange(colors.value(QLatin1String(key)), LastOutfitColorIndex))
            return false;
    }
    return true;
}

// Ids are 16 bits wide, so 65535 is the highest accepted; 0 passes too. A part that is not an
// object has no id and fails.
bool hasAppearanceId(const QJsonValue &part)
{
    return inRange(part.toObject().value(QStringLiteral("id")), std::numeric_limits<std::uint16_t>::max());
}

// The preset's shape is the preset type's to judge; the ranges are checked here.
QString presetRangeError(const QJsonObject &preset)
{
    // A missing name reads as empty and passes this length check.
    if (preset.value(QStringLiteral("name")).toString().size() > PastedPresetNameLength)
        return QStringLiteral("the preset's name is too long");
    for (const char *part : { "outfit", "mount", "summon" }) {
        if (!hasAppearanceId(preset.value(QLatin1String(part))))
            return QStringLiteral("the %1 id is out of range").arg(QLatin1String(part));
    }
    // The summon is checked by its id alone.
    for (const char *part : { "outfit", "mount" }) {
        if (!hasPaletteColors(
                preset.value(QLatin1String(part)).toObject().value(QStringLiteral("color")).toObject()))
            return QStringLiteral("a %1 colour is not in the palette").arg(QLatin1String(part));
    }
    return QString();
}

// The kind stays Nothing and the object empty, so only the error is set.
TPastedOutfitData refused(const QString &error)
{
    TPastedOutfitData data;
    data.error = error;
    return data;
}

} // namespace

TPastedOutfitData readPastedOutfitData(const QString &text, ::shared::TClipboardHelper &clipboard)
{
    // Comes before decoding, so that oversized text is never decoded.
    if (text.size() > MaximumPastedOutfitTextLength)
        return refused(QStringLiteral("the text is too long"));
    const QJsonObject object = clipboard.convertBase64StringAsJsonObject(text);
    if (object.isEmpty())
        return refused(QStringLiteral("the text is not outfit data"));
    // Colours are tried first: an object that fits both shapes is judged as colours and never
    // reaches the preset check.
    if (qmlcomponents::TOutfitColorQmlType::isOutfitColorJsonObject(object)) {
        if (!hasPaletteColors(object))
            return refused(QStringLiteral("a colour is not in the palette"));
        return { TPastedOutfitData::Colors, object, QString() };
    }
    if (qmlcomponents::TOutfitPresetQmlType().canBeFilledFromJsonObject(object)) {
        const QString error = presetRangeError(object);
        if (!error.isEmpty())
            return refused(error);
        return { TPastedOutfitData::Preset, object, QString() };
    }
    return refused(QStringLiteral("the text is neither outfit colours nor a preset"));
}

} // namespace dravo::game
