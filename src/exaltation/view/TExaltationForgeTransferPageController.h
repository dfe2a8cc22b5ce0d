/*
 * Offers the transfer of a tier to the view as bound properties. The source is chosen by type and
 * tier, the target by type alone, since its tier follows from the source and the mode. The
 * source's signal also renews the three prices, so a change of mode has to emit it too. Prices,
 * count and source name are worked out on each read and not kept.
 */
#pragma once

#include "exaltation/view/IForgeDialogTabPage.h"
#include "exaltation/view/TUpgradeableObjectModel.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QVariant>

namespace dravo::container {
class TObjectCountStorage;
}

namespace dravo::exaltation {

// The forge's transfer: the tier of a source object of the offered groups
// passes to a target of its group, one tier less without convergence; the
// source's own kind is never a target.
class TExaltationForgeTransferPageController : public IForgeDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(QVariant sourceObjectsModel READ sourceObjectsModel CONSTANT)
    Q_PROPERTY(QVariant targetObjectsModel READ targetObjectsModel CONSTANT)
    Q_PROPERTY(uchar dustCostForTransfer READ dustCostForTransfer NOTIFY sourceObjectChanged)
    Q_PROPERTY(qulonglong transferGoldCost READ transferGoldCost NOTIFY sourceObjectChanged)
    Q_PROPERTY(ushort transferCoreCost READ transferCoreCost NOTIFY sourceObjectChanged)
    Q_PROPERTY(ushort sourceObjectTypeId READ sourceObjectTypeId NOTIFY sourceObjectChanged)
    Q_PROPERTY(uchar sourceObjectUpgradeTier READ sourceObjectUpgradeTier NOTIFY sourceObjectChanged)
    Q_PROPERTY(uint sourceObjectCount READ sourceObjectCount NOTIFY sourceObjectChanged)
    Q_PROPERTY(QString sourceObjectName READ sourceObjectName NOTIFY sourceObjectChanged)
    Q_PROPERTY(ushort targetObjectTypeId READ targetObjectTypeId NOTIFY targetObjectChanged)
    Q_PROPERTY(uchar targetObjectUpgradeTier READ targetObjectUpgradeTier NOTIFY targetObjectChanged)
    Q_PROPERTY(bool convergenceTransferEnabled READ convergenceTransferEnabled WRITE
            setConvergenceTransferEnabled NOTIFY convergenceTransferEnabledChanged)

public:
    explicit TExaltationForgeTransferPageController(std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TExaltationForgeTransferPageController() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    void showDialogTab() override;
    void hideDialogTab() override;

    QVariant sourceObjectsModel() const;
    QVariant targetObjectsModel() const;
    TUpgradeableObjectModel &sourceObjects() { return m_SourceObjects; }
    TUpgradeableObjectModel &targetObjects() { return m_TargetObjects; }
    uchar dustCostForTransfer() const;
    // No price for an object without classification or one the tables do not hold.
    qulonglong transferGoldCost() const;
    ushort transferCoreCost() const;
    ushort sourceObjectTypeId() const { return m_SourceTypeID; }
    uchar sourceObjectUpgradeTier() const { return m_SourceTier; }
    // Asks for the chosen type at the chosen tier, so objects of that type at other tiers do not
    // count.
    uint sourceObjectCount() const;
    QString sourceObjectName() const;
    ushort targetObjectTypeId() const { return m_TargetTypeID; }
    uchar targetObjectUpgradeTier() const { return m_TargetTier; }
    bool convergenceTransferEnabled() const { return m_Convergence; }
    void setConvergenceTransferEnabled(bool enabled);

signals:
    void sourceObjectChanged();
    void targetObjectChanged();
    void convergenceTransferEnabledChanged();

public slots:
    void prepareOpenDialog() override;
    void sourceSelected(int TypeID, int UpgradeTier);
    void targetSelected(int TypeID);
    void requestTransfer();
    // Drops the current choice as well as refilling the sources, so each transferGroupsChanged of
    // the storage ends a selection in progress.
    void onTransferGroupsChanged();

private:
    const std::vector<TExaltationStorage::TTransferGroup> &offeredGroups() const;
    // Clears choice, lists and counts, but leaves the mode and the signal connections as they are.
    void resetSelection();

    ::shared::TQtConnectionManager m_Connections;
    // A type id of 0 stands for nothing chosen, on the target side too.
    std::uint16_t m_SourceTypeID = 0;
    std::uint8_t m_SourceTier = 0;
    TUpgradeableObjectModel m_SourceObjects;
    // Kept apart from the target counts because a new source replaces those while the source list
    // stays as it is.
    std::shared_ptr<container::TObjectCountStorage> m_pSourceCounts;
    std::uint16_t m_TargetTypeID = 0;
    // Follows from the source: equal to its tier under convergence, else one below, so tier 4
    // gives 3. It can be set while no target is chosen yet.
    std::uint8_t m_TargetTier = 0;
    TUpgradeableObjectModel m_TargetObjects;
    std::shared_ptr<container::TObjectCountStorage> m_pTargetCounts;
    bool m_Convergence = false;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    // Null without a session, which is why each price getter checks it.
    std::shared_ptr<TExaltationStorage> m_pStorage;
};

} // namespace dravo::exaltation
