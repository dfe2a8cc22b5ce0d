/*
 * Turns clicks on the bar into published game actions and keeps the state its QML view shows. A
 * configurable button is tried in turn as a highlight button, a widget toggle and a dialog button,
 * and the first match handles the click. A toggle does not mark its own button: the mark follows
 * when onWidgetVisible or onWidgetHidden reports what the widget did. The folding of the bar is
 * held here and mirrored into the sidebar options of the current session, which
 * connectToGameSession exchanges together with the session given to the highlight buttons.
 */
#include "gamewindow/buttonbar/TButtonBarController.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/sidebar/TSidebarOptions.h"
#include "game/IGameSession.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "gamewindow/buttonbar/TButtonBarHighlightButton.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "gamewindow/sidebar/SidebarTypes.h"
#include "input/gameactions/CyclopediaGameActions.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionToggleWidget.h"
#include "input/gameactions/TGameActionValue.h"
#include "shared/listmodel/TSimpleVectorAbstractListModel.h"

#include <optional>

namespace dravo::gamewindow {

// The buttons to show, in the player's order.
class TButtonBarModel : public dravo::shared::TSimpleVectorAbstractListModel<int> {
public:
    static constexpr int ButtonIdRole = Qt::UserRole + 1;

    QHash<int, QByteArray> roleNames() const override { return { { ButtonIdRole, "buttonId" } }; }
    QVariant elementData(const int &button, int role) const override
    {
        return role == ButtonIdRole ? QVariant(button) : QVariant();
    }
};

namespace {

using B = TButtonBarController::EButtons;
using namespace widgettype;

// The widget a toggle button opens and closes.
std::optional<EWidgetType> toggledWidget(int button)
{
    switch (button) {
    case B::SKILLS_WIDGET:
        return Skills;
    case B::BATTLE_WIDGET:
        return BattleList;
    case B::PARTY_WIDGET:
        return PartyList;
    case B::VIP_WIDGET:
        return VipList;
    case B::SPELLS_WIDGET:
        return SpellList;
    case B::QUEST_TRACKER_WIDGET:
        return QuestTracker;
    case B::UNJUSTIFIED_WIDGET:
        return UnjustifiedPoints;
    case B::PREY_WIDGET:
        return Prey;
    case B::ANALYTICS_WIDGET:
        return AnalyticsSelector;
    case B::BOSSCODEX_TRACKER_WIDGET:
        return BosscodexTracker;
    case B::BESTIARY_TRACKER_WIDGET:
        return BestiaryTracker;
    case B::IMBUEMENT_TRACKER_WIDGET:
        return ImbuementTracker;
    // Dialog buttons end here, so they never count as checked and a click on them goes on to
    // dialogAction.
    default:
        return std::nullopt;
    }
}

// The action of a button that opens a dialog; null for the buttons whose
// dialogs are not there yet.
std::shared_ptr<input::IGameAction> dialogAction(int button)
{
    using input::gameactions::TGameActionSimple;
    switch (button) {
    case B::SKILL_WHEEL_DIALOG:
        return std::make_shared<TGameActionSimple>(input::EGameActionType::RequestOwnSkillWheel);
    case B::QUEST_DIALOG:
        return std::make_shared<TGameActionSimple>(input::EGameActionType::ShowQuestLog);
    case B::PREY_DIALOG:
        return std::make_shared<input::TGameActionOpenPreyDialog>(0);
    case B::DAILY_REWARD_DIALOG:
        return std::make_shared<TGameActionSimple>(input::EGameActionType::OpenRewardWall);
    case B::BOSSSLOTS_DIALOG: {
        input::TCyclopediaPage page;
        page.page = 7;
        return std::make_shared<input::TGameActionOpenCyclopedia>(page);
    }
    case B::LENSHELP:
        return std::make_shared<TGameActionSimple>(input::EGameActionType::ToggleLenshelp);
    case B::HIGHSCORES_DIALOG:
        return std::make_shared<input::TGameActionOpenHighscoresDialog>();
    // The compendium, cyclopedia, bosscodex, forge and social buttons have no case above: they act
    // only through a highlight button, and without one a click on them publishes nothing.
    default:
        return nullptr;
    }
}

} // namespace

TButtonBarController::TButtonBarController(std::shared_ptr<config::TClientOptions> pClientOptions,
    QQuickItem *pDialogPlaceholder, QQmlEngine *pEngine)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pLogoutConfirmation(std::make_unique<TMessageDialogController>(pEngine, pDialogPlaceholder))
    , m_pButtonModel(std::make_unique<TButtonBarModel>())
{
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &config::TClientOptions::buttonBarOptionsChanged, this,
            &TButtonBarController::onButtonOptionsChanged);
    }
    // The signal tells only of later changes, so the model is filled once by hand; without client
    // options it gets an empty list.
    onButtonOptionsChanged();
    connect(m_pLogoutConfirmation.get(), &TMessageDialogController::buttonClicked, this,
        &TButtonBarController::onLogoutRequestConfirmedOrCanceled);
    m_pLogoutConfirmation->setCloseOnButtonClick(true);
}

