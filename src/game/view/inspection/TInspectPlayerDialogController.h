/*
 * Declares the controller for the player inspection, whose list is either empty or holds exactly
 * eleven entries in a fixed order. The change signal of that list also drives
 * showCharacterInfoButton, so the button is judged anew whenever another player is shown or the
 * dialog is closed.
 */
#pragma once

#include "game/protocol/GameProtocolValues.h"
#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QList>

#include <cstdint>
#include <memory>
#include <vector>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::gamewindow {
class TMouseCursorController;
}

namespace dravo::game {

class IGameSession;

// Shows an inspected player: the ten equipment slots around a figure, and the
// player's own entry as the eleventh.
class TInspectPlayerDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> inspectObjectList READ inspectObjectList NOTIFY inspectObjectListChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)
    Q_PROPERTY(bool showCharacterInfoButton READ showCharacterInfoButton NOTIFY inspectObjectListChanged)

public:
    // Slots are numbered from 1 up to and including this value, and slot n is stored at list
    // position n - 1.
    static constexpr int EquipmentSlotCount = 10;
    // The position right after the slots, 0 to 9. It has to equal EquipmentSlotCount, since
    // showPlayer appends the player's entry behind them.
    static constexpr int PlayerEntryIndex = 10;
    static constexpr int CyclopediaCharacterInfoPage = 2;

    TInspectPlayerDialogController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem,
        std::shared_ptr<config::TClientOptions> pClientOptions,
        gamewindow::TMouseCursorController *pMouseCursorController, QObject *pParent = nullptr);
    ~TInspectPlayerDialogController() override;

    void createDialog() override;
    // Accepts null, after which no player can be shown until another session is connected.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    QList<QObject *> inspectObjectList() const { return m_ObjectList; }
    bool clientSettingSmoothFiltering() const;
    // When the player inspects himself.
    bool showCharacterInfoButton() const;

signals:
    void inspectObjectListChanged();
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void showPlayer(std::vector<dravo::gamewindow::TInspectObjectData> InspectObjectList,
        std::uint32_t InspectedPlayerId);
    void closeDialog() override;
    void okButtonClicked();
    void openCharacterInfoClicked();
    // Takes the text from the caller instead of gathering it from the list, as the object dialog
    // does.
    void copyToClipboarClicked(const QString &Text);
    void openSkillWheelDialog();

private:
    void replaceList(QList<QObject *> objects);

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    // Not owned and possibly null. If given, it must live as long as this controller, because
    // closeDialog uses it.
    gamewindow::TMouseCursorController *m_pMouseCursorController;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    // The id from the latest showPlayer call. It is not reset on closing, so it says nothing about
    // whether the dialog is open.
    std::uint32_t m_InspectedPlayer = 0;
    // Owns its entries, which have no QObject parent.
    QList<QObject *> m_ObjectList;
};

} // namespace dravo::game
