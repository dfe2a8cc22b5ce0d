/*
 * Keeps a process-wide list of the marker items and answers the tutorial's lookups by marker id
 * and by spell name. Items enter the list in their constructor and leave it in their destructor,
 * so its raw pointers own nothing. The debug overlay flag lives beside the list: the service
 * changes it for the items that exist, and later items copy it as they are made.
 */
#include "qmlcomponents/services/TTutorialHelperQmlService.h"

#include "game/spells/SpellInfo.h"
#include "input/gameactions/TutorialGameActions.h"

#include <QJSEngine>
#include <QJsonObject>

#include <algorithm>
#include <vector>

namespace dravo::qmlcomponents {
namespace {

struct TTutorialMarkerRegistry {
    std::vector<TTutorialMarkerQuickItem *> items;
    bool debugOverlayVisible = false;
};

TTutorialMarkerRegistry &markerRegistry()
{
    // A function-local static exists from the first call on, whichever marker or service comes
    // first.
    static TTutorialMarkerRegistry registry;
    return registry;
}

} // namespace

TTutorialMarkerQuickItem::TTutorialMarkerQuickItem(QQuickItem *pParent)
    : QQuickItem(pParent)
{
    markerRegistry().items.push_back(this);
    // An item made while the overlay is on starts with it on.
    setDebugOverlayVisible(markerRegistry().debugOverlayVisible);
}

TTutorialMarkerQuickItem::~TTutorialMarkerQuickItem()
{
    auto &items = markerRegistry().items;
    // Without this the list would keep a dangling pointer; remove keeps the remaining items in
    // creation order.
    items.erase(std::remove(items.begin(), items.end(), this), items.end());
}

const std::vector<TTutorialMarkerQuickItem *> &TTutorialMarkerQuickItem::registeredItems()
{
    return markerRegistry().items;
}

void TTutorialMarkerQuickItem::setMarkerID(int value)
{
    // The signal reports real changes only, so writing the same id again does not wake bindings.
    if (m_MarkerID == value)
        return;
    m_MarkerID = value;
    emit markerIDChanged();
}

void TTutorialMarkerQuickItem::setDebugOverlayVisible(bool value)
{
    if (m_DebugOverlayVisible == value)
        return;
    m_DebugOverlayVisible = value;
    // The scene graph asks an item for paint nodes only while this flag is set, so a marker costs
    // no drawing with the overlay off.
    setFlag(ItemHasContents, value);
    emit debugOverlayVisibleChanged();
}

TTutorialHelperQmlService::TTutorialHelperQmlService(QJSEngine *pEngine, QObject *pParent)
    : QObject(pParent)
    , m_pEngine(pEngine)
{
}

int TTutorialHelperQmlService::nextUniqueTutorialMarkerID()
{
    // One counter with the tutorial's own markers, so that an element marked
    // in QML never takes an id a hint already points at.
    return input::nextUniqueTutorialMarkerID();
}

void TTutorialHelperQmlService::setDebugOverlayVisible(bool Visible)
{
    auto &registry = markerRegistry();
    // Nothing to pass on here, because existing items already carry the registry's value.
    if (registry.debugOverlayVisible == Visible)
        return;
    registry.debugOverlayVisible = Visible;
    for (auto *pItem : registry.items)
        pItem->setDebugOverlayVisible(Visible);
}

TTutorialMarkerQuickItem *TTutorialHelperQmlService::findTutorialMarkerQuickItemWithID(int ID) const
{
    for (auto *pItem : markerRegistry().items) {
        // Ids are not checked for duplicates, so the oldest item with the id wins. Items that were
        // given no id have 0, and a search for 0 finds the oldest of them.
        if (pItem->markerID() == ID)
            return pItem;
    }
    return nullptr;
}

QJSValue TTutorialHelperQmlService::findSpellInfoForSpell(const QString &SpellName) const
{
    const QString wanted = SpellName.toLower();
    // An empty name must not match a table entry without a name, and without an engine no script
    // object can be built.
    if (wanted.isEmpty() || m_pEngine == nullptr)
        return QJSValue(QJSValue::UndefinedValue);
    for (const auto &[id, spell] : game::getSpellInfoTable()) {
        Q_UNUSED(id)
        if (spell.name.toLower() != wanted)
            continue;
        const QJsonObject info { { QStringLiteral("name"), spell.name },
            { QStringLiteral("icon"), static_cast<int>(spell.iconIndex) },
            { QStringLiteral("cooldown"), static_cast<qint64>(static_cast<std::int32_t>(spell.cooldown)) },
            { QStringLiteral("formula"), spell.formulaRaw } };
        // The first match in table order is answered; the variant map becomes a plain JavaScript
        // object with the four keys as properties.
        return m_pEngine->toScriptValue(info.toVariantMap());
    }
    return QJSValue(QJSValue::UndefinedValue);
}

} // namespace dravo::qmlcomponents
