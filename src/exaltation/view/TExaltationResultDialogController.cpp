/*
 * Shows the outcome of a fusion or transfer and puts into words what was used up and paid.
 * showDialog stores the result and opens the dialog; the texts are worked out on demand from that
 * result, the fusion cores and the price tables of the current session. outcomeDetails joins the
 * two parts, usedUpText and paidTexts, and either may be empty. clear closes the dialog and
 * forgets both result and cores.
 */
#include "exaltation/view/TExaltationResultDialogController.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "config/clientoptions/TClientOptions.h"
#include "exaltation/storage/TExaltationStorage.h"
#include "exaltation/view/TUpgradeableObjectModel.h"
#include "game/IGameSession.h"
#include "shared/textformatting/NumberFormatting.h"

#include <QStringList>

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
    // Kept without any signal connections, as storage and factory are fetched from it anew on each
    // read.
    m_pGameSession = std::move(pGameSession);
}

void TExaltationResultDialogController::clear()
{
    closeDialog();
    m_Result = TExaltationResultInfo { false };
    m_FusionCores = 0;
}

bool TExaltationResultDialogController::smoothTextureFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getAntialiasingMode() == 1;
}

uchar TExaltationResultDialogController::dustCost() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getExaltationStorage() : nullptr;
    // 255, the top of the uchar range, is given without a storage. paidTexts asks the storage
    // itself, so this value does not reach its text.
    return pStorage ? pStorage->getFusionDustCost() : 255;
}

// 0 covers both a missing factory and a type without classification; goldCost and the transfer
// price in paidTexts take it as no price.
std::uint8_t TExaltationResultDialogController::inputClassification() const
{
    const auto pFactory = m_pGameSession ? m_pGameSession->getAppearanceInstanceFactory() : nullptr;
    return pFactory ? pFactory->getAppearanceTypeOrDefault(0, m_Result.inputObjectTypeID)
                          .m_UpgradeClassification.value_or(0)
                    : 0;
}

qulonglong TExaltationResultDialogController::goldCost() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getExaltationStorage() : nullptr;
    const std::uint8_t classification = inputClassification();
    if (!pStorage || classification == 0)
        return 0;
    return priceOrNone([&] { return pStorage->getFusionGoldCost(classification, m_Result.inputObjectTier); });
}

// Bonus effects are tested before success, so with one of the four below the text stays empty even
// when wasSuccessful is true. Otherwise a failed fusion at tier 2 gives the text of a lost tier,
// one at tier 0 that of a lost item.
QString TExaltationResultDialogController::usedUpText() const
{
    if (!m_Result.isFusion)
        return qtTrId("exaltation_result_transfer_first_item_used");
    switch (m_Result.fusionBonus) {
    // The bonus stage tells what became of the second item.
    case FusionBonusEffectDowngradeResourceObject:
    case FusionBonusEffectKeepResourceObject:
    case FusionBonusEffectUpgradeResourceObject:
    case FusionBonusEffectTierLossPreventionTriggered:
        return QString();
    default:
        break;
    }
    if (m_Result.wasSuccessful)
        return qtTrId("exaltation_result_fusion_second_item_used");
    // A failure destroys the second item at tier 0 and takes a tier from it above.
    return qtTrId(m_Result.inputObjectTier == 0 ? "exaltation_result_fusion_second_item_lost"
                                                : "exaltation_result_fusion_second_item_lost_tier");
}

// Gives one text for each of gold, dust and cores that is neither zero nor waived by the bonus.
// Prices are looked up by the tier of the input object, except for the cores of a transfer, which
// go by the resulting tier.
QStringList TExaltationResultDialogController::paidTexts() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getExaltationStorage() : nullptr;
    if (!pStorage)
        return {};
    const std::uint8_t tier = m_Result.inputObjectTier;
    const std::uint8_t classification = inputClassification();
    const bool converging = m_Result.isConvergence;
    qulonglong gold = 0;
    int dust = 0;
    int cores = 0;
    if (m_Result.isFusion) {
        gold = converging ? priceOrNone([&] { return pStorage->getConvergenceFusionGoldCost(tier); })
                          : goldCost();
        dust = converging ? pStorage->getConvergenceFusionDustCost() : pStorage->getFusionDustCost();
        // A convergence fusion lists no cores, so a count held in m_FusionCores is ignored.
        cores = converging ? 0 : m_FusionCores;
    } else {
        if (classification != 0) {
            gold = priceOrNone([&] {
                return converging ? pStorage->getConvergenceTransferGoldCost(tier)
                                  : pStorage->getTransferGoldCost(classification, tier);
            });
        }
        dust = converging ? pStorage->getConvergenceTransferDustCost() : pStorage->getTransferDustCost();
        cores = priceOrNone([&] { return pStorage->getTransferCoreCost(m_Result.resultObjectTier); });
    }
    QStringList paid;
    // With gold 1000, dust 100, one core and the effect that waives the dust, the list holds the
    // gold text and the singular core text, which takes no number.
    if (gold != 0 && m_Result.fusionBonus != FusionBonusEffectNoGoldCost) {
        paid << qtTrId("exaltation_result_paid_gold")
                    .arg(shared::formatNumberWithThousandSeparators(static_cast<qint64>(gold)));
    }
    if (dust != 0 && m_Result.fusionBonus != FusionBonusEffectNoDustCost)
        paid << qtTrId("exaltation_result_paid_dust").arg(dust);
    if (cores != 0 && m_Result.fusionBonus != FusionBonusEffectNoCoreCost) {
        paid << (cores == 1 ? qtTrId("exaltation_result_paid_core")
                            : qtTrId("exaltation_result_paid_cores").arg(cores));
    }
    return paid;
}

QString TExaltationResultDialogController::outcomeDetails() const
{
    QStringList sentences;
    if (const QString usedUp = usedUpText(); !usedUp.isEmpty())
        sentences << usedUp;
    if (const QStringList paid = paidTexts(); !paid.isEmpty())
        sentences << qtTrId("exaltation_result_paid").arg(paid.join(QStringLiteral(", ")));
    return sentences.join(QLatin1Char(' '));
}

void TExaltationResultDialogController::requestClose()
{
    clear();
}

void TExaltationResultDialogController::showDialog(const TExaltationResultInfo &ResultInfo)
{
    // Calls closeDialog and not clear, which would set m_FusionCores to 0 before paidTexts can use
    // it.
    closeDialog();
    // Stored before the dialog is created, so that its first bindings already read this result.
    m_Result = ResultInfo;
    if (!dialogItem()) {
        createDialog();
        TDialogControllerBase::showDialog();
    }
}

} // namespace dravo::exaltation