// Defined in this file because TButtonBarModel is complete only here, and unique_ptr needs the
// complete type to delete it.
TButtonBarController::~TButtonBarController()
{
    // The storage is shared and may outlive the bar. QObject's own destructor would cut this link
    // too, but only after the members are gone.
    disconnect(m_PremiumConnection);
    m_pButtonModel.reset();
    m_pLogoutConfirmation.reset();
}

// The button must not be null. It receives the current session at once, which may be null; later
// sessions reach it through connectToGameSession. A second call for the same id destroys the
// earlier button, so pointers to that one must no longer be used.
void TButtonBarController::setHighlightButton(
    EButtons button, std::unique_ptr<TButtonBarHighlightButton> pHighlightButton)
{
    connect(pHighlightButton.get(), &TButtonBarHighlightButton::publishGameAction, this,
        &TButtonBarController::publishGameAction);
    pHighlightButton->connectToGameSession(m_pGameSession);
    // The forge's light is a property of the bar itself, so its change has to be passed on as the
    // bar's own signal.
    if (button == EXALTATION_FORGE_DIALOG) {
        connect(pHighlightButton.get(), &TButtonBarHighlightButton::changed, this,
            &TButtonBarController::highlightExaltationForgeDialogButtonChanged);
    }
    m_HighlightButtons[button] = std::move(pHighlightButton);
}

bool TButtonBarController::highlightExaltationForgeDialogButton() const
{
    const TButtonBarHighlightButton *pForgeButton = highlightButton(EXALTATION_FORGE_DIALOG);
    return pForgeButton && pForgeButton->highlighted();
}

TButtonBarHighlightButton *TButtonBarController::highlightButton(int button) const
{
    // Looks up without inserting: a null entry in the map would be dereferenced by the loop in
    // connectToGameSession.
    const auto found = m_HighlightButtons.find(button);
    return found != m_HighlightButtons.end() ? found->second.get() : nullptr;
}

QObject *TButtonBarController::socialButtonController() const
{
    return highlightButton(SOCIAL_DIALOG);
}

QObject *TButtonBarController::cyclopediaButtonController() const
{
    return highlightButton(CYCLOPEDIA_DIALOG);
}

QObject *TButtonBarController::bosscodexButtonController() const
{
    return highlightButton(BOSSCODEX_DIALOG);
}

// The store has no EButtons value, so its button lives outside the map and connectToGameSession
// has to serve it separately. The argument must not be null.
void TButtonBarController::setStoreButton(std::unique_ptr<TButtonBarHighlightButton> pStoreButton)
{
    connect(pStoreButton.get(), &TButtonBarHighlightButton::publishGameAction, this,
        &TButtonBarController::publishGameAction);
    pStoreButton->connectToGameSession(m_pGameSession);
    m_pStoreButton = std::move(pStoreButton);
}

QObject *TButtonBarController::newsButtonController() const
{
    return highlightButton(COMPENDIUM_DIALOG);
}

QObject *TButtonBarController::storeButtonController() const
{
    return m_pStoreButton.get();
}

