/*
 * Declares the page through which the forge's view reads conversion prices and starts conversions.
 * The dust limit values follow the storage: its limit signal is passed on as
 * increaseDustLimitValueChanged, on which bindings read cost, result and maximum again. The
 * commands call the handler themselves, so this page does not raise the publishGameAction it
 * inherits.
 */
#pragma once

#include "exaltation/view/IForgeDialogTabPage.h"
#include "shared/qtconnection/TQtConnectionManager.h"

namespace dravo::exaltation {

class TExaltationProtocolMessageHandler;
class TExaltationStorage;

// The forge's conversions: dust into slivers, slivers into a core and dust
// into a higher dust limit, sent straight to the handler; the view disables
// what the balances do not pay for.
class TExaltationForgeConversionPageController : public IForgeDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(int convertDustToSliversCost READ convertDustToSliversCost CONSTANT)
    Q_PROPERTY(int convertDustToSliversResult READ convertDustToSliversResult CONSTANT)
    Q_PROPERTY(int convertSliversToCoresCost READ convertSliversToCoresCost CONSTANT)
    Q_PROPERTY(int convertSliversToCoresResult READ convertSliversToCoresResult CONSTANT)
    Q_PROPERTY(int increaseDustLimitCost READ increaseDustLimitCost NOTIFY increaseDustLimitValueChanged)
    Q_PROPERTY(int increaseDustLimitResult READ increaseDustLimitResult NOTIFY increaseDustLimitValueChanged)
    Q_PROPERTY(bool maxDustLimitReached READ maxDustLimitReached NOTIFY increaseDustLimitValueChanged)

public:
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    // Nothing has to be refilled on showing, as the getters read the storage at each call.
    void showDialogTab() override { }

    int convertDustToSliversCost() const;
    int convertDustToSliversResult() const;
    int convertSliversToCoresCost() const;
    // One core, whatever getSliversPerCore says, and also without a session.
    int convertSliversToCoresResult() const { return 1; }
    int increaseDustLimitCost() const;
    int increaseDustLimitResult() const;
    bool maxDustLimitReached() const;

    Q_INVOKABLE void convertDust();
    Q_INVOKABLE void convertSlivers();
    Q_INVOKABLE void increaseDustLimit();

signals:
    // One signal serves three properties, since all three are derived from the current dust limit.
    void increaseDustLimitValueChanged();

private:
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<TExaltationStorage> m_pStorage;
    std::shared_ptr<TExaltationProtocolMessageHandler> m_pHandler;
};

} // namespace dravo::exaltation
