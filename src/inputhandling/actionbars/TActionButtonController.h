#pragma once

#include "appearances/factory/TObjectAppearanceInstanceTypeID.h"
#include "config/hotkeys/THotkeyActionSetting.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace dravo::game {
class TCooldownStorage;
class TPassiveAbilityInfoStorage;
class TSpellInfoStorage;
} // namespace dravo::game

namespace dravo::input {

class IGameAction;

using TActionButtonID = std::uint32_t;

// One button of an action bar: what its QML delegate shows, the action it
// publishes when pressed, and its cooldown as it runs down frame by frame.
class TActionButtonController : public QObject {
    Q_OBJECT

public:
    enum EQmlActionButtonType : std::int32_t {
        EMPTY = 0,
        SPELL = 1,
        OBJECT = 2,
        TEXT = 3,
        PASSIVEABILITY = 4,
    };
    Q_ENUM(EQmlActionButtonType)

    enum EQmlActionButtonProgressType : std::int32_t {
        COOLDOWN = 0,
        ANCHORED_COOLDOWN = 1,
        COUNTER_COOLDOWN = 2,
    };
    Q_ENUM(EQmlActionButtonProgressType)

    Q_PROPERTY(uint actionBarID READ getActionBarID CONSTANT)
    Q_PROPERTY(uint actionButtonID READ getActionButtonID CONSTANT)
    Q_PROPERTY(EQmlActionButtonType type READ getType NOTIFY changed)
    Q_PROPERTY(EQmlActionButtonProgressType progressType READ getProgressType NOTIFY changed)
    Q_PROPERTY(QString spellIconUrl READ getSpellIconUrl NOTIFY changed)
    Q_PROPERTY(QString spellParameters READ getSpellParameters NOTIFY changed)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY changed)
    Q_PROPERTY(QString hotkeyShort READ getHotkeyShort NOTIFY changed)
    Q_PROPERTY(QString text READ getText NOTIFY changed)
    Q_PROPERTY(uint objectID READ getObjectID NOTIFY appearanceChanged)
    Q_PROPERTY(uint objectCount READ getObjectCount NOTIFY appearanceChanged)
    Q_PROPERTY(uint objectUpgradeTier READ getObjectUpgradeTier NOTIFY appearanceChanged)
    // The liquid type's number, which the object renderer takes for its own enum.
    Q_PROPERTY(int liquidType READ getLiquidType NOTIFY appearanceChanged)
    Q_PROPERTY(bool objectIsEquiped READ isObjectEquiped NOTIFY changed)
    Q_PROPERTY(bool isEquipeAction READ isEquipeAction NOTIFY changed)
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY changed)
    Q_PROPERTY(QString passiveAbilityIconUrl READ getPassiveAbilityIconUrl NOTIFY changed)
    Q_PROPERTY(
        uint cooldownRemainingPercent READ getCooldownRemainingPercent NOTIFY cooldownRemainingPercentChanged)
    Q_PROPERTY(QString cooldownText READ getCooldownText NOTIFY cooldownTextChanged)
    Q_PROPERTY(int tutorialMarkerID READ getTutorialMarkerID NOTIFY tutorialMarkerIDChanged)

    TActionButtonController(std::shared_ptr<const game::TSpellInfoStorage> pSpellInfoStorage,
        std::shared_ptr<const game::TPassiveAbilityInfoStorage> pPassiveAbilityInfoStorage,
        std::uint8_t actionBarID, TActionButtonID actionButtonID);
    ~TActionButtonController() override;

    uint getActionBarID() const { return m_actionBarID; }
    uint getActionButtonID() const { return m_actionButtonID; }
    EQmlActionButtonType getType() const { return m_type; }
    EQmlActionButtonProgressType getProgressType() const { return m_progressType; }
    std::uint16_t getSpellID() const { return m_spellID; }
    std::uint8_t getPassiveAbility() const { return m_passiveAbility; }
    QString getSpellIconUrl() const;
    QString getSpellParameters() const;
    QString getHotkeyShort() const;
    QString getText() const;
    // The unescaped text: spell parameters, chat text, object name or action.
    const QString &getRawText() const { return m_text; }
    bool getSendAutomatically() const { return m_sendAutomatically; }
    uint getObjectID() const { return m_objectType.m_TypeID; }
    const appearances::TObjectAppearanceInstanceTypeID &getObjectType() const { return m_objectType; }
    uint getObjectCount() const { return m_objectCount; }
    uint getObjectUpgradeTier() const;
    int getLiquidType() const;
    config::EHotkeyUseObjectType getUseType() const { return m_useType; }
    bool getUseEquipSmartMode() const { return m_useEquipSmartMode; }
    bool isObjectEquiped() const { return m_objectIsEquiped; }
    bool isEquipeAction() const;
    bool isEnabled() const { return m_isEnabled; }
    QString getPassiveAbilityIconUrl() const;
    uint getCooldownRemainingPercent() const { return m_cooldownRemainingPercent; }
    const QString &getCooldownText() const { return m_cooldownText; }
    int getTutorialMarkerID() const { return m_tutorialMarkerID; }
    const std::vector<QKeySequence> &getHotkeys() const { return m_hotkeys; }

    QString tooltip() const;

    void clear();
    void setSpell(std::uint16_t spellID, const QString &parameters);
    void setText(const QString &text, bool sendAutomatically);
    void setPassiveAbility(std::uint8_t passiveAbility, EQmlActionButtonProgressType progressType);
    // An object named by its type id and variant (liquid or tier); the name
    // arrives later from the object information and is shown as plain text.
    void setObject(const appearances::TObjectAppearanceInstanceTypeID &objectType,
        config::EHotkeyUseObjectType useType, bool smartMode);
    void setObjectName(const QString &name);
    // The amount owned; a pile's count follows it, at most 255.
    void setObjectCount(std::uint16_t count);
    void setObjectIsEquiped(bool equiped);
    // Whether the object's kind shares the cooldown of every multi-use object.
    void setObjectIsMultiUse(bool multiUse) { m_objectIsMultiUse = multiUse; }
    void setEnabled(bool enabled);
    void setHotkeys(std::vector<QKeySequence> hotkeys);
    void setTutorialMarkerID(int markerID);

    // Once per frame: takes the button's cooldown from the storage and
    // updates the overlay's percent and text when they change.
    void updateCooldown(const game::TCooldownStorage &cooldownStorage, ::shared::TMilliseconds now);

