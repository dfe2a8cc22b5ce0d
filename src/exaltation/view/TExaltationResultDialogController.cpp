#include "exaltation/view/TExaltationResultDialogController.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "config/clientoptions/TClientOptions.h"
#include "exaltation/storage/TExaltationStorage.h"
#include "exaltation/view/TUpgradeableObjectModel.h"
#include "game/IGameSession.h"

namespace dravo::exaltation {

TExaltationResultDialogController::TExaltationResultDialogController(
    std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *pEngine, QQuickItem *pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pClientOptions(std::move(pClientOptions))
{
}

void TExaltationResultDialogController::createDialog()
{
    createDialogItem(QUrl(QString::fromLatin1(QmlFile)));
}

void TExaltationResultDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TExaltationResultDialogController::clear()
{
    closeDialog();
    m_Result = TExaltationResultInfo { false };
}

bool TExaltationResultDialogController::smoothTextureFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getAntialiasingMode() == 1;
}

uchar TExaltationResultDialogController::dustCost() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getExaltationStorage() : nullptr;
    return pStorage ? pStorage->getFusionDustCost() : 255;
}

qulonglong TExaltationResultDialogController::goldCost() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getExaltationStorage() : nullptr;
    const auto pFactory = m_pGameSession ? m_pGameSession->getAppearanceInstanceFactory() : nullptr;
    if (!pStorage || !pFactory)
        return 0;
    const std::uint8_t classification = pFactory->getAppearanceTypeOrDefault(0, m_Result.inputObjectTypeID)
                                            .m_UpgradeClassification.value_or(0);
    if (classification == 0)
        return 0;
    return priceOrNone([&] { return pStorage->getFusionGoldCost(classification, m_Result.inputObjectTier); });
}

void TExaltationResultDialogController::requestClose()
{
    clear();
}

void TExaltationResultDialogController::showDialog(const TExaltationResultInfo &ResultInfo)
{
    closeDialog();
    m_Result = ResultInfo;
    if (!dialogItem()) {
        createDialog();
        TDialogControllerBase::showDialog();
    }
}

} // namespace dravo::exaltation
