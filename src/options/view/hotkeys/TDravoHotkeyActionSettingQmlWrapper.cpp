/*
 * Keeps one hotkey row's setting, keys and icon, and turns them into the texts, numbers and
 * colours QML shows. An edit from QML copies the setting, alters the copy and passes it to
 * changeSetting, which ignores an unchanged result, refreshes the cached description and emits the
 * one signal the properties share. Keys and icon have their own setters with that same signal. The
 * icon does not follow the setting by itself: after a switch to another object, setObject has to
 * supply the new one.
 */
#include "options/view/hotkeys/TDravoHotkeyActionSettingQmlWrapper.h"

#include "appearances/instances/TObjectAppearanceInstance.h"
#include "config/hotkeys/THotkeyOptions.h"
#include "shared/style/StyleColours.h"

#include <utility>

namespace dravo::options {

using config::EHotkeyUseObjectType;
using TTypeID = appearances::TObjectAppearanceInstanceTypeID;

QString hotkeyDisplayText(const QKeySequence &key)
{
    // NativeText varies with platform and translation, so the result suits display, not storing or
    // comparing keys.
    return config::normalizeBacktabKeyName(key.toString(QKeySequence::NativeText));
}

// The description is read from m_setting, since the parameter has been moved from by then; this
// needs m_setting declared before m_descriptionText.
TDravoHotkeyActionSettingQmlWrapper::TDravoHotkeyActionSettingQmlWrapper(
    config::THotkeyActionSetting setting, QKeySequence firstKey)
    : m_setting(std::move(setting))
    , m_descriptionText(m_setting.getDisplayText())
    , m_firstKey(std::move(firstKey))
{
}

TDravoHotkeyActionSettingQmlWrapper::~TDravoHotkeyActionSettingQmlWrapper() = default;

void TDravoHotkeyActionSettingQmlWrapper::setActionSetting(const config::THotkeyActionSetting &setting)
{
    changeSetting(setting);
}

void TDravoHotkeyActionSettingQmlWrapper::changeSetting(const config::THotkeyActionSetting &setting)
{
    // Writing back an equal value stays silent, which keeps a two-way QML binding from looping.
    if (setting == m_setting)
        return;
    m_setting = setting;
    m_descriptionText = m_setting.getDisplayText();
    // Only a row left without an object loses its icon here; a change from one object to another
    // keeps the old icon until setObject.
    if (m_setting.useObject == 0)
        m_pObject.reset();
    emit changed();
}

void TDravoHotkeyActionSettingQmlWrapper::setObject(
    const appearances::TObjectAppearanceInstanceTypeID &objectType,
    std::shared_ptr<appearances::TObjectAppearanceInstance> pInstance)
{
    // A null instance means no icon: objectID and objectCount then read 0, whatever type is
    // stored.
    m_objectType = objectType;
    m_pObject = std::move(pInstance);
    emit changed();
}

void TDravoHotkeyActionSettingQmlWrapper::setFirstKey(const QKeySequence &key)
{
    if (key == m_firstKey)
        return;
    m_firstKey = key;
    emit changed();
}

void TDravoHotkeyActionSettingQmlWrapper::setSecondKey(const QKeySequence &key)
{
    if (key == m_secondKey)
        return;
    m_secondKey = key;
    emit changed();
}

void TDravoHotkeyActionSettingQmlWrapper::removeKey(const QKeySequence &key)
{
    // Each column is tested on its own. An empty key changes nothing, because it matches only an
    // empty column and that setter returns early.
    if (m_firstKey == key)
        setFirstKey(QKeySequence());
    if (m_secondKey == key)
        setSecondKey(QKeySequence());
}

QString TDravoHotkeyActionSettingQmlWrapper::firstHotkeyText() const
{
    return hotkeyDisplayText(m_firstKey);
}

QString TDravoHotkeyActionSettingQmlWrapper::secondHotkeyText() const
{
    return hotkeyDisplayText(m_secondKey);
}

void TDravoHotkeyActionSettingQmlWrapper::setChatText(const QString &text)
{
    config::THotkeyActionSetting setting = m_setting;
    setting.chatText = text;
    // A text row says something; it no longer uses an object.
    if (!text.isEmpty()) {
        // Clearing useObject also makes changeSetting drop the icon. Empty text skips this block,
        // so erasing the text does not bring an object back.
        setting.useObject = 0;
        setting.hasLiquidType = false;
        setting.liquidType = 0;
    }
    changeSetting(setting);
}

namespace {

// Only the two ends are compared, so a use added outside UseOnYourself to Equip counts as unknown
// until this range is widened.
bool isKnownUse(int useType)
{
    return useType >= static_cast<int>(EHotkeyUseObjectType::UseOnYourself) &&
        useType <= static_cast<int>(EHotkeyUseObjectType::Equip);
}

} // namespace

int TDravoHotkeyActionSettingQmlWrapper::useObjectType() const
{
    const int useType = static_cast<int>(m_setting.useType);
    return isKnownUse(useType) ? useType : static_cast<int>(EHotkeyUseObjectType::Use);
}

void TDravoHotkeyActionSettingQmlWrapper::setUseObjectType(int useType)
{
    config::THotkeyActionSetting setting = m_setting;
    setting.useType =
        isKnownUse(useType) ? static_cast<EHotkeyUseObjectType>(useType) : EHotkeyUseObjectType::Use;
    changeSetting(setting);
}

void TDravoHotkeyActionSettingQmlWrapper::setSmartModeEnabled(bool enabled)
{
    config::THotkeyActionSetting setting = m_setting;
    setting.equipSmartMode = enabled;
    changeSetting(setting);
}

void TDravoHotkeyActionSettingQmlWrapper::setSendAutomatically(bool send)
{
    config::THotkeyActionSetting setting = m_setting;
    setting.sendAutomatically = send;
    changeSetting(setting);
}

QColor TDravoHotkeyActionSettingQmlWrapper::descriptionColor() const
{
    using namespace shared::style;
    // The order sets the precedence: text before object, object before action. A row with both
    // text and an action gets a text colour.
    if (m_setting.isEmpty())
        return QColor(HotkeyUnsetTextColor);
    if (!m_setting.chatText.isEmpty())
        return QColor(m_setting.sendAutomatically ? HotkeySentTextColor : HotkeyUnsentTextColor);
    if (m_setting.useObject != 0) {
        switch (m_setting.useType) {
        case EHotkeyUseObjectType::Use:
            return QColor(HotkeyUseTextColor);
        case EHotkeyUseObjectType::UseOnYourself:
            return QColor(HotkeyUseOnYourselfTextColor);
        case EHotkeyUseObjectType::UseOnTarget:
            return QColor(HotkeyUseOnTargetTextColor);
        case EHotkeyUseObjectType::SelectUseTarget:
            return QColor(HotkeySelectUseTargetTextColor);
        case EHotkeyUseObjectType::Equip:
            return QColor(HotkeyEquipTextColor);
        }
        // A hand-edited file can name any use.
        return QColor(HotkeyUnsetTextColor);
    }
    if (!m_setting.action.isEmpty())
        return QColor(HotkeyActionTextColor);
    return QColor();
}

uint TDravoHotkeyActionSettingQmlWrapper::objectID() const
{
    // m_objectType keeps its last value after the icon is dropped, so the icon decides whether it
    // counts.
    return m_pObject ? m_objectType.m_TypeID : 0;
}

int TDravoHotkeyActionSettingQmlWrapper::liquidType() const
{
    return m_pObject && m_objectType.m_Kind == TTypeID::KIND_LIQUID
        ? static_cast<int>(m_objectType.m_LiquidType)
        : static_cast<int>(appearances::LIQUID_EMPTY);
}

int TDravoHotkeyActionSettingQmlWrapper::hookDirection() const
{
    return m_pObject && m_objectType.m_Kind == TTypeID::KIND_HANGABLE ? m_objectType.m_HookDirection : 0;
}

} // namespace dravo::options
