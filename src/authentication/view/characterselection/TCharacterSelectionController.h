/*
 * Declares the controller through which QML and the login code meet: QML reads the properties and
 * calls the slots, while the login code pushes account data in through the setters and listens to
 * the signals. Several properties share one notify signal, so a setter that affects any of them
 * has to emit the shared one. Character and world data are kept apart from the row objects derived
 * from them, and those rows are thrown away and rebuilt on changes.
 */
#pragma once

#include "authentication/login/TCharacterList.h"
#include "authentication/login/TCharacterLoginData.h"
#include "authentication/login/TWorldList.h"
#include "game/premium/TPremiumMessage.h"
#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QCollator>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

namespace dravo::config {
class TClientOptions;
}
namespace dravo::input {
class IGameAction;
}
namespace shared {
class TRandomNumberGenerator;
}

namespace dravo::gamewindow {
class TPreventAutoCloseEventFilter;
}

namespace dravo::authentication {

class TCharacterInformationModelData;

// The character-selection dialog: the account's characters as a sortable
// table, the account's premium status, and the login request for the row the
// player confirms. Table settings live in the client options.
class TCharacterSelectionController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString accountPremiumStatus READ accountPremiumStatus NOTIFY accountPremiumStatusChanged)
    Q_PROPERTY(QList<QObject *> characterList READ characterList NOTIFY characterListChanged)
    Q_PROPERTY(int lastSelectedIndex READ lastSelectedIndex NOTIFY characterListChanged)
    Q_PROPERTY(uint sortColumn READ sortColumn NOTIFY sortingChanged)
    Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder NOTIFY sortingChanged)
    Q_PROPERTY(bool showGetPremiumButton READ showGetPremiumButton NOTIFY accountPremiumStatusChanged)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY accountPremiumStatusChanged)
    Q_PROPERTY(QList<QObject *> premiumFeaturesModel READ premiumFeaturesModel NOTIFY premiumFeaturesChanged)
    Q_PROPERTY(bool showHiddenCharacters READ showHiddenCharacters NOTIFY showHiddenCharactersChanged)
    Q_PROPERTY(bool showOutfits READ showOutfits NOTIFY showOutfitsChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)
    Q_PROPERTY(bool recoverySetupComplete READ recoverySetupComplete NOTIFY recoverySetupCompleteChanged)

public:
    TCharacterSelectionController(std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *pEngine,
        QQuickItem *pDialogParentItem,
        std::shared_ptr<::shared::TRandomNumberGenerator> pRandomNumberGenerator = nullptr);
    ~TCharacterSelectionController() override;

    void createDialog() override;

    // Starts the timers and the activity filter along with the dialog, so it has to be paired with
    // closeCharacterSelection; hiding the dialog by other means would leave them running.
    virtual void showCharacterSelection();
    virtual void closeCharacterSelection();
    virtual QString accountPremiumStatus() const;
    virtual QList<QObject *> characterList() const;
    virtual uint sortColumn() const;
    virtual Qt::SortOrder sortOrder() const;
    virtual bool showGetPremiumButton() const;
    virtual bool isPremium() const;
    virtual QList<QObject *> premiumFeaturesModel() const;
    virtual bool showHiddenCharacters() const;
    virtual bool showOutfits() const;
    virtual bool clientSettingSmoothFiltering() const;
    virtual void setLastSelectedCharacterName(const QString &name);
    virtual void loginCharacterByName(const QString &name);
    virtual int lastSelectedIndex() const;
    virtual void clearTutorialFlag(const QString &name);
    virtual void setPremiumStatus(int state, std::uint16_t days);
    virtual void setCharacterData(
        const authentication::TCharacterList &characters, const authentication::TWorldList &worlds);
    virtual void setAccountStatus(int status);
    virtual bool recoverySetupComplete() const;
    virtual void setRecoverySetupComplete(bool complete);

    // Refers to the member itself: the next confirmation clears and refills it, so a caller that
    // needs the list for longer must copy it.
    const std::vector<authentication::TCharacterLoginData> &pendingCharacterLogins() const;

    // The daily-reward reset as seen at `secondsSinceEpoch`; the timer passes the current time.
    void checkServerSaveAt(qint64 secondsSinceEpoch);