QObject *TButtonBarController::buttonsModel() const
{
    return m_pButtonModel.get();
}

bool TButtonBarController::hasPremiumStatus() const
{
    // Without a storage the player counts as having no premium time, so a click on the party
    // button then leads to the store.
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

bool TButtonBarController::isButtonChecked(int button) const
{
    const std::optional<EWidgetType> widget = toggledWidget(button);
    // The index is the widget's value, not the button's; the two enumerations are numbered
    // independently.
    return widget && m_WidgetVisible[static_cast<std::size_t>(*widget)];
}

QVariantList TButtonBarController::checkedButtons() const
{
    QVariantList checked;
    // Relies on these two being the first and last enumerators, 0 and 23. A button added after
    // HIGHSCORES_DIALOG would be left out unless the bound moves with it. With only the skills and
    // battle widgets open the result is 0, 1.
    for (int button = SKILLS_WIDGET; button <= HIGHSCORES_DIALOG; ++button) {
        if (isButtonChecked(button))
            checked.append(button);
    }
    return checked;
}

void TButtonBarController::onButtonOptionsChanged()
{
    std::vector<int> buttons;
    if (m_pClientOptions) {
        for (const config::EControlButton button : m_pClientOptions->getButtonBarOptions().enabledButtons)
            buttons.push_back(static_cast<int>(button));
    }
    m_pButtonModel->setElements(std::move(buttons));
}

void TButtonBarController::onButtonClicked(int Button)
{
    // Has to come before the widget lookup, which would otherwise toggle the party list for a
    // player without premium time.
    if (Button == PARTY_WIDGET && !hasPremiumStatus()) {
        emit publishGameAction(
            std::make_shared<input::TGameActionOpenStore>(store::TStoreOpenParameters::premiumCategory()));
        return;
    }
    // These know what news waits behind them and open the page that shows it.
    if (TButtonBarHighlightButton *pHighlightButton = highlightButton(Button)) {
        pHighlightButton->onClicked();
        return;
    }
    if (const std::optional<EWidgetType> widget = toggledWidget(Button)) {
        emit publishGameAction(std::make_shared<input::TGameActionToggleWidget>(*widget, NoSidebar));
        return;
    }
    // A null action means that the button has nothing to open, and the click is dropped.
    if (auto pAction = dialogAction(Button))
        emit publishGameAction(std::move(pAction));
}

void TButtonBarController::onDropdownButtonClicked()
{
    m_ControlButtonsVisible = !m_ControlButtonsVisible;
    storeControlButtonsVisible();
    emit controlButtonsVisibleChanged();
}

void TButtonBarController::setControlButtonsVisible(bool visible)
{
    // Ends a possible circle: storing may make the options announce a change, which leads back
    // here through onSidebarPanelsOptionsChanged. This works because the member is set before the
    // value is stored.
    if (visible == m_ControlButtonsVisible)
        return;
    m_ControlButtonsVisible = visible;
    storeControlButtonsVisible();
    emit controlButtonsVisibleChanged();
}

void TButtonBarController::storeControlButtonsVisible()
{
    // With no session options at hand the folding lives only in this object.
    if (!m_pSidebarOptions)
        return;
    // Changes one field in a copy of the whole set, so that the other panel options are written
    // back as they were.
    config::TSidebarPanelsOptions options = m_pSidebarOptions->sidebarPanelsOptions();
    options.controlButtonsVisible = m_ControlButtonsVisible;
    m_pSidebarOptions->setSidebarPanelsOptions(options);
}

void TButtonBarController::onSidebarPanelsOptionsChanged()
{
    if (m_pSidebarOptions)
        setControlButtonsVisible(m_pSidebarOptions->sidebarPanelsOptions().controlButtonsVisible);
}

void TButtonBarController::onOptionsButtonClicked()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenOptionsMenuDialog>(0));
}

void TButtonBarController::onConfigureButtonsClicked()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenOptionsMenuDialog>(2));
}

void TButtonBarController::onLogoutButtonClicked()
{
    // Only asks; the quit action is published by onLogoutRequestConfirmedOrCanceled, and only for
    // the YES button.
    m_pLogoutConfirmation->setupMessageDialog(
        qtTrId("warning"), qtTrId("buttonbar_logout_warning"), makeYesNoButtons());
}

