/*
 * Holds one preset's fields and moves them to and from their JSON form. The setters go through
 * assign, which emits presetChanged after a real change, while fromJsonObject writes the members
 * directly once canBeFilledFromJsonObject has accepted the whole object. copyFrom is built on that
 * JSON round trip and emits presetChanged itself. The two colour objects stay the same throughout;
 * imports and copies change just the indices in them.
 */
#include "qmlcomponents/valuetypes/TOutfitPresetQmlType.h"

#include "qmlcomponents/valuetypes/TOutfitColorQmlType.h"
#include "shared/json/TJsonObjectValidator.h"

namespace dravo::qmlcomponents {
namespace {

// Two null pointers count as equal and a single null as different; otherwise the four indices
// decide, not the object's address.
bool equalColors(const TOutfitColorQmlType *pA, const TOutfitColorQmlType *pB)
{
    if (pA == nullptr || pB == nullptr)
        return pA == pB;
    return pA->hasEqualIndices(*pB);
}

// Uses the same check that the colour's fromJsonObject makes later, so a colour accepted here is
// not turned away halfway through an import.
bool isColorObject(const QJsonValue &value)
{
    return value.isObject() && TOutfitColorQmlType::isOutfitColorJsonObject(value.toObject());
}

bool hasIntId(const QJsonValue &value)
{
    return ::shared::TJsonValueValidator(value).isObject().getValue(QStringLiteral("id")).isInt().isValid();
}

// Keeps bits 0 to 15: 65537 becomes 1 and -1 becomes 65535. The ID setters convert before they
// call assign, so the comparison is made with the value that would be stored, and writing 65537
// over 1 emits nothing.
std::uint16_t lowWord(int value)
{
    return static_cast<std::uint16_t>(value & 0xffff);
}

} // namespace

TOutfitPresetQmlType::TOutfitPresetQmlType(QObject *pParent)
    : QObject(pParent)
    , m_pOutfitColor(new TOutfitColorQmlType(this))
    , m_pMountColor(new TOutfitColorQmlType(this))
{
}

TOutfitPresetQmlType::~TOutfitPresetQmlType()
{
    m_pOutfitColor->deleteLater();
    m_pMountColor->deleteLater();
    m_pOutfitColor = nullptr;
    m_pMountColor = nullptr;
}

// T is deduced from both arguments, so the value must already have the member's exact type;
// lowWord provides that for the IDs. The member is stored before the signal, so handlers read the
// new value.
template<typename T>
void TOutfitPresetQmlType::assign(T &member, T value)
{
    if (member == value)
        return;
    member = value;
    emit presetChanged();
}

void TOutfitPresetQmlType::setName(const QString &value)
{
    assign(m_Name, value);
}

void TOutfitPresetQmlType::setOutfitID(int value)
{
    assign(m_OutfitID, lowWord(value));
}

void TOutfitPresetQmlType::setMountID(int value)
{
    assign(m_MountID, lowWord(value));
}

void TOutfitPresetQmlType::setSummonID(int value)
{
    assign(m_SummonID, lowWord(value));
}

void TOutfitPresetQmlType::setOutfitFirstAddOn(bool value)
{
    assign(m_FirstAddOn, value);
}

void TOutfitPresetQmlType::setOutfitSecondAddOn(bool value)
{
    assign(m_SecondAddOn, value);
}

void TOutfitPresetQmlType::setIsObjectOutfit(bool value)
{
    assign(m_IsObjectOutfit, value);
}

QJsonObject TOutfitPresetQmlType::toJsonObject() const
{
    return QJsonObject {
        { QStringLiteral("name"), m_Name },
        { QStringLiteral("outfit"),
            QJsonObject { { QStringLiteral("id"), m_OutfitID },
                { QStringLiteral("firstAddOn"), m_FirstAddOn },
                { QStringLiteral("secondAddOn"), m_SecondAddOn },
                { QStringLiteral("color"), m_pOutfitColor->toJsonObject() } } },
        { QStringLiteral("mount"),
            QJsonObject { { QStringLiteral("id"), m_MountID },
                { QStringLiteral("color"), m_pMountColor->toJsonObject() } } },
        { QStringLiteral("summon"), QJsonObject { { QStringLiteral("id"), m_SummonID } } },
    };
}

bool TOutfitPresetQmlType::canBeFilledFromJsonObject(const QJsonObject &JsonObject) const
{
    if (!JsonObject.value(QStringLiteral("name")).isString())
        return false;
    const QJsonValue outfit = JsonObject.value(QStringLiteral("outfit"));
    // hasIntId comes first and turns away anything that is not an object. A missing key gives an
    // undefined value, which fails isBool, so the add-on flags must be present as real booleans.
    if (!hasIntId(outfit) || !outfit[QStringLiteral("firstAddOn")].isBool() ||
        !outfit[QStringLiteral("secondAddOn")].isBool() || !isColorObject(outfit[QStringLiteral("color")]))
        return false;
    const QJsonValue mount = JsonObject.value(QStringLiteral("mount"));
    if (!hasIntId(mount) || !isColorObject(mount[QStringLiteral("color")]))
        return false;
    return hasIntId(JsonObject.value(QStringLiteral("summon")));
}

void TOutfitPresetQmlType::fromJsonObject(const QJsonObject &JsonObject)
{
    if (!canBeFilledFromJsonObject(JsonObject))
        return;
    const QJsonObject outfit = JsonObject.value(QStringLiteral("outfit")).toObject();
    const QJsonObject mount = JsonObject.value(QStringLiteral("mount")).toObject();
    m_Name = JsonObject.value(QStringLiteral("name")).toString();
    m_OutfitID = lowWord(outfit.value(QStringLiteral("id")).toInt());
    m_FirstAddOn = outfit.value(QStringLiteral("firstAddOn")).toBool(false);
    m_SecondAddOn = outfit.value(QStringLiteral("secondAddOn")).toBool(false);
    // A handler of this colour's colorChanged runs in the middle of the import: name, outfit ID
    // and add-ons are already new, but mount and summon still hold their former values.
    m_pOutfitColor->fromJsonObject(outfit.value(QStringLiteral("color")).toObject());
    m_MountID = lowWord(mount.value(QStringLiteral("id")).toInt());
    m_pMountColor->fromJsonObject(mount.value(QStringLiteral("color")).toObject());
    m_SummonID =
        lowWord(JsonObject.value(QStringLiteral("summon")).toObject().value(QStringLiteral("id")).toInt());
}

void TOutfitPresetQmlType::copyFrom(TOutfitPresetQmlType *pOther)
{
    if (pOther == nullptr)
        return;
    // Passing through JSON copies the indices into this preset's own colour objects, so the two
    // presets do not come to share one.
    fromJsonObject(pOther->toJsonObject());
    // fromJsonObject leaves presetChanged out, so the copy is announced here, once for all fields
    // and even if nothing differed.
    emit presetChanged();
}

bool TOutfitPresetQmlType::isEqual(TOutfitPresetQmlType *pOther) const
{
    if (pOther == nullptr)
        return false;
    return m_Name == pOther->m_Name && equalColors(m_pOutfitColor, pOther->m_pOutfitColor) &&
        equalColors(m_pMountColor, pOther->m_pMountColor) && m_OutfitID == pOther->m_OutfitID &&
        m_MountID == pOther->m_MountID && m_SummonID == pOther->m_SummonID &&
        m_FirstAddOn == pOther->m_FirstAddOn && m_SecondAddOn == pOther->m_SecondAddOn &&
        m_IsObjectOutfit == pOther->m_IsObjectOutfit;
}

} // namespace dravo::qmlcomponents
