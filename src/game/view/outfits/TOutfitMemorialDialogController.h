/*
 * Exposes one server message to QML as flat, read-only properties: a price and an owner list per
 * grade, for golden and for token outfits. The getters take their values straight from a single
 * stored message, prices through a limit and owner lists as they are. No property has a change
 * signal, so new data can reach the view only through a new view, which showOutfitMemorialDialog
 * builds after storing the message. A session has to be connected first for server messages to
 * arrive at that slot.
 */
#pragma once

#include "game/protocol/GameProtocolValues.h"
#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QStringList>

#include <memory>

namespace dravo::game {

class IGameSession;

// Lists who owns the golden and the token outfit in each grade, with the
// grade's price, as the server's memorial tells.
class TOutfitMemorialDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(int baseGoldenOutfitCost READ baseGoldenOutfitCost CONSTANT)
    Q_PROPERTY(int oneAddonGoldenOutfitCost READ oneAddonGoldenOutfitCost CONSTANT)
    Q_PROPERTY(int fullGoldenOutfitCost READ fullGoldenOutfitCost CONSTANT)
    Q_PROPERTY(QStringList baseGoldenOutfitOwners READ baseGoldenOutfitOwners CONSTANT)
    Q_PROPERTY(QStringList oneAddonGoldenOutfitOwners READ oneAddonGoldenOutfitOwners CONSTANT)
    Q_PROPERTY(QStringList fullGoldenOutfitOwners READ fullGoldenOutfitOwners CONSTANT)
    Q_PROPERTY(int baseTokenOutfitSilverToken READ baseTokenOutfitSilverToken CONSTANT)
    Q_PROPERTY(int baseTokenOutfitGoldToken READ baseTokenOutfitGoldToken CONSTANT)
    Q_PROPERTY(int oneAddonTokenOutfitSilverToken READ oneAddonTokenOutfitSilverToken CONSTANT)
    Q_PROPERTY(int oneAddonTokenOutfitGoldToken READ oneAddonTokenOutfitGoldToken CONSTANT)
    Q_PROPERTY(int fullTokenOutfitSilverToken READ fullTokenOutfitSilverToken CONSTANT)
    Q_PROPERTY(int fullTokenOutfitGoldToken READ fullTokenOutfitGoldToken CONSTANT)
    Q_PROPERTY(QStringList baseTokenOutfitOwners READ baseTokenOutfitOwners CONSTANT)
    Q_PROPERTY(QStringList oneAddonTokenOutfitOwners READ oneAddonTokenOutfitOwners CONSTANT)
    Q_PROPERTY(QStringList fullTokenOutfitOwners READ fullTokenOutfitOwners CONSTANT)

public:
    TOutfitMemorialDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem);

    void createDialog() override;
    // Replaces the previous session; a null pointer just ends the old connections.
    void connectToGameSession(std::shared_ptr<IGameSession> pGameSession);

    // Prices beyond the range of a QML int read as its largest value.
    int baseGoldenOutfitCost() const { return bounded(m_Data.baseGoldenOutfitCost); }
    int oneAddonGoldenOutfitCost() const { return bounded(m_Data.oneAddonGoldenOutfitCost); }
    int fullGoldenOutfitCost() const { return bounded(m_Data.fullGoldenOutfitCost); }
    // The list is returned by value, but QStringList shares its data until one copy is changed, so
    // a read costs little.
    QStringList baseGoldenOutfitOwners() const { return m_Data.baseGoldenOutfitOwners; }
    QStringList oneAddonGoldenOutfitOwners() const { return m_Data.oneAddonGoldenOutfitOwners; }
    QStringList fullGoldenOutfitOwners() const { return m_Data.fullGoldenOutfitOwners; }
    // A token price has two independent parts, silver and gold, and each is limited on its own.
    int baseTokenOutfitSilverToken() const { return bounded(m_Data.baseTokenOutfitSilverToken); }
    int baseTokenOutfitGoldToken() const { return bounded(m_Data.baseTokenOutfitGoldToken); }
    int oneAddonTokenOutfitSilverToken() const { return bounded(m_Data.oneAddonTokenOutfitSilverToken); }
    int oneAddonTokenOutfitGoldToken() const { return bounded(m_Data.oneAddonTokenOutfitGoldToken); }
    int fullTokenOutfitSilverToken() const { return bounded(m_Data.fullTokenOutfitSilverToken); }
    int fullTokenOutfitGoldToken() const { return bounded(m_Data.fullTokenOutfitGoldToken); }
    QStringList baseTokenOutfitOwners() const { return m_Data.baseTokenOutfitOwners; }
    QStringList oneAddonTokenOutfitOwners() const { return m_Data.oneAddonTokenOutfitOwners; }
    QStringList fullTokenOutfitOwners() const { return m_Data.fullTokenOutfitOwners; }

    Q_INVOKABLE void requestClose();

public slots:
    // Takes the data by value so that it can be moved into m_Data.
    void showOutfitMemorialDialog(dravo::game::TOutfitMemorialData OutfitMemorialData);

private:
    // QML's int is signed, so the unsigned prices need this step before they reach a property.
    static int bounded(std::uint32_t value);

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<IGameSession> m_pGameSession;
    // Replaced as a whole with each message, so prices and owners come from the same one.
    TOutfitMemorialData m_Data;
};

} // namespace dravo::game
