/*
 * Converts the data of one inspected object into values QML can bind to. setInspectObjectData does
 * the costly work once, building the HTML table, the clipboard text and the icon addresses, and
 * the getters for these return the stored results. The values of the drawing are instead derived
 * on each call from the shared appearance instance. Outfit colours and add-ons pass through
 * helpers that give neutral values when the instance is no customizable outfit.
 */
#include "game/view/inspection/TInspectObjectQMLData.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"
#include "appearances/instances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/outfit/OutfitColorPalette.h"
#include "shared/textformatting/RichText.h"
#include "shared/textformatting/ShortenedText.h"

namespace dravo::game {
namespace {

using TObjectInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

const appearances::TOutfitConfiguration *inspectedOutfitOf(
    const std::shared_ptr<appearances::TAppearanceInstance> &pInstance)
{
    // A dynamic_cast of a null pointer gives null, so a blank entry without an instance takes the
    // same path as an object that is no outfit. The returned pointer refers into the instance and
    // is valid only as long as that lives.
    const auto *pOutfit =
        dynamic_cast<const appearances::TCustomizableOutfitAppearanceInstance *>(pInstance.get());
    return pOutfit != nullptr ? &pOutfit->getOutfitConfiguration() : nullptr;
}

// Not an outfit: no colour at all, so the view leaves the figure alone.
QColor inspectedOutfitColor(const std::shared_ptr<appearances::TAppearanceInstance> &pInstance,
    std::uint8_t appearances::TOutfitConfiguration::*pPart)
{
    // The member pointer selects the part to read, which lets one helper serve head, torso, legs
    // and detail. Without a configuration the result is an invalid QColor, not black.
    const auto *pConfiguration = inspectedOutfitOf(pInstance);
    return pConfiguration != nullptr ? appearances::outfitColorFromIndex(pConfiguration->*pPart) : QColor();
}

bool inspectedOutfitAddOn(const std::shared_ptr<appearances::TAppearanceInstance> &pInstance,
    std::uint8_t appearances::TOutfitConfiguration::*pPart)
{
    const auto *pConfiguration = inspectedOutfitOf(pInstance);
    // The null test must come first, as the member pointer may only be applied to an existing
    // configuration. Any value other than 0 counts as worn.
    return pConfiguration != nullptr && pConfiguration->*pPart != 0;
}

} // namespace

TInspectObjectQMLData::TInspectObjectQMLData(const gamewindow::TInspectObjectData &data, QObject *pParent)
    : QObject(pParent)
{
    setInspectObjectData(data);
}

// Only the slot is set here. Name, texts and icons stay empty and the instance stays null until
// setInspectObjectData is called, if it ever is.
TInspectObjectQMLData::TInspectObjectQMLData(std::int32_t slot, QObject *pParent)
    : QObject(pParent)
    , m_Slot(slot)
{
}

void TInspectObjectQMLData::setInspectObjectData(const gamewindow::TInspectObjectData &data)
{
    m_Name = data.name;
    m_pAppearanceInstance = data.pAppearanceInstance;
    m_TextOnSprite = data.countText;
    m_Slot = data.slot;

    // The server marks up its details (a lore in italics, a value in bold):
    // each key and value is read into the rich text the client shows, and
    // the table is made of them, within the bounds of one text. Together
    // they are read no further than one text would be.
    shared::TRichTextBuilder table;
    shared::TRichTextTableFormat tableFormat;
    tableFormat.width = { 100, true };
    table.openTable(tableFormat);
    bool firstRow = true;
    // One allowance is shared by all keys and values instead of a fresh one for each. With 100
    // characters left, a key that uses 30 leaves a limit of 70 for its value.
    int unread = shared::RichTextLimits::MaxReadLength;
    const auto readPart = [&unread](const QString &markup) {
        const int length = shared::shortenedLength(markup, unread);
        unread -= length;
        return shared::richTextOfHtml(markup.left(length));
    };
    for (const auto &[key, value] : data.details) {
        // The limits are tested between rows only. A row once begun is always completed with both
        // cells, so the table stays well formed even if the allowance runs out at the key.
        if (unread <= 0 || table.isFull())
            break;
        shared::TRichTextCellFormat keyCell;
        keyCell.width = { 150, false };
        keyCell.alignment = shared::ERichTextAlignment::Right;
        keyCell.padding[1] = 5;
        // The first row gets 0 and every later one 5, so the extra space starts with the second
        // row. The value cell takes over the same number to keep both cells of a row level.
        keyCell.padding[0] = firstRow ? 0 : 5;
        shared::TRichTextCellFormat valueCell;
        valueCell.padding[0] = keyCell.padding[0];
        table.openRow();
        table.openCell(keyCell);
        table.append(readPart(key));
        // The colon is added after the key's markup has been read, so it neither uses up the
        // allowance nor depends on the server sending it.
        table.addText(QStringLiteral(":"));
        table.closeCell();
        table.openCell(valueCell);
        table.append(readPart(value));
        table.closeCell();
        table.closeRow();
        firstRow = false;
    }
    table.closeTable();
    m_ObjectInformation = table.finished().html();

    // The plain copy is bounded as the table's markup is: sixteen details of
    // a megabyte each were a copy of sixteen.
    const int copied = shared::RichTextLimits::MaxReadLength;
    m_ClipboardText = qtTrId("inspect_inspecting").arg(m_Name) + QLatin1Char('\n');
    for (const auto &[key, value] : data.details) {
        // The loop stops once the text has reached the limit, but the last detail added may
        // overshoot it: a text one short of the limit can still gain a key and a value, each as
        // long as the limit. The truncation after the loop brings this back, and it also covers an
        // overlong name in the heading.
        if (m_ClipboardText.size() >= copied)
            break;
        m_ClipboardText +=
            key.leftRef(copied) + QStringLiteral(": ") + value.leftRef(copied) + QLatin1Char('\n');
    }
    m_ClipboardText.truncate(shared::shortenedLength(m_ClipboardText, copied));

    // The icons are appended, unlike the other fields, which are assigned. Without clearing, a
    // second call on the same entry would keep the icons of the first.
    m_ImbuementIcons.clear();
    for (const std::uint32_t icon : data.imbuementIcons)
        m_ImbuementIcons.append(QStringLiteral("image://imbuement-icons/%1").arg(icon));
}

QString TInspectObjectQMLData::backgroundImageUrl() const
{
    return appearances::getInventorySlotImageUrl(m_Slot);
}

uint TInspectObjectQMLData::appearanceID() const
{
    // The instance is passed on unchecked, here and in the lookups below. For a blank entry that
    // is a null pointer.
    return TObjectInfo::getQmlTypeID(m_pAppearanceInstance);
}

uint TInspectObjectQMLData::objectCount() const
{
    return TObjectInfo::getQmlCumulativeCount(m_pAppearanceInstance);
}

uint TInspectObjectQMLData::objectUpgradeTier() const
{
    return TObjectInfo::getQmlUpgradeTier(m_pAppearanceInstance);
}

uint TInspectObjectQMLData::decoItemObjectID() const
{
    return TObjectInfo::getQmlDecoItemObjectID(m_pAppearanceInstance);
}

TObjectInfo::ELiquidType TInspectObjectQMLData::liquidType() const
{
    return TObjectInfo::getQmlLiquidType(m_pAppearanceInstance);
}

TObjectInfo::EHookDirection TInspectObjectQMLData::hookDirection() const
{
    return TObjectInfo::getQmlHookDirection(m_pAppearanceInstance);
}

QColor TInspectObjectQMLData::headColor() const
{
    return inspectedOutfitColor(m_pAppearanceInstance, &appearances::TOutfitConfiguration::m_HeadColor);
}

QColor TInspectObjectQMLData::torsoColor() const
{
    return inspectedOutfitColor(m_pAppearanceInstance, &appearances::TOutfitConfiguration::m_TorsoColor);
}

QColor TInspectObjectQMLData::legsColor() const
{
    return inspectedOutfitColor(m_pAppearanceInstance, &appearances::TOutfitConfiguration::m_LegsColor);
}

QColor TInspectObjectQMLData::detailColor() const
{
    return inspectedOutfitColor(m_pAppearanceInstance, &appearances::TOutfitConfiguration::m_DetailColor);
}

bool TInspectObjectQMLData::firstAddOn() const
{
    return inspectedOutfitAddOn(m_pAppearanceInstance, &appearances::TOutfitConfiguration::m_HasFirstAddOn);
}

bool TInspectObjectQMLData::secondAddOn() const
{
    return inspectedOutfitAddOn(m_pAppearanceInstance, &appearances::TOutfitConfiguration::m_HasSecondAddOn);
}

} // namespace dravo::game
