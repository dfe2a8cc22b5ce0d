/*
 * Lets the player choose amounts from a pick-items reward and hands the choice back through
 * itemsPicked. Showing the dialog takes the next reward from the session's storage, turns its
 * objects into QML rows and then creates the view. Each amount change recounts the picks and the
 * weight, from which the remaining picks and the too-heavy flag are derived. The session and the
 * premium storage must be set first, otherwise showing does nothing. Closing drops the reward,
 * rows and totals together.
 */
#include "dailyreward/view/TDailyRewardPickItemsDialogController.h"

#include "container/storage/TObjectAppearanceInstanceInfoStorage.h"
#include "dailyreward/storage/TDailyRewardStorage.h"
#include "dailyreward/view/DailyRewardQmlRecords.h"
#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "game/premium/TPremiumTimeStorage.h"

#include <algorithm>

namespace dravo::dailyreward {

TDailyRewardPickItemsDialogController::TDailyRewardPickItemsDialogController(
    QQmlEngine *pEngine, QQuickItem *pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
{
}

TDailyRewardPickItemsDialogController::~TDailyRewardPickItemsDialogController()
{
    closeDialog();
}

void TDailyRewardPickItemsDialogController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // An open choice belongs to the old session, so it is dropped before the session is replaced.
    closeDialog();
    m_pGameSession = std::move(pGameSession);
}

void TDailyRewardPickItemsDialogController::setPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

void TDailyRewardPickItemsDialogController::createDialog()
{
    createDialogItem(QUrl(QString::fromLatin1(QmlFile)));
}

void TDailyRewardPickItemsDialogController::showDialog()
{
    if (!m_pGameSession || !m_pPremiumTimeStorage)
        return;
    const auto pStorage = m_pGameSession->getDailyRewardStorage();
    if (!pStorage)
        return;
    const auto rewards = pStorage->getDailyRewards();
    const std::size_t position = pStorage->getNextDailyRewardPosition();
    // A position past the end of the list means there is no next reward to pick from.
    if (position >= rewards.size())
        return;
    // Each pair holds the free reward first and the premium one second.
    const auto &pReward =
        m_pPremiumTimeStorage->isPremium() ? rewards[position].second : rewards[position].first;
    m_pCurrentReward = std::dynamic_pointer_cast<const TDailyRewardPickItems>(pReward);
    if (!m_pCurrentReward)
        return;
    const auto pInfos = m_pGameSession->getObjectAppearanceInstanceInfoStorage();
    for (const appearances::TObjectAppearanceInstanceTypeID &object : m_pCurrentReward->objects) {
        const auto key = container::TObjectAppearanceInstanceInfoStorage::keyOf(object);
        // Without the info storage the rows still appear, with an empty name and weight 0.
        const std::int32_t weight = pInfos ? pInfos->getObjectWeight(key) : 0;
        // The rows of a closed dialog live until its items are deleted later;
        // their objects go the same way, so that no row sees its object gone.
        std::shared_ptr<TQmlObjectToPick> pObject(
            new TQmlObjectToPick(pInfos ? pInfos->getObjectName(key) : QString(),
                static_cast<std::uint32_t>(std::max(weight, 0)), object.m_TypeID),
            [](TQmlObjectToPick *pReleased) { pReleased->deleteLater(); });
        m_ObjectConnections.add(connect(pObject.get(), &TQmlObjectToPick::amountChanged, this,
            &TDailyRewardPickItemsDialogController::onAmountChagned));
        m_ObjectToPickModel.append(pObject.get());
        m_Objects.push_back(std::move(pObject));
    }
    // The view comes after the rows because objectToPickModel is a CONSTANT property: QML gets no
    // signal for rows added later.
    createDialog();
    TDialogControllerBase::showDialog();
}

void TDailyRewardPickItemsDialogController::closeDialog()
{
    if (dialogItem() || isOnDialogStack())
        TDialogControllerBase::closeDialog();
    else
        destroyDialog();
    m_pCurrentReward.reset();
    // Disconnecting comes before the release, since released rows live on until their deferred
    // deletion and could still signal a change.
    m_ObjectConnections.disconnectAll();
    m_ObjectToPickModel.clear();
    m_Objects.clear();
    m_CurrentPickCount = 0;
    m_CurrentTotalWeight = 0;
}

void TDailyRewardPickItemsDialogController::closeButtonClicked()
{
    closeDialog();
}

void TDailyRewardPickItemsDialogController::okButtonClicked()
{
    TDailyRewardItemWithCountList picked;
    // Rows were added in the order of the reward's objects, so index i means the same object in
    // both lists.
    for (std::size_t i = 0; i < m_Objects.size() && m_pCurrentReward; ++i) {
        if (m_Objects[i]->amount() != 0)
            picked.push_back(
                { m_pCurrentReward->objects[i], static_cast<std::uint8_t>(m_Objects[i]->amount()) });
    }
    // The list is a local copy, so it survives the closing, which clears the rows it was built
    // from.
    emit itemsPicked(picked);
    closeDialog();
}

void TDailyRewardPickItemsDialogController::onAmountChagned()
{
    // Totals are summed afresh from all rows, so no old amount has to be known. With amounts 2, 0
    // and 1 the pick count becomes 3.
    m_CurrentPickCount = 0;
    m_CurrentTotalWeight = 0;
    for (const auto &pObject : m_Objects) {
        m_CurrentPickCount += pObject->amount();
        m_CurrentTotalWeight += pObject->totalWeightHundredths();
    }
    emit selectionChanged();
}

uint TDailyRewardPickItemsDialogController::totalPickCount() const
{
    return m_pCurrentReward ? m_pCurrentReward->pickCount : 0;
}

uint TDailyRewardPickItemsDialogController::pickCountLeft() const
{
    // The comparison keeps the unsigned subtraction from wrapping: 3 of 5 picked leaves 2, while 6
    // of 5 gives 0.
    return m_CurrentPickCount >= totalPickCount() ? 0 : totalPickCount() - m_CurrentPickCount;
}

std::uint32_t TDailyRewardPickItemsDialogController::freeCapacity() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    // A negative capacity counts as 0; cast directly, it would turn into a huge free capacity.
    return pPlayerData ? static_cast<std::uint32_t>(std::max(pPlayerData->getCapacity(), 0)) : 0;
}

QString TDailyRewardPickItemsDialogController::capacity() const
{
    return TQmlObjectToPick::ounces(freeCapacity());
}

QString TDailyRewardPickItemsDialogController::currentTotalWeight() const
{
    return TQmlObjectToPick::ounces(m_CurrentTotalWeight);
}

bool TDailyRewardPickItemsDialogController::isTooHeavy() const
{
    return m_pGameSession && freeCapacity() < m_CurrentTotalWeight;
}

} // namespace dravo::dailyreward