void TButtonBarController::onLogoutRequestConfirmedOrCanceled(
    TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    if (ButtonIdentifier == TMessageDialogButton::EMessageDialogButtonIdentifier::YES)
        emit publishGameAction(std::make_shared<input::TGameActionQuitGame>(true));
}

void TButtonBarController::setWidgetVisible(EWidgetType type, bool visible)
{
    // Kinds without a button (containers, trackers of other kinds) only
    // announce; a value outside the kinds is logged by the widgets manager.
    if (type >= 0 && type < static_cast<EWidgetType>(m_WidgetVisible.size()))
        m_WidgetVisible[static_cast<std::size_t>(type)] = visible;
    // Sent even when nothing was recorded. The array has 24 entries, so type 23 is stored while
    // type 24 leaves it untouched and still makes QML read checkedButtons again.
    emit buttonDownChanged();
}

void TButtonBarController::onWidgetVisible(EWidgetType WidgetType)
{
    setWidgetVisible(WidgetType, true);
}

void TButtonBarController::onWidgetHidden(EWidgetType WidgetType)
{
    setWidgetVisible(WidgetType, false);
}

void TButtonBarController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    const auto actionType = pGameAction->getActionType();
    if (actionType != input::EGameActionType::DailyRewardReady &&
        actionType != input::EGameActionType::DailyRewardNotReady)
        return;
    const bool highlight = actionType == input::EGameActionType::DailyRewardReady;
    // A repeated report is silent: of two DailyRewardReady actions in a row only the first emits
    // the signal.
    if (highlight == m_HighlightRewardWall)
        return;
    m_HighlightRewardWall = highlight;
    emit highlightRewardWallButtonChanged();
}

void TButtonBarController::connectToPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // Does nothing on the first call, when the connection is still empty; later it keeps the
    // previous storage from reporting to the bar.
    disconnect(m_PremiumConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage) {
        m_PremiumConnection = connect(m_pPremiumTimeStorage.get(),
            &game::TPremiumTimeStorage::premiumTimeChanged, this, &TButtonBarController::premiumTimeChanged);
    }
    // Exchanging the storage can itself change the status, so this is announced for a null storage
    // as well.
    emit premiumTimeChanged();
}

void TButtonBarController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // A logout question left open belongs to the previous session; answering it later would act on
    // the new one.
    m_pLogoutConfirmation->closeDialog();
    m_SessionConnections.disconnectAll();
    // Dropped before the early returns below, so that without a new session the folding is not
    // written into the previous character's options.
    m_pSidebarOptions.reset();
    // Has to run before the pointer is moved into the member below, or the buttons would receive
    // null. A null session is passed on too, which tells them that the old one has ended.
    for (const auto &entry : m_HighlightButtons)
        entry.second->connectToGameSession(pGameSession);
    if (m_pStoreButton)
        m_pStoreButton->connectToGameSession(pGameSession);
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    m_pSidebarOptions = sidebarOptionsOf(m_pGameSession.get());
    if (!m_pSidebarOptions)
        return;
    // Kept in the manager so that the next call cuts it; otherwise the options of an earlier
    // character could still fold the bar.
    m_SessionConnections.add(
        connect(m_pSidebarOptions.get(), &config::TSidebarOptions::sidebarPanelsOptionsChanged, this,
            &TButtonBarController::onSidebarPanelsOptionsChanged));
    // The character's file is read after the session came and its loading
    // emits no change of the panel options: the bar takes this character's
    // folding as soon as it is read.
    if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager()) {
        m_SessionConnections.add(connect(pConfiguration.get(),
            &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
            &TButtonBarController::onSidebarPanelsOptionsChanged));
    }
    // Takes the present value at once, since the connections above report only later changes. If
    // it equals the current folding, nothing is stored or emitted.
    setControlButtonsVisible(m_pSidebarOptions->sidebarPanelsOptions().controlButtonsVisible);
}

} // namespace dravo::gamewindow
