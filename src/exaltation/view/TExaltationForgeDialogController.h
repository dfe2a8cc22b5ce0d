#pragma once

#include "exaltation/view/TExaltationResultDialogController.h"
#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/IGameAction.h"

#include <array>
#include <memory>

namespace dravo::config {
class TClientOptions;
}
namespace dravo::game {
class IGameSession;
}

namespace dravo::exaltation {

class IForgeDialogTabPage;

// The exaltation forge: a dialog of pages with the forge's balances. It opens
// for the player's requests when the server sends the forge's data, and
// read-only from the button bar or a hotkey; it shows the result of every
// fusion and transfer and the forge's information messages.
class TExaltationForgeDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(EDialogTab dialogTab READ dialogTab NOTIFY dialogTabChanged)
    Q_PROPERTY(QObject *fusionController READ fusionController CONSTANT)
    Q_PROPERTY(QObject *transferController READ transferController CONSTANT)
    Q_PROPERTY(QObject *conversionController READ conversionController CONSTANT)
    Q_PROPERTY(QObject *historyController READ historyController CONSTANT)
    Q_PROPERTY(bool readOnlyMode READ readOnlyMode CONSTANT)
    Q_PROPERTY(bool smoothTextureFiltering READ smoothTextureFiltering CONSTANT)

public:
    enum EDialogTab { NoTabInitialState = 0, Fusion = 1, Transfer = 2, Conversion = 3, History = 4 };
    Q_ENUM(EDialogTab)

    static constexpr const char *QmlFile = "qrc:/qml/ExaltationForgeDialog.qml";

    TExaltationForgeDialogController(
        std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *pEngine, QQuickItem *pParentItem);
    ~TExaltationForgeDialogController() override;

    // Closes the dialog, without telling the server, and hands the session
    // to every page and the result dialog.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    // A page of the dialog; a tab without page cannot become the shown one.
    void installPage(EDialogTab tab, std::unique_ptr<IForgeDialogTabPage> pPage);

    void createDialog() override;
    using TDialogControllerBase::showDialog;

    EDialogTab dialogTab() const { return m_DialogTab; }
    QObject *fusionController() const;
    QObject *transferController() const;
    QObject *conversionController() const;
    QObject *historyController() const;
    bool readOnlyMode() const { return m_ReadOnly; }
    bool smoothTextureFiltering() const;
    TExaltationResultDialogController &resultDialog() { return m_ResultDialog; }
    gamewindow::TMessageDialogController &informationDialog() { return m_InformationDialog; }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void dialogTabChanged();
    void prepareOpenDialog();

public slots:
    // Closes the forge and tells the server.
    void requestClose();
    void requestTabSwitch(dravo::exaltation::TExaltationForgeDialogController::EDialogTab NewTab);
    void showDialog(bool ReadOnly);
    void closeDialog() override;
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    // A page's request on its way to the server; the result of a fusion
    // tells the cores the request paid.
    void forwardPageRequest(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    IForgeDialogTabPage *page(int tab) const;
    void switchToPage(int tab);

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    EDialogTab m_DialogTab = NoTabInitialState;
    // Fusion, transfer, conversion and history, by tab less one.
    std::array<std::unique_ptr<IForgeDialogTabPage>, 4> m_Pages;
    bool m_ReadOnly = true;
    TExaltationResultDialogController m_ResultDialog;
    gamewindow::TMessageDialogController m_InformationDialog;
    std::shared_ptr<game::IGameSession> m_pGameSession;
};

} // namespace dravo::exaltation