signals:
    // Sent for the first confirmed character; the others can be read from pendingCharacterLogins.
    // The data travels by value, so later changes to the pending list do not reach a receiver that
    // is still queued.
    void requestCharacterLogin(dravo::authentication::TCharacterLoginData loginData);
    // The confirmed character's world cannot be connected to; nothing is logged in.
    void characterLoginRefused(QString message);
    void accountPremiumStatusChanged();
    // Announces new rows and also a new lastSelectedIndex, which has no signal of its own.
    void characterListChanged();
    void sortingChanged();
    void selectedCharactersChanged();
    void premiumFeaturesChanged();
    void showHiddenCharactersChanged();
    void showOutfitsChanged();
    void recoverySetupCompleteChanged();
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void onCancelClicked();
    void onCharacterSelectionConfirmed(const QList<int> &selectedCharacters);
    void onGetPremiumClicked();
    void onMorePremiumFeaturesClicked();
    virtual void onControllerFinished();
    void setShowHiddenCharacters(bool show);
    void setShowOutfits(bool show);
    void onOptionsChanged();
    void setSortOrder(uint column, Qt::SortOrder sortOrder);
    void onPinnedChanged(const QString &charName, bool isPinned);
    // Returns the row of the first match in display order, or -1 if no name contains the text.
    int getCharacterIndexForSearchString(const QString &searchString) const;

    Q_INVOKABLE void manageAccountPressed();

private slots:
    void onAutocloseTimer();
    void onPreventAutoclose();
    void checkServerSave();

private:
    void updateCharacterModel();
    // The strict ordering behind the table. The column and direction come in as arguments, so one
    // sort does not depend on options that are read again for each comparison.
    bool rowComesBefore(const TCharacterInformationModelData &a, const TCharacterInformationModelData &b,
        int column, bool ascending) const;
    void choosePremiumFeatures();
    bool isPinnedName(const QString &name) const;
    void clearCharacterList();

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::TRandomNumberGenerator> m_pRandomNumberGenerator;
    // Used for states other than 0 and 2, which have status texts without a number of days.
    std::uint16_t m_PremiumDays = 0;
    // 0 means no premium and 2 the free premium time; 1 is the state in which the remaining days
    // decide whether the premium button is shown.
    std::int32_t m_PremiumState = 0;
    // 1 is frozen and 2 suspended; with any other value the status text follows from the premium
    // state.
    std::int32_t m_AccountStatus = 0;
    // Created with this controller as its parent, so QObject deletes it and no code here may do
    // so.
    gamewindow::TPreventAutoCloseEventFilter *m_pPreventAutoCloseEventFilter;
    // Owns the messages that m_PremiumFeatures points to, so entries must not be removed while the
    // strip shows them.
    game::TPremiumMessage::TPremiumMessageMap m_PremiumMessages;
    // All characters, hidden ones included, in the order received. Row indices from QML do not
    // apply to this list.
    authentication::TCharacterList m_Characters;
    QString m_LastSelectedCharacterName;
    // Keyed by world id. Confirming a character whose world is unknown adds a default entry here.
    authentication::TWorldList m_Worlds;
    // The visible rows in display order. They have no QObject parent and belong to this
    // controller, which deletes them after a rebuild or in its destructor.
    QList<QObject *> m_CharacterList;
    // Borrowed pointers: clearing the list is enough, and deleting its objects would free them
    // twice.
    QList<QObject *> m_PremiumFeatures;
    QCollator m_Collator;
    QTimer m_AutoCloseTimer;
    std::vector<authentication::TCharacterLoginData> m_PendingCharacterLogins;
    ::shared::TQtConnectionManager m_ConnectionManager;
    QTimer m_ServerSaveCheckTimer;
    // Seconds since the epoch, set to the current time on construction so that a save before that
    // does not reset freshly received rewards.
    qint64 m_LastServerSaveCheck;
    bool m_RecoverySetupComplete = false;
};

} // namespace dravo::authentication
