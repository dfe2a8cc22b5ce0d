/*
 * Keeps four palette indices and converts them to and from colours and JSON. Writes to a single
 * part go through setColorOf or setIndexOf, which store the index first and then emit
 * colorChanged. fromJsonObject checks the whole object and then applies it part by part, so it can
 * emit up to four times, while copyFrom and randomizeColors replace all four indices and emit
 * once.
 */
#include "qmlcomponents/valuetypes/TOutfitColorQmlType.h"

#include "appearances/outfit/OutfitColorPalette.h"
#include "shared/json/TJsonObjectValidator.h"

#include <QQmlEngine>
#include <QRandomGenerator64>

namespace dravo::qmlcomponents {
namespace {

// Indexed by EPart, so the order must follow the enum; toJsonObject uses the same position in
// m_Indices.
constexpr std::array<const char *, 4> OutfitColorJsonKeys { "head", "torso", "legs", "detail" };
// The order in which JSON members are checked and applied.
constexpr std::array<TOutfitColorQmlType::EPart, 4> OutfitColorJsonOrder { TOutfitColorQmlType::Head,
    TOutfitColorQmlType::Torso, TOutfitColorQmlType::Detail, TOutfitColorQmlType::Legs };

// Drops everything above the low byte before limiting: 261 becomes 5, while -1 becomes 255 and is
// then limited to 133.
std::uint8_t lowByteLimitedToPalette(int value)
{
    return appearances::clampOutfitColorIndex(static_cast<std::uint8_t>(value & 0xff));
}

} // namespace

QColor outfitColorIndexToQColor(int index)
{
    return appearances::outfitColorFromIndex(static_cast<std::uint8_t>(index & 0xff));
}

TOutfitColorQmlType::TOutfitColorQmlType(QObject *pParent)
    : QObject(pParent)
{
}

TOutfitColorQmlType *TOutfitColorQmlType::create(int head, int torso, int legs, int detail)
{
    auto *pColor = new TOutfitColorQmlType;
    pColor->m_Indices = { lowByteLimitedToPalette(head), lowByteLimitedToPalette(torso),
        lowByteLimitedToPalette(legs), lowByteLimitedToPalette(detail) };
    QQmlEngine::setObjectOwnership(pColor, QQmlEngine::JavaScriptOwnership);
    return pColor;
}

QColor TOutfitColorQmlType::colorOf(EPart part) const
{
    return outfitColorIndexToQColor(m_Indices[part]);
}

// The colour survives only as an index, so reading it back gives the palette's colour, and a
// colour that maps to the stored index emits nothing.
void TOutfitColorQmlType::setColorOf(EPart part, const QColor &color)
{
    const std::uint8_t index = appearances::findOutfitColorIndex(color);
    if (m_Indices[part] == index)
        return;
    m_Indices[part] = index;
    emit colorChanged();
}

void TOutfitColorQmlType::setIndexOf(EPart part, int value)
{
    // The stored index is compared with the written byte before the byte is
    // limited, so 389 (byte 133) over a stored 133 changes nothing.
    const auto byte = static_cast<std::uint8_t>(value & 0xff);
    if (m_Indices[part] == byte)
        return;
    m_Indices[part] = appearances::clampOutfitColorIndex(byte);
    emit colorChanged();
}

void TOutfitColorQmlType::copyFrom(TOutfitColorQmlType *pOther)
{
    if (pOther == nullptr)
        return;
    // Indices are not compared here, so colorChanged is emitted even when they are equal; a caller
    // that wants silence checks hasEqualIndices first.
    m_Indices = pOther->m_Indices;
    emit colorChanged();
}

QJsonObject TOutfitColorQmlType::toJsonObject() const
{
    QJsonObject object;
    for (std::size_t part = 0; part < OutfitColorJsonKeys.size(); ++part)
        object.insert(QLatin1String(OutfitColorJsonKeys[part]), m_Indices[part]);
    return object;
}

bool TOutfitColorQmlType::canBeFilledFromJsonObject(const QJsonObject &JsonObject) const
{
    return isOutfitColorJsonObject(JsonObject);
}

bool TOutfitColorQmlType::isOutfitColorJsonObject(const QJsonObject &JsonObject)
{
    ::shared::TJsonObjectValidator validator(JsonObject);
    for (const auto part : OutfitColorJsonOrder) {
        if (!validator.getValue(QLatin1String(OutfitColorJsonKeys[part])).isInt().isValid())
            return false;
    }
    return validator.isValid();
}

void TOutfitColorQmlType::fromJsonObject(const QJsonObject &JsonObject)
{
    if (!canBeFilledFromJsonObject(JsonObject))
        return;
    // setIndexOf brings the unchecked numbers into range: a JSON value of 300 (byte 44) is stored
    // as 44.
    for (const auto part : OutfitColorJsonOrder)
        setIndexOf(part, JsonObject.value(QLatin1String(OutfitColorJsonKeys[part])).toInt(0));
}

void TOutfitColorQmlType::randomizeColors()
{
    // Writes the array directly instead of through setIndexOf, so listeners are told once, after
    // all four parts have changed.
    for (auto &index : m_Indices)
        index = static_cast<std::uint8_t>(QRandomGenerator64::global()->generate() % 133);
    emit colorChanged();
}

} // namespace dravo::qmlcomponents
