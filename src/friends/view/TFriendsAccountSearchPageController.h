/*
 * Declares the page object behind an account search view in QML. QML reads the outcome through
 * properties and calls the public slots to search, invite, blacklist or open a character. The
 * details of the found account share the one signal dataChanged, while the five page-state flags
 * kept here as bool members each have a signal of their own. The private slots take no arguments,
 * so a result has to be read from the storage and not from the signal that announces it.
 */
#pragma once

#include "gamewindow/dialogs/IDialogTabPage.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QString>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace dravo::config {
class TClientOptions;
}

namespace dravo::cyclopedia {
class TCharacterInfoDialogController;
}

namespace dravo::friends {

// Forward declarations are enough here, because the header only points to these classes or names
// them in a return type or a pointer to member. Converting the two list pointers to QObject needs
// the full classes, so their getters cannot be written inline.
class TAccountBadgeListData;
class TAccountCharacterListData;
class TFriendsAccountSearchStorage;

// The account search tab: the account that owns a character, whether it is
// online, premium, its loyalty title, badges and characters, with buttons to
// invite it or blacklist it. A listed character's full information opens in
// the tab itself; the dialog's back button leaves it.
class TFriendsAccountSearchPageController : public gamewindow::IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(bool showAccountInfo READ showAccountInfo NOTIFY dataChanged)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY dataChanged)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY dataChanged)
    Q_PROPERTY(bool isFriendOrInvited READ isFriendOrInvited NOTIFY dataChanged)
    Q_PROPERTY(bool isOnBlacklist READ isOnBlacklist NOTIFY dataChanged)
    Q_PROPERTY(bool showEmptyTab READ showEmptyTab NOTIFY showEmptyTabChanged)
    Q_PROPERTY(bool showNoResultsFound READ showNoResultsFound NOTIFY showNoResultsFoundChanged)
    Q_PROPERTY(bool showLoadingComponent READ showLoadingComponent NOTIFY showLoadingComponentChanged)
    Q_PROPERTY(bool hasMainCharacter READ hasMainCharacter NOTIFY dataChanged)
    Q_PROPERTY(
        bool disableButtonsAfterClick READ disableButtonsAfterClick NOTIFY disableButtonsAfterClickChanged)
    Q_PROPERTY(bool showCharacterInfo READ showCharacterInfo WRITE setShowCharacterInfo NOTIFY
            showCharacterInfoChanged)
    Q_PROPERTY(QString loyaltyTitle READ loyaltyTitle NOTIFY dataChanged)
    Q_PROPERTY(QString lastGameLogin READ lastGameLogin NOTIFY dataChanged)
    Q_PROPERTY(QObject *accountBadgeList READ accountBadgeList NOTIFY dataChanged)
    Q_PROPERTY(QObject *accountCharacterList READ accountCharacterList NOTIFY dataChanged)
    Q_PROPERTY(QObject *characterInfoDialogController READ characterInfoDialogController CONSTANT)

public:
    // Names shorter than this are not searched.
    static constexpr int ShortestSearchedName = 2;

    TFriendsAccountSearchPageController(
        std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *pEngine, QQuickItem *pParentItem);
    // Must be defined where TCharacterInfoDialogController is a complete type, because the
    // unique_ptr member deletes that object and this header only declares its class.
    ~TFriendsAccountSearchPageController() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;

    bool showAccountInfo() const;
    bool isOnline() const;
    bool isPremium() const;
    bool isFriendOrInvited() const;
    bool isOnBlacklist() const;
    bool hasMainCharacter() const;
    QString loyaltyTitle() const;
    QString lastGameLogin() const;
    bool showEmptyTab() const { return m_ShowEmptyTab; }
    bool showNoResultsFound() const { return m_ShowNoResultsFound; }
    bool showLoadingComponent() const { return m_ShowLoadingComponent; }
    bool disableButtonsAfterClick() const { return m_DisableButtonsAfterClick; }
    bool showCharacterInfo() const { return m_ShowCharacterInfo; }
    // Belongs to the one property that QML may write; the other four page-state flags are
    // read-only there.
    void setShowCharacterInfo(bool Value);
    QObject *accountBadgeList() const;
    QObject *accountCharacterList() const;
    // The property is CONSTANT and has no change signal, so bindings do not follow a replacement:
    // the object has to exist before QML reads it and stay the same one afterwards.
    QObject *characterInfoDialogController() const;

signals:
    // Notifies ten properties at once, so a single emit makes QML read again whichever of them are
    // bound.
    void dataChanged();
    void showEmptyTabChanged();
    void showNoResultsFoundChanged();
    void showLoadingComponentChanged();
    void disableButtonsAfterClickChanged();
    void showCharacterInfoChanged();
    void showBackButton(bool Value);

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void onClickedSearchForCharacter(QString SearchString);
    void openCyclopediaCharacterInfo(int CharacterID);
    void refreshCurrentCharacterInfo();
    void onClickedInviteAsFriend();
    void onClickedSetOnBlacklist();
    void onBackButtonPressed();

private slots:
    void onErrorLoadingCharacter();
    void onNoPermissionToDisplayCharacterSummary();
    void onNoPermissionToInspectCharacter();
    void onReceivedAccountSearchResults();
    void onReceivedNoResultsFound();
    void onErrorReceived();

private:
    std::shared_ptr<TFriendsAccountSearchStorage> storage() const;
    // A flag of the shown account; false without a session.
    bool storageFlag(bool (TFriendsAccountSearchStorage::*flag)() const) const;
    void search(const QString &name);
    void sendAboutTheAccount(std::int32_t Action);
    void leaveCharacterInfo();
    void enterCharacterInfo();
    // Takes a flag by reference together with its signal, so the caller must pair them:
    // m_ShowLoadingComponent goes with showLoadingComponentChanged. A wrong pair still compiles,
    // but QML would keep showing the old value.
    void setFlag(bool &flag, bool value, void (TFriendsAccountSearchPageController::*changed)());

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    // Replaced by new objects with every result; QML may still read the old
    // ones until it has let go, so they are deleted later.
    TAccountCharacterListData *m_pCharacterList = nullptr;
    TAccountBadgeListData *m_pBadgeList = nullptr;
    std::unique_ptr<cyclopedia::TCharacterInfoDialogController> m_pCharacterInfo;
    // A new page starts on the empty tab: this flag is true and the other four are false.
    bool m_ShowEmptyTab = true;
    bool m_ShowNoResultsFound = false;
    bool m_ShowLoadingComponent = false;
    bool m_DisableButtonsAfterClick = false;
    bool m_ShowCharacterInfo = false;
};

} // namespace dravo::friends
