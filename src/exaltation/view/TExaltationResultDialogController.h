#pragma once

#include "exaltation/storage/TExaltationResultInfo.h"
#include "gamewindow/dialogs/TDialogControllerBase.h"

#include <memory>

namespace dravo::config {
class TClientOptions;
}
namespace dravo::game {
class IGameSession;
}

namespace dravo::exaltation {

// The outcome of a fusion or a transfer: the input object turns into the
// result (or fails to), then, after a fusion with a bonus, the bonus. The
// item is made anew for every result, so its values are constant.
class TExaltationResultDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool smoothTextureFiltering READ smoothTextureFiltering CONSTANT)
    Q_PROPERTY(bool isFusion READ isFusion CONSTANT)
    Q_PROPERTY(bool isConvergence READ isConvergence CONSTANT)
    Q_PROPERTY(bool wasSuccessful READ wasSuccessful CONSTANT)
    Q_PROPERTY(ushort inputObjectTypeId READ inputObjectTypeId CONSTANT)
    Q_PROPERTY(uchar inputObjectUpgradeTier READ inputObjectUpgradeTier CONSTANT)
    Q_PROPERTY(ushort resultObjectTypeId READ resultObjectTypeId CONSTANT)
    Q_PROPERTY(uchar resultObjectUpgradeTier READ resultObjectUpgradeTier CONSTANT)
    Q_PROPERTY(int fusionBonus READ fusionBonus CONSTANT)
    Q_PROPERTY(uchar dustCost READ dustCost CONSTANT)
    Q_PROPERTY(ushort coreCount READ coreCount CONSTANT)
    Q_PROPERTY(qulonglong goldCost READ goldCost CONSTANT)
    Q_PROPERTY(ushort bonusObjectTypeId READ bonusObjectTypeId CONSTANT)
    Q_PROPERTY(uchar bonusObjectUpgradeTier READ bonusObjectUpgradeTier CONSTANT)
    Q_PROPERTY(QString outcomeDetails READ outcomeDetails CONSTANT)

public:
    static constexpr const char *QmlFile = "qrc:/qml/ExaltationResultDialog.qml";

    TExaltationResultDialogController(
        std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *pEngine, QQuickItem *pParentItem);

    void createDialog() override;
    using TDialogControllerBase::showDialog;
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    const TExaltationResultInfo &resultInfo() const { return m_Result; }
    // Closes the dialog and forgets the result.
    void clear();

    bool smoothTextureFiltering() const;
    bool isFusion() const { return m_Result.isFusion; }
    bool isConvergence() const { return m_Result.isConvergence; }
    bool wasSuccessful() const { return m_Result.wasSuccessful; }
    ushort inputObjectTypeId() const { return m_Result.inputObjectTypeID; }
    uchar inputObjectUpgradeTier() const { return m_Result.inputObjectTier; }
    ushort resultObjectTypeId() const { return m_Result.resultObjectTypeID; }
    uchar resultObjectUpgradeTier() const { return m_Result.resultObjectTier; }
    int fusionBonus() const { return m_Result.fusionBonus; }
    uchar dustCost() const;
    ushort coreCount() const { return m_Result.amount; }
    // No price without a session, for an object without classification, or
    // for a classification and tier the tables do not hold.
    qulonglong goldCost() const;
    ushort bonusObjectTypeId() const { return m_Result.bonusObjectTypeID; }
    uchar bonusObjectUpgradeTier() const { return m_Result.bonusObjectTier; }
    // What the outcome cost the player, in words: the item the forge used
    // up, lost or took a tier from, and the gold, dust and cores paid, less
    // what a bonus gave back.
    QString outcomeDetails() const;
    // The exalted cores the player paid for the fusion whose result comes
    // next: the server's outcome does not repeat them.
    void setFusionCores(int cores) { m_FusionCores = cores; }

public slots:
    void requestClose();
    void showDialog(const dravo::exaltation::TExaltationResultInfo &ResultInfo);

private:
    QString usedUpText() const;
    QStringList paidTexts() const;
    std::uint8_t inputClassification() const;

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    TExaltationResultInfo m_Result { false };
    int m_FusionCores = 0;
    std::shared_ptr<game::IGameSession> m_pGameSession;
};

} // namespace dravo::exaltation