public slots:
    void onTriggered();
    void contextMenuRequested();

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void requestContextMenu(dravo::input::TActionButtonID ButtonId);
    void changed();
    void appearanceChanged();
    void cooldownRemainingPercentChanged();
    void cooldownTextChanged();
    void tutorialMarkerIDChanged();

private slots:
    void onSpellDataModified();

private:
    void refreshCooldownData(const game::TCooldownStorage &cooldownStorage, ::shared::TMilliseconds now);
    void storeCooldownRecord(::shared::TMilliseconds duration, ::shared::TMilliseconds end);
    void updateCooldownDisplay(::shared::TMilliseconds now);
    void setCooldownRemainingPercent(uint percent);
    // Formats the text only when the value it shows changes, so that the
    // frames in between allocate nothing.
    void showCooldownText(std::int64_t shownValue, QString (*format)(qint64));
    void setCooldownText(const QString &text);
    void resetContent();
    QString objectTooltipRow() const;
    QString spellTooltipRows() const;

    std::shared_ptr<const game::TSpellInfoStorage> m_pSpellInfoStorage;
    std::shared_ptr<const game::TPassiveAbilityInfoStorage> m_pPassiveAbilityInfoStorage;
    std::uint8_t m_actionBarID;
    TActionButtonID m_actionButtonID;
    EQmlActionButtonType m_type = EMPTY;
    EQmlActionButtonProgressType m_progressType = COOLDOWN;
    std::uint16_t m_spellID = 0;
    std::uint8_t m_passiveAbility = 0;
    QString m_text;
    appearances::TObjectAppearanceInstanceTypeID m_objectType;
    config::EHotkeyUseObjectType m_useType = config::EHotkeyUseObjectType::SelectUseTarget;
    std::uint16_t m_objectCount = 0;
    bool m_sendAutomatically = false;
    bool m_objectIsEquiped = false;
    bool m_objectIsMultiUse = false;
    bool m_useEquipSmartMode = false;
    bool m_isEnabled = true;
    std::vector<QKeySequence> m_hotkeys;
    ::shared::TMilliseconds m_cooldownEndTimestamp = 0;
    ::shared::TMilliseconds m_lastRemainingTime = 0;
    ::shared::TMilliseconds m_cooldownDuration = 1;
    ::shared::TMilliseconds m_anchoredRemainingTime = 0;
    ::shared::TMilliseconds m_anchoredTotalDuration = 0;
    ::shared::TMilliseconds m_anchorTimestamp = 0;
    bool m_anchoredRunning = false;
    std::int32_t m_counterUsed = 0;
    std::int32_t m_counterMaximum = 0;
    uint m_cooldownRemainingPercent = 0;
    QString m_cooldownText;
    // The value behind m_cooldownText: a cooldown's text start or a counter's uses left.
    std::optional<std::int64_t> m_shownCooldownValue;
    int m_tutorialMarkerID = 0;
};

// The translated name of a spell group; empty for a group without one.
QString spellGroupDisplayName(std::uint8_t spellGroup);

} // namespace dravo::input
