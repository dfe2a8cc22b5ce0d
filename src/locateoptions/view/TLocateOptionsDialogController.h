#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/IGameAction.h"
#include "locateoptions/storage/TLocateOptionsStorage.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <memory>

namespace dravo::game {
class IGameSession;
}

namespace dravo::locateoptions {

// The locate-spell options of the character: the dialog edits a copy of the
// six flags and the two white lists as text, and applying asks for the whole
// wanted state. The storage, and with it the dialog, changes when the server
// confirms. The options exist on optional-PvP worlds only; elsewhere the
// player is told so.
class TLocateOptionsDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool allowEveryone READ allowEveryone WRITE setAllowEveryone NOTIFY allowEveryoneChanged FINAL)
    Q_PROPERTY(bool allowGuild READ allowGuild WRITE setAllowGuild NOTIFY allowedGroupsChanged FINAL)
    Q_PROPERTY(bool allowParty READ allowParty WRITE setAllowParty NOTIFY allowedGroupsChanged FINAL)
    Q_PROPERTY(bool allowVIPs READ allowVIPs WRITE setAllowVIPs NOTIFY allowedGroupsChanged FINAL)
    Q_PROPERTY(bool allowCharacterWhitelist READ allowCharacterWhitelist WRITE setAllowCharacterWhitelist
            NOTIFY allowedGroupsChanged FINAL)
    Q_PROPERTY(bool allowGuildWhitelist READ allowGuildWhitelist WRITE setAllowGuildWhitelist NOTIFY
            allowedGroupsChanged FINAL)
    Q_PROPERTY(QString characterWhitelist READ characterWhitelist NOTIFY characterWhitelistChanged FINAL)
    Q_PROPERTY(QString guildWhitelist READ guildWhitelist NOTIFY guildWhitelistChanged FINAL)

public:
    static constexpr const char *QmlFile = "qrc:/qml/LocateOptionsDialog.qml";

    TLocateOptionsDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem);
    ~TLocateOptionsDialogController() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void createDialog() override;

    bool allowEveryone() const { return m_Flags.allowEveryone; }
    bool allowGuild() const { return m_Flags.allowGuild; }
    bool allowParty() const { return m_Flags.allowParty; }
    bool allowVIPs() const { return m_Flags.allowVIPs; }
    bool allowCharacterWhitelist() const { return m_Flags.allowCharacterWhitelist; }
    bool allowGuildWhitelist() const { return m_Flags.allowGuildWhitelist; }
    void setAllowEveryone(bool allow);
    void setAllowGuild(bool allow);
    void setAllowParty(bool allow);
    void setAllowVIPs(bool allow);
    void setAllowCharacterWhitelist(bool allow);
    void setAllowGuildWhitelist(bool allow);
    // One name a line, each followed by a line break.
    QString characterWhitelist() const;
    QString guildWhitelist() const;

signals:
    void allowEveryoneChanged();
    void allowedGroupsChanged();
    void characterWhitelistChanged();
    void guildWhitelistChanged();
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void showDialog() override;
    // Announces the closing only when the dialog was open.
    void closeDialog() override;
    void closeButtonClicked();
    void applyButtonClicked(const QString &CharacterWhitelistString, const QString &GuildWhitelistString);
    void onAllowEveryoneChanged();
    void onAllowedGroupsChanged();

private:
    void setGroupFlag(bool TLocateOptionFlags::*pFlag, bool allow);

    ::shared::TQtConnectionManager m_StorageConnections;
    gamewindow::TMessageDialogController m_RefusalDialog;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<TLocateOptionsStorage> m_pStorage;
    TLocateOptionFlags m_Flags;
};

} // namespace dravo::locateoptions
