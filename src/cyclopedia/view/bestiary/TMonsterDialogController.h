#pragma once

#include "cyclopedia/storage/TMonsterRace.h"
#include "cyclopedia/view/dialog/ICyclopediaDialogTab.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::gamewindow {
class TMessageDialogController;
}

namespace dravo::cyclopedia {

class TQmlMonsterRace;

// The bestiary tab: the classifications, the races of one classification or
// of a name search, fifteen to a page, and the details of one race with its
// loot and bonus effect. The view changes when the server's answer arrives;
// the player's choices only send requests.
class TMonsterDialogController : public ICyclopediaDialogTab {
    Q_OBJECT
    Q_PROPERTY(DialogState dialogState READ dialogState NOTIFY qmlDialogStateChanged)
    Q_PROPERTY(int monsterClassificationCurrentPage READ monsterClassificationCurrentPage NOTIFY
            qmlMonsterClassificationPageChanged)
    Q_PROPERTY(int monsterClassificationTotalPages READ monsterClassificationTotalPages NOTIFY
            qmlMonsterClassificationPageChanged)
    Q_PROPERTY(QList<QObject *> monsterClassificationSummary READ monsterClassificationSummary NOTIFY
            qmlMonsterClassificationSummaryChanged)
    Q_PROPERTY(int monsterRacesCurrentPage READ monsterRacesCurrentPage NOTIFY qmlMonsterRacesPageChanged)
    Q_PROPERTY(int monsterRacesTotalPages READ monsterRacesTotalPages NOTIFY qmlMonsterRacesPageChanged)
    Q_PROPERTY(
        QList<QObject *> monsterRaceSummary READ monsterRaceSummary NOTIFY qmlMonsterRaceSummaryChanged)
    Q_PROPERTY(QObject *singleMonster READ singleMonster NOTIFY qmlSingleMonsterChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)
    Q_PROPERTY(bool isMonsterTracked READ isMonsterTracked NOTIFY qmlIsMonsterTrackedChanged)
    Q_PROPERTY(bool canTrackMoreMonsters READ canTrackMoreMonsters NOTIFY qmlCanTrackMoreMonstersChanged)

public:
    enum DialogState {
        MonsterClassification = 0,
        MonsterRaces = 1,
        SingleMonster = 2,
    };
    Q_ENUM(DialogState)

    static constexpr int PageSize = 15;
    // Which confirmation waits for the player.
    enum EConfirmation { NoConfirmation = -1, ConfirmAssign = 0, ConfirmUnassign = 1 };

    TMonsterDialogController(std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<gamewindow::TMessageDialogController> pConfirmDialog);
    ~TMonsterDialogController() override;

    // Pages of a list of `entries`: rounded up, 0 for none.
    static int pageCount(std::size_t entries);

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    TCyclopediaDialogContext captureContext() const override;

    DialogState dialogState() const { return m_dialogState; }
    int monsterClassificationCurrentPage() const { return m_classificationCurrentPage; }
    int monsterClassificationTotalPages() const { return m_classificationTotalPages; }
    QList<QObject *> monsterClassificationSummary() const { return m_classificationSummary; }
    int monsterRacesCurrentPage() const { return m_racesCurrentPage; }
    int monsterRacesTotalPages() const { return m_racesTotalPages; }
    QList<QObject *> monsterRaceSummary() const { return m_raceSummary; }
    QObject *singleMonster() const;
    bool clientSettingSmoothFiltering() const;
    bool isMonsterTracked() const;
    bool canTrackMoreMonsters() const;
    std::uint8_t selectedBonusEffectID() const { return m_selectedBonusEffectID; }
    const gamewindow::TMessageDialogController &confirmDialog() const { return *m_pConfirmDialog; }
    EConfirmation pendingConfirmation() const { return m_confirmation; }

signals:
    void itemInfoDialogRequested(int AppearanceTypeID);
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void qmlDialogStateChanged();
    void qmlMonsterClassificationSummaryChanged();
    void qmlMonsterClassificationPageChanged();
    void qmlMonsterRacesPageChanged();
    void qmlMonsterRaceSummaryChanged();
    void qmlSingleMonsterChanged();
    void qmlIsMonsterTrackedChanged();
    void qmlCanTrackMoreMonstersChanged();

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;
    void restoreContext(const dravo::cyclopedia::TCyclopediaDialogContext &CyclopediaContext) override;
    void requestClassificationSelection(const QString &ClassificationID);
    void requestMonsterSearch(const QString &SearchString);
    void requestClassificationPageSwitch(int NewPage);
    void requestMonsterPageSwitch(int NewPage);
    void onMonsterRaceClicked(uint MonsterRaceID);
    void requestSwitchBackToClassificationSummary();
    void requestSwitchBackToRaceSummary();
    void requestSwitchToItemInfo(int AppearanceTypeID);
    void requestContextMenuForItem(int AppearanceTypeID);
    void requestBonusEffectSwitch(int BonusEffectIndex);
    void requestAssignBonusEffect();
    void requestUnassignBonusEffect();
    void requestOpenBestiaryTrackerWidget();
    void requestToggleBestiaryTracking();

private slots:
    void onMonsterClassificationSummaryChanged();
    void onMonsterRacesChanged(const dravo::cyclopedia::TMonsterClassificationID &MonsterClassificationID);
    void onMonsterRaceDetailsChanged(const dravo::cyclopedia::TMonsterRace &MonsterRace);
    void onConfirmDialogAccepted();

private:
    void setDialogState(DialogState state);
    // Fills the list with a new page and hands back the old objects, which
    // the caller releases once the new ones are published.
    QList<QObject *> switchPage(QList<QObject *> &objects, int &currentPage, int totalPages, int newPage,
        const std::function<QObject *(std::size_t)> &makeObject, std::size_t entryCount);
    int takePendingPage(int &pendingPage, int totalPages);
    std::vector<TMonsterBonusEffect> assignableBonusEffects() const;
    void updateUnassignmentAffordable(std::int32_t unassignCost);
    TQmlMonsterRace *shownRace() const;
    void setupConfirmation(EConfirmation confirmation, const QString &caption, const QString &text);

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<gamewindow::TMessageDialogController> m_pConfirmDialog;
    EConfirmation m_confirmation = NoConfirmation;
    QString m_currentClassification;
    TMonsterRaceID m_currentRaceID = 0;
    std::uint8_t m_selectedBonusEffectID = 0;
    QString m_searchString;
    int m_pendingClassificationPage = 0;
    int m_pendingRacesPage = 0;
    DialogState m_dialogState = MonsterClassification;
    int m_classificationCurrentPage = 0;
    int m_classificationTotalPages = 0;
    int m_racesCurrentPage = 0;
    int m_racesTotalPages = 0;
    QList<QObject *> m_classificationSummary;
    QList<QObject *> m_raceSummary;
    TQmlMonsterRace *m_pSingleMonster = nullptr;
};

} // namespace dravo::cyclopedia
