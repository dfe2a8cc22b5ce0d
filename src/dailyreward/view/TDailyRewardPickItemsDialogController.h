#pragma once

#include "dailyreward/storage/DailyRewardRecords.h"
#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QList>

#include <memory>
#include <vector>

namespace dravo::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace dravo::game

namespace dravo::dailyreward {

class TQmlObjectToPick;

// The choice of a pick-items reward: the player sets an amount for each
// offered object until exactly the pick count is taken, and sees the weight
// of the choice against the free capacity. OK hands the choice back.
class TDailyRewardPickItemsDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> objectToPickModel READ objectToPickModel CONSTANT FINAL)
    Q_PROPERTY(uint totalPickCount READ totalPickCount CONSTANT FINAL)
    Q_PROPERTY(uint pickCountLeft READ pickCountLeft NOTIFY selectionChanged FINAL)
    Q_PROPERTY(uint currentPickCount READ currentPickCount NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QString capacity READ capacity NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QString currentTotalWeight READ currentTotalWeight NOTIFY selectionChanged FINAL)
    Q_PROPERTY(bool isTooHeavy READ isTooHeavy NOTIFY selectionChanged FINAL)

public:
    static constexpr const char *QmlFile = "qrc:/qml/DailyRewardPickItemsDialog.qml";

    TDailyRewardPickItemsDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem);
    ~TDailyRewardPickItemsDialogController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);
    void createDialog() override;

    QList<QObject *> objectToPickModel() const { return m_ObjectToPickModel; }
    uint totalPickCount() const;
    uint pickCountLeft() const;
    uint currentPickCount() const { return m_CurrentPickCount; }
    QString capacity() const;
    QString currentTotalWeight() const;
    bool isTooHeavy() const;

signals:
    void itemsPicked(const dravo::dailyreward::TDailyRewardItemWithCountList &PickedItems);
    void selectionChanged();

public slots:
    // Builds the list from the next reward when it is a pick-items one.
    void showDialog() override;
    // Announces the closing only when the dialog was open.
    void closeDialog() override;
    void closeButtonClicked();
    void okButtonClicked();
    void onAmountChagned();

private:
    std::uint32_t freeCapacity() const;

    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<const TDailyRewardPickItems> m_pCurrentReward;
    std::vector<std::shared_ptr<TQmlObjectToPick>> m_Objects;
    QList<QObject *> m_ObjectToPickModel;
    // Full width: amounts that add up past a byte are counted as they are.
    std::uint32_t m_CurrentPickCount = 0;
    std::uint64_t m_CurrentTotalWeight = 0;
    ::shared::TQtConnectionManager m_ObjectConnections;
};

} // namespace dravo::dailyreward
