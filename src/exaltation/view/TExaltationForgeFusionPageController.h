/*
 * Gives the forge's fusion tab its Qt properties, signals and slots, so that a view can bind to
 * them. The choice is held as a type id with a tier for the first object and a bare type id for
 * the second, and each of the two has its own change signal. Both prices hang on the first
 * object's signal as well. Chances, tier losses and the two list models are CONSTANT, so no signal
 * makes a binding read them again.
 */
#pragma once

#include "exaltation/view/IForgeDialogTabPage.h"
#include "exaltation/view/TUpgradeableObjectModel.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QVariant>

namespace dravo::container {
// m_pCounts holds this storage by shared_ptr alone, for which a declaration is enough; code that
// calls it needs the full type.
class TObjectCountStorage;
}

namespace dravo::exaltation {

// The forge's fusion: an object of the offered groups, a second object of
// its group that the fusion consumes, the exalted cores paid for a better
// chance or a smaller tier loss, and the prices of it all.
class TExaltationForgeFusionPageController : public IForgeDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(uchar sucessChance READ sucessChance CONSTANT)
    Q_PROPERTY(uchar sucessChanceBonus READ sucessChanceBonus CONSTANT)
    Q_PROPERTY(uchar baseTierLoss READ baseTierLoss CONSTANT)
    Q_PROPERTY(uchar improvedTierLoss READ improvedTierLoss CONSTANT)
    Q_PROPERTY(QVariant fusionObjectsModel READ fusionObjectsModel CONSTANT)
    Q_PROPERTY(QVariant resourceObjectsModel READ resourceObjectsModel CONSTANT)
    Q_PROPERTY(uchar dustCostForFusion READ dustCostForFusion NOTIFY fusionObjectChanged)
    Q_PROPERTY(qulonglong fusionGoldCost READ fusionGoldCost NOTIFY fusionObjectChanged)
    Q_PROPERTY(ushort fusionObjectTypeId READ fusionObjectTypeId NOTIFY fusionObjectChanged)
    Q_PROPERTY(uchar fusionObjectUpgradeTier READ fusionObjectUpgradeTier NOTIFY fusionObjectChanged)
    Q_PROPERTY(ushort resourceObjectTypeId READ resourceObjectTypeId NOTIFY resourceObjectChanged)
    Q_PROPERTY(uint resourceObjectCount READ resourceObjectCount NOTIFY resourceObjectChanged)
    Q_PROPERTY(bool convergenceFusionEnabled READ convergenceFusionEnabled WRITE setConvergenceFusionEnabled
            NOTIFY convergenceFusionEnabledChanged)

public:
    explicit TExaltationForgeFusionPageController(std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TExaltationForgeFusionPageController() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    void showDialogTab() override;
    void hideDialogTab() override;

    uchar sucessChance() const;
    uchar sucessChanceBonus() const;
    uchar baseTierLoss() const;
    uchar improvedTierLoss() const;
    QVariant fusionObjectsModel() const;
    QVariant resourceObjectsModel() const;
    TUpgradeableObjectModel &fusionObjects() { return m_FusionObjects; }
    TUpgradeableObjectModel &resourceObjects() { return m_ResourceObjects; }
    uchar dustCostForFusion() const;
    // No price for an object without classification or one the tables do not hold.
    qulonglong fusionGoldCost() const;
    ushort fusionObjectTypeId() const { return m_FusionTypeID; }
    uchar fusionObjectUpgradeTier() const { return m_FusionTier; }
    ushort resourceObjectTypeId() const { return m_ResourceTypeID; }
    uint resourceObjectCount() const;
    bool convergenceFusionEnabled() const { return m_Convergence; }
    void setConvergenceFusionEnabled(bool enabled);

signals:
    // Four properties are read again on this signal: dust cost, gold cost, type id and tier. Code
    // that alters what a price is built from has to emit it even when the chosen object stays the
    // same.
    void fusionObjectChanged();
    void resourceObjectChanged();
    void convergenceFusionEnabledChanged();

public slots:
    void prepareOpenDialog() override;
    // The arguments come as int while the members hold 16 and 8 bits, so only type ids up to 65535
    // and tiers up to 255 can be kept.
    void fusionObjectSelected(int TypeID, int UpgradeTier);
    void resourceObjectSelected(int TypeID);
    void requestFusion(bool SuccessChanceIncreased, bool TierLossImproved);
    // Takes no flags, unlike requestFusion, so the caller cannot ask for a better chance or a
    // smaller tier loss here.
    void requestConvergenceFusion();
    void onFusionGroupsChanged();
    void setResourceModel();

private:
    const std::vector<TExaltationStorage::TGroup> &offeredGroups() const;
    void chooseNothing();
    // Chooses nothing and empties both lists and the counts.
    void clearChoice();

    ::shared::TQtConnectionManager m_Connections;
    std::uint16_t m_FusionTypeID = 0;
    std::uint8_t m_FusionTier = 0;
    std::uint16_t m_ResourceTypeID = 0;
    TUpgradeableObjectModel m_FusionObjects;
    TUpgradeableObjectModel m_ResourceObjects;
    std::shared_ptr<container::TObjectCountStorage> m_pCounts;
    bool m_Convergence = false;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    // Shared, so the storage stays alive as long as this member holds it, even if the session lets
    // go of it.
    std::shared_ptr<TExaltationStorage> m_pStorage;
};

} // namespace dravo::exaltation
