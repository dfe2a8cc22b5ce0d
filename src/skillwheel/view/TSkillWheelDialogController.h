/*
 * Declares the controller that owns the three tab pages, the message box and the state that ties
 * them together. QML reads the tab, the page controllers and the premium status as properties and
 * calls the public slots, while game actions arrive at handleGameAction and leave by
 * publishGameAction. The session and the premium storage are handed in after construction and may
 * be replaced later.
 */
#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "input/gameactions/IGameAction.h"

#include <QTimer>

#include <memory>
#include <optional>

namespace dravo::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace dravo::game

namespace dravo::gamewindow {
class IDialogTabPage;
class TMessageDialogController;
} // namespace dravo::gamewindow

namespace skillwheel {

// Forward declarations suffice for the unique_ptr members as long as the destructor is defined
// where these classes are complete.
class TFragmentWorkshopPageController;
class TGemAtelierPageController;
class TSkillWheelPageController;

// The skill-wheel dialog: the own wheel to edit, another player's to look at
// or an empty preview, on three tabs. It opens on the game actions that
// bring a wheel, explains a missing wheel, and asks before changes are lost.
class TSkillWheelDialogController : public dravo::gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(EDialogTab dialogTab READ dialogTab NOTIFY dialogTabChanged)
    Q_PROPERTY(QObject *wheelPageController READ wheelPageController CONSTANT FINAL)
    Q_PROPERTY(QObject *gemAtelierPageController READ gemAtelierPageController CONSTANT FINAL)
    Q_PROPERTY(QObject *fragmentWorkshopPageController READ fragmentWorkshopPageController CONSTANT FINAL)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)

public:
    // The values double as the QML-visible tab numbers. NoTabInitialState also stands for a closed
    // dialog.
    enum EDialogTab : int { NoTabInitialState = 0, Wheel = 1, GemAtelier = 2, FragmentWorkshop = 3 };
    Q_ENUM(EDialogTab)

    // The message dialog's purposes: a preview may follow, or the dialog closes.
    enum ENoticePurpose : int { NoNotice = 0, PreviewOffer = 1, CloseAfterNotice = 2, CreationFailed = 3 };

    // How long a skip request stays valid. An own wheel that arrives after this second opens the
    // dialog normally.
    static constexpr int SkipWindowMilliseconds = 1000;

    TSkillWheelDialogController(QString plannerUrlPrefix, QQmlEngine *pEngine, QQuickItem *pDialogParentItem,
        QObject *pParent = nullptr);
    // Closes the dialog and clears the session's stored wheels before the members go.
    ~TSkillWheelDialogController() override;

    void createDialog() override;
    void connectToGameSession(std::shared_ptr<dravo::game::IGameSession> pGameSession);
    // Accepts null, after which isPremium is false.
    void setPremiumTimeStorage(std::shared_ptr<dravo::game::TPremiumTimeStorage> pPremiumTimeStorage);

    EDialogTab dialogTab() const { return m_DialogTab; }
    QObject *wheelPageController() const;
    QObject *gemAtelierPageController() const;
    QObject *fragmentWorkshopPageController() const;
    bool isPremium() const;

    // The typed page getters return pointers owned by this object, so they must not be deleted or
    // kept beyond its life.
    TSkillWheelPageController *wheelPage() const { return m_pWheelPage.get(); }
    TGemAtelierPageController *gemAtelierPage() const { return m_pGemAtelierPage.get(); }
    TFragmentWorkshopPageController *fragmentWorkshopPage() const { return m_pFragmentWorkshopPage.get(); }
    dravo::gamewindow::TMessageDialogController *messageDialog() const { return m_pMessageDialog.get(); }
    bool isSkippingNextOpen() const { return m_SkipNextOpen; }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void dialogTabChanged();
    void premiumStatusChanged();

public slots:
    void requestClose();
    void requestTabSwitch(EDialogTab NewTab);
    void onOkClicked();
    void onApplyClicked();
    void onResetClicked();
    void getPremiumClicked();
    void requestCopyExportCodeToClipboarClicked();
    void showDialog() override;
    void closeDialog() override;
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    // Replaces the server's wheel in the storage with an empty preview and publishes the action
    // that shows it.
    void requestSkillWheelPreview();

private slots:
    void onMessageDialogAcceptClicked();
    void onMessageDialogDiscardClicked();
    void onRequestShowGemAtelier(std::optional<int> GemId);
    void onRequestShowFragmentWorkshop(std::optional<int> ModId, std::optional<bool> IsBasicMod);

private:
    // Null for a tab without a page.
    dravo::gamewindow::IDialogTabPage *page(EDialogTab tab) const;
    void switchTab(EDialogTab tab);
    void closeSubDialogs();
    // May leave the tab unchanged, so callers that act on a page afterwards check m_DialogTab.
    void openDialogOnTab(EDialogTab tab);
    void endSkipWindow();
    void showNotice(ENoticePurpose purpose, const QString &text, bool withCancel);

    std::unique_ptr<TSkillWheelPageController> m_pWheelPage;
    std::unique_ptr<TGemAtelierPageController> m_pGemAtelierPage;
    std::unique_ptr<TFragmentWorkshopPageController> m_pFragmentWorkshopPage;
    std::unique_ptr<dravo::gamewindow::TMessageDialogController> m_pMessageDialog;
    // Which notice the message box is showing; an answer resets it to NoNotice.
    int m_NoticePurpose = NoNotice;
    EDialogTab m_DialogTab = NoTabInitialState;
    QTimer m_SkipWindowTimer;
    // True only while m_SkipWindowTimer runs; endSkipWindow resets both together.
    bool m_SkipNextOpen = false;
    // Shared with the pages, and null until connectToGameSession is called.
    std::shared_ptr<dravo::game::IGameSession> m_pGameSession;
    std::shared_ptr<dravo::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    // Kept so that a replaced premium storage can be disconnected without touching other
    // connections.
    QMetaObject::Connection m_PremiumTimeConnection;
};

} // namespace skillwheel
