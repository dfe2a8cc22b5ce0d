/*
 * Offers QML the state of a passive ability picker in which index, name and icon are all worked
 * out from m_selectedPassiveAbility on each read, so one notify signal serves the three. The list
 * model is CONSTANT because the same member object is handed out for the controller's whole life.
 * The result leaves by signal; the controller changes no button itself.
 */
#pragma once

#include "game/spells/PassiveAbilityInfo.h"
#include "inputhandling/spelllists/TPassiveAbilityListDataModel.h"
#include "inputhandling/view/actionbars/TAssignActionDialogControllerBase.h"

#include <QVariant>

#include <optional>

namespace dravo::game {
class TPassiveAbilityInfoStorage;
}

namespace dravo::input {

// Picks a passive ability from the name-sorted list of all abilities.
class TAssignPassiveAbilityActionDialogController : public TAssignActionDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(
        uint passiveAbilityListIndex READ getPassiveAbilityListIndex NOTIFY selectedPassiveAbilityChanged)
    Q_PROPERTY(QString passiveAbilityName READ getPassiveAbilityName NOTIFY selectedPassiveAbilityChanged)
    Q_PROPERTY(
        QString passiveAbilityIconUrl READ getPassiveAbilityIconUrl NOTIFY selectedPassiveAbilityChanged)
    Q_PROPERTY(QVariant passiveAbilityListModel READ getPassiveAbilityListModel CONSTANT)

public:
    TAssignPassiveAbilityActionDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem,
        std::uint8_t actionBarId,
        std::shared_ptr<const game::TPassiveAbilityInfoStorage> pPassiveAbilityInfoStorage);

    void createDialog() override;
    void showForActionButton(TActionButtonID buttonId) override;
    virtual void setActionButton(TActionButtonID buttonId, std::uint8_t passiveAbility);

    // Not in the list: all bits set.
    virtual uint getPassiveAbilityListIndex() const;
    // Name and icon URL are empty strings when selectedPassiveAbilityInfo finds nothing.
    virtual QString getPassiveAbilityName() const;
    virtual QString getPassiveAbilityIconUrl() const;
    virtual QVariant getPassiveAbilityListModel() const;

    std::uint8_t getSelectedPassiveAbility() const { return m_selectedPassiveAbility; }
    // A reference to a member that the caller can modify, valid only as long as the controller
    // lives.
    TPassiveAbilityListDataModelSortFilterProxy &passiveAbilityList() { return m_passiveAbilityList; }

public slots:
    void onOkClicked();
    void onApplyClicked();
    void passiveAbilitySelected(uint PassiveAbilityEnumId);
    void onCloseClicked() override;

signals:
    void selectedPassiveAbilityChanged();
    // Sent by Apply and OK alike, and never with ability 0.
    void requestAssignPassiveAbility(dravo::input::TActionButtonID ButtonId, std::uint8_t PassiveAbility);

private:
    // Empty if nothing is selected, there is no storage or the lookup fails, so the getters built
    // on it need just one check.
    std::optional<game::TPassiveAbilityInfo> selectedPassiveAbilityInfo() const;

    std::shared_ptr<const game::TPassiveAbilityInfoStorage> m_pPassiveAbilityInfoStorage;
    TPassiveAbilityListDataModelSortFilterProxy m_passiveAbilityList;
    // 0 is reserved for no selection and can therefore not be assigned as an ability; closing
    // through onCloseClicked sets it again.
    std::uint8_t m_selectedPassiveAbility = 0;
};

} // namespace dravo::input
