/*
 * Holds the state behind the creature podium dialog and exposes it to QML as properties.
 * Visibility, podium type and direction are written through one helper and share the signal
 * showChanged, so a change to one of them makes QML read all five again. Selection and race have
 * signals of their own, and the preview preset is replaced as a whole. The session side enters
 * through connectToGameSession, and the player's answer leaves through publishGameAction.
 */
#pragma once

#include "game/view/QmlOwnedObjects.h"
#include "game/view/outfits/OutfitDialogModels.h"
#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <memory>

namespace dravo::appearances {
class TAppearanceInstanceFactory;
}

namespace dravo::config {
class TClientOptions;
}

namespace dravo::input {
class IGameAction;
}

namespace dravo::qmlcomponents {
class TOutfitPresetQmlType;
}

namespace dravo::game {

class IGameSession;
class TOutfitDialogStorage;

// The dialog in which the player picks the boss skin a creature podium shows,
// whether boss and podium are visible, and the boss's direction.
class TConfigureCreaturePodiumDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool showOutfit READ showOutfit WRITE setShowOutfit NOTIFY showChanged)
    Q_PROPERTY(bool showFloor READ showFloor WRITE setShowFloor NOTIFY showChanged)
    Q_PROPERTY(bool showSocket READ showSocket WRITE setShowSocket NOTIFY showChanged)
    Q_PROPERTY(int socketTypeID READ socketTypeID WRITE setSocketTypeID NOTIFY showChanged)
    Q_PROPERTY(int direction READ direction WRITE setDirection NOTIFY showChanged)
    Q_PROPERTY(QObject *bossSkinsModel READ bossSkinsModel CONSTANT)
    Q_PROPERTY(dravo::qmlcomponents::TOutfitPresetQmlType *outfitPreset READ outfitPreset NOTIFY
            selectedBossOutfitChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(int chosenOutfit READ chosenOutfit NOTIFY chosenOutfitChanged)
    Q_PROPERTY(int chosenRace READ chosenRace WRITE setChosenRace NOTIFY chosenRaceChanged)

public:
    TConfigureCreaturePodiumDialogController(
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceFactory,
        std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *pEngine, QQuickItem *pParentItem);
    ~TConfigureCreaturePodiumDialogController() override;

    void createDialog() override;
    // May be called again with another session, or with null to detach from the current one.
    virtual void connectToGameSession(std::shared_ptr<IGameSession> pGameSession);
    // Takes no data from the signal; the request is read from the session's storage, which must be
    // filled before the signal arrives.
    virtual void onShowConfigureCreaturePodiumDialog();

    bool showOutfit() const { return m_ShowOutfit; }
    void setShowOutfit(bool value) { assign(m_ShowOutfit, value); }
    bool showFloor() const { return m_ShowFloor; }
    void setShowFloor(bool value) { assign(m_ShowFloor, value); }
    bool showSocket() const { return m_ShowSocket; }
    void setShowSocket(bool value) { assign(m_ShowSocket, value); }
    int socketTypeID() const { return m_SocketTypeID; }
    void setSocketTypeID(int value) { assign(m_SocketTypeID, value); }
    int direction() const { return m_Direction; }
    void setDirection(int value) { assign(m_Direction, value); }
    // Points to a member, so it is valid only during the controller's lifetime. As a property
    // value it stays owned by C++, not by the QML engine.
    QObject *bossSkinsModel() { return &m_BossSkins; }
    // Valid until the next preview replaces it; read it again after selectedBossOutfitChanged
    // instead of keeping the pointer.
    qmlcomponents::TOutfitPresetQmlType *outfitPreset() const { return m_pOutfitPreset.get(); }
    int selectedIndex() const { return m_SelectedIndex; }
    // Emits selectedIndexChanged even when the index stays.
    void setSelectedIndex(int value);
    // The first offered skin of the chosen race; 0 when none is.
    int chosenOutfit() const;
    int chosenRace() const { return m_ChosenRace; }
    void setChosenRace(int value);

signals:
    void outfitSelected();
    // Emitted at most once per accepted OK click, before the dialog closes.
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void showChanged();
    void selectedIndexChanged();
    void selectedBossOutfitChanged();
    void chosenOutfitChanged();
    void chosenRaceChanged();

public slots:
    void onIndexChanged(int SelectedIndex, int ChosenRace);
    void onCancelClicked();
    void onOkClicked();
    virtual void onControllerFinished();

private:
    // Equal values return without a signal, so a QML binding that writes back what it has just
    // read does not cause another round of updates.
    template<typename T>
    void assign(T &member, T value)
    {
        if (member == value)
            return;
        member = value;
        emit showChanged();
    }
    // Null when there is no request yet or none of its skins has the chosen race.
    const TBossSkinData *firstSkinOfChosenRace() const;
    void previewOutfit(const TPodiumOutfit &outfit);

    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceFactory;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    bool m_ShowOutfit = true;
    // Keeps what the view last set: a new request does not touch it, and the published
    // configuration does not contain it.
    bool m_ShowFloor = true;
    bool m_ShowSocket = true;
    // -1 when no offered skin equals the podium's current one.
    int m_SelectedIndex = -1;
    // 0 stands for no boss chosen.
    int m_ChosenRace = 0;
    int m_SocketTypeID = 0;
    // Each shown request replaces this starting value with its own look direction.
    int m_Direction = 2;
    TBossSkinSortProxyModel m_BossSkins;
    // Null without a session.
    std::shared_ptr<TOutfitDialogStorage> m_pStorage;
    // Null until the first request is shown, then kept after closing until the next one replaces
    // it.
    std::shared_ptr<TConfigureCreaturePodiumData> m_pRequest;
    // Set in the constructor and only ever swapped for a new preset, so QML has one to read before
    // the first request.
    TQmlOwnedPointer<qmlcomponents::TOutfitPresetQmlType> m_pOutfitPreset;
};

} // namespace dravo::game
