/*
 * Runs one action bar: it owns the button controllers, fills them from the current hotkey set and
 * keeps their amounts, names, enabled state and cooldowns in step with the game session. Player
 * edits do not touch the buttons directly. They change a copy of the hotkey options and store it,
 * and the buttons are filled again when the options report a change. Dialogs and object
 * information are optional helpers, and most paths check for them. Signals of a session are
 * collected in one list, so that connecting another session can drop them together.
 */
#include "inputhandling/actionbars/TActionBarController.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/types/EAppearanceCategory.h"
#include "appearances/types/TAppearanceType.h"
#include "config/actionbars/TActionBarOptions.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/clientoptions/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/cooldowns/TCooldownStorage.h"
#include "game/player/TPlayerData.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "input/gameactioncontexts/TLocationActionButtonGameActionContext.h"
#include "input/gameactions/HotkeyGameActionTable.h"
#include "input/gameactions/TutorialGameActions.h"
#include "inputhandling/actionbars/ActionButtonRequirements.h"
#include "inputhandling/actionbars/HotkeyObjectSettings.h"
#include "inputhandling/keyboard/TChatModeManager.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace dravo::input {
namespace {

// The antialiasing mode that scales smoothly.
constexpr int AntialiasingSmooth = 1;
// Spell icons dragged from the spell list carry ids of the spell table only.
constexpr uint LastDroppableSpellId = 271;

// Key bindings name a button by bar and id, not by what it holds. A key therefore stays with its
// place when the content of the button is swapped or cleared.
config::THotkeyActionSetting triggerSettingOf(std::uint8_t actionBarId, TActionButtonID buttonId)
{
    config::THotkeyActionSetting setting;
    setting.action = actionButtonTriggerName(actionBarId, buttonId);
    return setting;
}

} // namespace

TActionBarController::TActionBarController(std::uint8_t actionBarId, bool vertical,
    config::EClientOption lockOption, QQmlEngine *pEngine, QQuickItem *pBarContainer,
    QQuickItem *pGameWindowItem, std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<chat::TChatModeManager> pChatModeManager,
    std::shared_ptr<TEventFilterManager> pEventFilterManager,
    std::shared_ptr<const game::TSpellInfoStorage> pSpellInfoStorage,
    std::shared_ptr<const game::TPassiveAbilityInfoStorage> pPassiveAbilityInfoStorage)
    : m_actionBarId(actionBarId)
    , m_vertical(vertical)
    , m_lockOption(lockOption)
    , m_pGameWindowItem(pGameWindowItem)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pChatModeManager(std::move(pChatModeManager))
    , m_pEventFilterManager(std::move(pEventFilterManager))
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
{
    // Ids run from 1 to ButtonCount and are stored in that order, so button 1 is at index 0.
    // findActionButton relies on this for its direct access.
    m_actionButtons.reserve(ButtonCount);
    m_actionButtonModel.reserve(static_cast<int>(ButtonCount));
    for (TActionButtonID id = 1; id <= ButtonCount; ++id) {
        auto pButton = std::make_shared<TActionButtonController>(
            m_pSpellInfoStorage, m_pPassiveAbilityInfoStorage, m_actionBarId, id);
        connect(pButton.get(), &TActionButtonController::publishGameAction, this,
            &TActionBarController::publishGameAction);
        connect(pButton.get(), &TActionButtonController::requestContextMenu, this,
            &TActionBarController::onRequestContextMenu);
        // The model gets the plain pointer, while the shared pointer in m_actionButtons keeps the
        // button alive. This has to come before the move, which leaves pButton empty.
        m_actionButtonModel.append(pButton.get());
        m_actionButtons.push_back(std::move(pButton));
    }
    // The requests wait for the end of the current turn of the event loop, so
    // that several changes in one turn ask the server once.
    m_objectInfoRequestTimer.setSingleShot(true);
    m_objectInfoRequestTimer.setInterval(0);
    connect(
        &m_objectInfoRequestTimer, &QTimer::timeout, this, &TActionBarController::onRequestGetObjectInfos);
    connect(m_pClientOptions.get(), &config::TClientOptions::actionBarsOptionsChanged, this,
        &TActionBarController::lockedChanged);
    connect(m_pClientOptions.get(), &config::TClientOptions::actionBarsOptionsChanged, this,
        &TActionBarController::onActionBarsOptionsChanged);
    // The hotkey options hold both what the buttons contain and which keys trigger them, so one
    // signal drives two slots: this one refills the contents, the next one the key labels.
    connect(m_pClientOptions.get(), &config::TClientOptions::hotkeyOptionsChanged, this,
        &TActionBarController::onActionBarOptionsChanged);
    connect(m_pClientOptions.get(), &config::TClientOptions::hotkeyOptionsChanged, this,
        &TActionBarController::onHotkeyOptionsChanged);
    // Keys are bound separately for each chat mode, so a change of the mode can change the labels
    // without any change of the options.
    connect(m_pChatModeManager.get(), &chat::TChatModeManager::chatModeChanged, this,
        &TActionBarController::onHotkeyOptionsChanged);
    // Read once by hand, as no signal has come yet, and before the QML item exists, so that the
    // item finds the display options filled.
    onActionBarsOptionsChanged();
    if (pEngine != nullptr)
        createBarItem(pEngine, pBarContainer);
}

// Handles the display options shared by the buttons. The similarly named onActionBarOptionsChanged
// refills the button contents instead.
void TActionBarController::onActionBarsOptionsChanged()
{
    m_buttonsDisplayOptions.readOptions(*m_pClientOptions);
    emit buttonsDisplayOptionsChanged();
}

TActionBarController::~TActionBarController()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_sessionConnections))
        disconnect(connection);
    if (m_pBarItem != nullptr) {
        m_pBarItem->setVisible(false);
        // The item is a child of this object and is deleted only in the QObject destructor, after
        // the members here are gone. Taking the controller away now keeps its bindings from
        // reading them.
        m_pBarItem->setProperty("controller", QVariant::fromValue<QObject *>(nullptr));
    }
}

// Builds the QML item in two steps, so that its parents are set before its creation completes.
// Throws std::runtime_error when the QML has errors or its root is not an item.
void TActionBarController::createBarItem(QQmlEngine *pEngine, QQuickItem *pBarContainer)
{
    QQmlComponent component(pEngine, QUrl(QStringLiteral("qrc:/qml/ActionBar.qml")));
    if (component.isError())
        throw std::runtime_error(component.errorString().toStdString());
    QObject *pObject = component.beginCreate(pEngine->rootContext());
    m_pBarItem = qobject_cast<QQuickItem *>(pObject);
    if (m_pBarItem == nullptr) {
        delete pObject;
        throw std::runtime_error("ActionBar.qml does not make an item");
    }
    // The QObject parent owns the item, while the parent item only places it in the scene. Both
    // are needed.
    m_pBarItem->setParent(this);
    m_pBarItem->setParentItem(pBarContainer);
    component.completeCreate();
    // Set only after completion, so during creation the item has no controller yet.
    m_pBarItem->setProperty("controller", QVariant::fromValue<QObject *>(this));
}

bool TActionBarController::isLocked() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(m_lockOption);
}

// Looks at index id - 1 first and searches the whole list only if the button there has another id.
// Ids such as 0 or one above the button count give null, which callers have to check.
std::shared_ptr<TActionButtonController> TActionBarController::findActionButton(
    TActionButtonID buttonId) const
{
    if (buttonId >= 1 && buttonId <= m_actionButtons.size() &&
        m_actionButtons[buttonId - 1]->getActionButtonID() == buttonId)
        return m_actionButtons[buttonId - 1];
    const auto found = std::find_if(m_actionButtons.begin(), m_actionButtons.end(),
        [buttonId](const auto &pButton) { return pButton->getActionButtonID() == buttonId; });
    return found == m_actionButtons.end() ? nullptr : *found;
}

// Reduces the chat modes to the two for which keys are bound: everything except CHAT_OFF counts as
// on.
config::TChatMode TActionBarController::currentChatMode() const
{
    return m_pChatModeManager->getChatMode() != chat::CHAT_OFF ? config::ChatModeOn : config::ChatModeOff;
}

// Fills all buttons again from the current hotkey set. A missing set, bar or entry reaches
// applySetting as null and empties the button, so removed settings disappear from the bar too.
void TActionBarController::onActionBarOptionsChanged()
{
    const config::THotkeySet *pSet = m_pClientOptions->getHotkeyOptions().currentHotkeySet();
    // applySetting collects the objects without a name anew in this pass, so objects that have
    // left the bar are no longer asked for.
    m_pendingObjectInfoRequests.clear();
    const config::TActionBarButtonMappings *pBar = nullptr;
    if (pSet != nullptr) {
        const auto bar = pSet->actionBarMappings.find(m_actionBarId);
        if (bar != pSet->actionBarMappings.end())
            pBar = &bar->second;
    }
    for (const auto &pButton : m_actionButtons) {
        const config::THotkeyActionSetting *pSetting = nullptr;
        if (pBar != nullptr) {
            const auto entry = pBar->find(pButton->getActionButtonID());
            if (entry != pBar->end())
                pSetting = &entry->second;
        }
        applySetting(*pButton, pSetting);
    }
    // These run after the filling because they read what the buttons now hold. The inventory comes
    // last: it may switch a button to its other form and then repeats the first two itself.
    onObjectInfosChanged();
    onEnableConditionsChanged();
    onInventoryChanged();
    if (!m_pendingObjectInfoRequests.empty())
        m_objectInfoRequestTimer.start();
}

// Shows one setting on a button. The first filled field wins, in the order chat text, object,
// action, passive ability, so whoever assigns a later kind has to clear the earlier ones.
void TActionBarController::applySetting(
    TActionButtonController &button, const config::THotkeyActionSetting *pSetting)
{
    if (pSetting == nullptr || pSetting->isEmpty()) {
        button.clear();
        return;
    }
    if (!pSetting->chatText.isEmpty()) {
        // Without spell information the id stays 0 and the text is shown as plain text.
        const auto [spellId, parameters] = m_pSpellInfoStorage != nullptr
            ? m_pSpellInfoStorage->parseSpellText(pSetting->chatText)
            : std::pair<std::uint16_t, QString>(0, QString());
        // A text counts as a spell only when it is sent automatically. The same words without that
        // flag stay a text button, as the player still has to send them.
        if (spellId != 0 && pSetting->sendAutomatically)
            button.setSpell(spellId, parameters);
        else
            button.setText(pSetting->chatText, pSetting->sendAutomatically);
        return;
    }
    if (pSetting->useObject != 0 && m_pGameSession) {
        const appearances::TAppearanceType *pType =
            findObjectAppearanceType(m_pGameSession.get(), pSetting->useObject);
        const appearances::TObjectAppearanceInstanceTypeID objectType = objectTypeOf(*pSetting, pType);
        button.setObject(objectType, pSetting->useType, pSetting->equipSmartMode);
        button.setObjectIsMultiUse(pType != nullptr && pType->m_IsMultiUse);
        if (m_pObjectInformation) {
            // The amount is set here as well because onEnableConditionsChanged returns early while
            // the session has no player data.
            button.setObjectCount(ownedObjectAmount(*m_pObjectInformation, objectType, pType));
            // An empty name means the server has not told it yet, so the type is queued for the
            // delayed request.
            if (m_pObjectInformation->getObjectName(objectType).isEmpty())
                m_pendingObjectInfoRequests.insert(objectType);
        }
        return;
    }
    if (!pSetting->action.isEmpty()) {
        button.setText(pSetting->action, false);
        return;
    }
    if (pSetting->passiveAbility != 0 && m_pPassiveAbilityInfoStorage != nullptr) {
        const auto pInfo = m_pPassiveAbilityInfoStorage->findPassiveAbilityInfo(pSetting->passiveAbility);
        if (pInfo)
            button.setPassiveAbility(pSetting->passiveAbility,
                pInfo->usesCounter ? TActionButtonController::COUNTER_COOLDOWN
                                   : TActionButtonController::ANCHORED_COOLDOWN);
    }
    // An object without a session or an unknown ability keeps what is shown.
}

// Looks up the keys of each button by its trigger name in the current chat mode. Runs for changed
// options and for a changed chat mode.
void TActionBarController::onHotkeyOptionsChanged()
{
    const config::THotkeyOptions &options = m_pClientOptions->getHotkeyOptions();
    const config::TChatMode chatMode = currentChatMode();
    for (const auto &pButton : m_actionButtons)
        pButton->setHotkeys(options.getKeySequencesForAction(
            chatMode, triggerSettingOf(m_actionBarId, pButton->getActionButtonID())));
}

// Needs a session with player data; onEnableConditionsChanged checks both before it calls this. A
// spell must be known as well as castable, and a passive ability must suit the vocation.
bool TActionBarController::isUsable(const TActionButtonController &button) const
{
    const std::shared_ptr<game::TPlayerData> pPlayerData = m_pGameSession->getPlayerData();
    switch (button.getType()) {
    case TActionButtonController::SPELL: {
        const auto pInfo = m_pSpellInfoStorage->findSpellInfo(button.getSpellID());
        if (!pInfo)
            return false;
        return pPlayerData->getKnownSpells().count(button.getSpellID()) != 0 &&
            meetsCastRequirements(*pInfo, *pPlayerData);
    }
    case TActionButtonController::PASSIVEABILITY: {
        const std::shared_ptr<game::TCooldownStorage> pCooldowns = m_pGameSession->getCooldownStorage();
        const auto pInfo = m_pPassiveAbilityInfoStorage->findPassiveAbilityInfo(button.getPassiveAbility());
        if (!pCooldowns || !pInfo || pInfo->allowedVocations.count(pPlayerData->getVocation()) == 0)
            return false;
        // An ability of the right vocation still counts as unusable while its counter has a
        // maximum of 0 or its cooldown a total time of 0. The current progress does not matter
        // here.
        return pInfo->usesCounter
            ? pCooldowns->getPassiveAbilityCounter(button.getPassiveAbility()).maximumValue != 0
            : pCooldowns->getPassiveAbilityCooldown(button.getPassiveAbility()).totalTime != 0;
    }
    case TActionButtonController::OBJECT:
        return canUseObject(button.getObjectID(), button.getObjectCount(), *pPlayerData);
    // Text and empty buttons have no requirements, so they keep the state they have.
    default:
        return button.isEnabled();
    }
}

// Updates the amounts and the enabled state together. Runs when the player data or the object
// information changes, and after the buttons were filled again.
void TActionBarController::onEnableConditionsChanged()
{
    if (!m_pGameSession || !m_pGameSession->getPlayerData())
        return;
    for (const auto &pButton : m_actionButtons) {
        // The amount has to be set before isUsable, which reads it back from the button: an object
        // whose amount has just dropped to 0 is then disabled in the same pass.
        if (m_pObjectInformation && pButton->getType() == TActionButtonController::OBJECT)
            pButton->setObjectCount(ownedObjectAmount(*m_pObjectInformation, pButton->getObjectType(),
                findObjectAppearanceType(m_pGameSession.get(), pButton->getObjectType().m_TypeID)));
        pButton->setEnabled(isUsable(*pButton));
    }
}

// Moves the bar to another session, or to none when the pointer is null. Everything tied to the
// old session goes first, then the new signals are connected, and at last the buttons are filled.
// The filling needs the new session in place to resolve objects.
void TActionBarController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    closeAllDialogs();
    // Without this, signals of the old session would still reach the slots, which by then read the
    // new one.
    for (const QMetaObject::Connection &connection : std::as_const(m_sessionConnections))
        disconnect(connection);
    m_sessionConnections.clear();
    m_pGameSession = std::move(pGameSession);
    m_pActionBarOptions.reset();
    // Requests for object names wait until the new session reports its login.
    m_loggedIn = false;
    // applySetting leaves a button as it is when it holds an object and there is no session, so
    // objects of the old session would stay visible without this.
    for (const auto &pButton : m_actionButtons)
        pButton->clear();
    if (m_pGameSession && m_pGameSession->getPlayerData())
        m_sessionConnections.append(connect(m_pGameSession->getPlayerData().get(),
            &game::TPlayerData::playerDataChanged, this, &TActionBarController::onEnableConditionsChanged));
    if (m_pGameSession)
        connectCharacterOptions(m_pGameSession->getCharacterConfigurationManager());
    if (m_pGameSession && m_pObjectInformation) {
        // Both slots hang on the same signal and run in the order they were connected: names
        // first, then amounts and enabled state.
        m_sessionConnections.append(
            connect(m_pObjectInformation.get(), &IActionBarObjectInformation::objectInfosChanged, this,
                &TActionBarController::onObjectInfosChanged));
        m_sessionConnections.append(
            connect(m_pObjectInformation.get(), &IActionBarObjectInformation::objectInfosChanged, this,
                &TActionBarController::onEnableConditionsChanged));
        m_sessionConnections.append(connect(m_pObjectInformation.get(),
            &IActionBarObjectInformation::inventoryChanged, this, &TActionBarController::onInventoryChanged));
    }
    if (m_pGameSession)
        m_sessionConnections.append(connect(m_pGameSession.get(), &game::IGameSession::gameLoginSuccessful,
            this, &TActionBarController::onGameLoginSuccessful));
    if (m_pDialogs)
        m_pDialogs->connectToGameSession(m_pGameSession);
    onActionBarOptionsChanged();
    // Set even without a change signal, so that the next update takes the first visible button
    // from the options of the new session.
    m_characterOptionsPending = true;
    onHotkeyOptionsChanged();
}

// Copies the names to the object buttons. A name the server has not told yet is empty and is
// filled in when objectInfosChanged comes.
void TActionBarController::onObjectInfosChanged()
{
    if (!m_pObjectInformation)
        return;
    for (const auto &pButton : m_actionButtons)
        if (pButton->getType() == TActionButtonController::OBJECT)
            pButton->setObjectName(m_pObjectInformation->getObjectName(pButton->getObjectType()));
}

// Marks the equip buttons whose object is worn. In smart mode a button follows its object between
// two forms: if it shows form A while the character wears the counterpart B, it switches to B and
// is marked as equipped.
void TActionBarController::onInventoryChanged()
{
    if (!m_pGameSession || !m_pObjectInformation)
        return;
    bool formChanged = false;
    for (const auto &pButton : m_actionButtons) {
        // Buttons that use their object in another way are left alone, even if the character wears
        // it.
        if (pButton->getType() != TActionButtonController::OBJECT ||
            pButton->getUseType() != config::EHotkeyUseObjectType::Equip)
            continue;
        const appearances::TObjectAppearanceInstanceTypeID shown = pButton->getObjectType();
        bool equipped = m_pObjectInformation->isEquipped(shown);
        // The type is looked up only when the shown form is not worn and smart mode is on. A null
        // type then skips the search for the counterpart.
        const appearances::TAppearanceType *pType = !equipped && pButton->getUseEquipSmartMode()
            ? findObjectAppearanceType(m_pGameSession.get(), shown.m_TypeID)
            : nullptr;
        // While neither form is worn the button keeps the form it shows.
        if (pType != nullptr && pType->m_ExpireCounterpartID) {
            appearances::TObjectAppearanceInstanceTypeID partner = shown;
            partner.m_TypeID = *pType->m_ExpireCounterpartID;
            equipped = m_pObjectInformation->isEquipped(partner);
            if (equipped) {
                // Changes only the button. The stored setting keeps its form, which is why the
                // switch is repeated whenever the buttons are filled from the options.
                pButton->setObject(partner, config::EHotkeyUseObjectType::Equip, true);
                formChanged = true;
            }
        }
        pButton->setObjectIsEquiped(equipped);
    }
    // The other form has its own name and amount.
    if (formChanged) {
        // Done once after the loop, however many buttons have switched.
        onObjectInfosChanged();
        onEnableConditionsChanged();
    }
}

// Runs when the timer fires. Before the login nothing is sent and the collected types stay in the
// set, so the login can start the timer again without collecting them anew.
void TActionBarController::onRequestGetObjectInfos()
{
    if (m_pGameSession && m_pObjectInformation && m_loggedIn && !m_pendingObjectInfoRequests.empty())
        m_pObjectInformation->requestObjectInformation(m_pendingObjectInfoRequests);
}

void TActionBarController::onGameLoginSuccessful()
{
    m_loggedIn = true;
    // Asks for the objects that were collected before the login.
    m_objectInfoRequestTimer.start();
}

// Takes the options of the character and follows both ways they can change: loaded for a
// character, or changed by the player. Without a configuration m_pActionBarOptions stays empty, as
// connectToGameSession has reset it.
void TActionBarController::connectCharacterOptions(
    const std::shared_ptr<config::TCharacterConfigurationManager> &pConfiguration)
{
    if (!pConfiguration)
        return;
    m_pActionBarOptions = pConfiguration->getActionBarOptions();
    m_sessionConnections.append(connect(pConfiguration.get(),
        &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
        &TActionBarController::onActionBarCharacterOptionsChanged));
    if (m_pActionBarOptions)
        m_sessionConnections.append(
            connect(m_pActionBarOptions.get(), &config::TActionBarOptions::configurationChangedFromUserInput,
                this, &TActionBarController::onActionBarCharacterOptionsChanged));
}

// The way in for a scrolled bar: it stores the new position for the character and reports it. An
// unchanged value returns early, so neither a write nor a signal follows.
void TActionBarController::setFirstVisibleButtonId(int firstVisibleButtonId)
{
    if (m_firstVisibleButtonId == firstVisibleButtonId)
        return;
    m_firstVisibleButtonId = firstVisibleButtonId;
    if (m_pActionBarOptions && m_firstVisibleButtonIdCanBeSaved)
        m_pActionBarOptions->setFirstVisibleButton(m_actionBarId, m_firstVisibleButtonId);
    emit firstVisibleButtonIdChanged();
}

// Only notes the change. updateWithTimestamp applies it later, so several changes between two
// updates are taken over once.
void TActionBarController::onActionBarCharacterOptionsChanged()
{
    m_characterOptionsPending = true;
}

// Takes over the stored first button, or 0 when the session has no options for the character.
void TActionBarController::onActionBarCharacterOptionsChangedAsync()
{
    m_characterOptionsPending = false;
    const int stored = m_pActionBarOptions ? m_pActionBarOptions->getFirstVisibleButton(m_actionBarId) : 0;
    if (stored == m_firstVisibleButtonId)
        return;
    // Written directly and not through setFirstVisibleButtonId, which could save the value just
    // read back into the options.
    m_firstVisibleButtonId = stored;
    emit firstVisibleButtonIdChanged();
}

// Takes ownership of the dialogs and replaces earlier ones. The new ones get the current session
// at once, even a null one, because they missed the call in connectToGameSession.
void TActionBarController::setDialogs(std::unique_ptr<IActionBarDialogs> pDialogs)
{
    m_pDialogs = std::move(pDialogs);
    if (m_pDialogs)
        m_pDialogs->connectToGameSession(m_pGameSession);
}

void TActionBarController::closeAllDialogs()
{
    if (m_pDialogs)
        m_pDialogs->closeAllDialogs();
}

// Moves the cooldowns of all buttons to the given time and then applies noted character options.
// Both need a session with a cooldown storage; until there is one, the options stay pending.
void TActionBarController::updateWithTimestamp(::shared::TMilliseconds now)
{
    if (!m_pGameSession)
        return;
    const std::shared_ptr<game::TCooldownStorage> pCooldowns = m_pGameSession->getCooldownStorage();
    if (!pCooldowns)
        return;
    for (const auto &pButton : m_actionButtons)
        pButton->updateCooldown(*pCooldowns, now);
    if (m_characterOptionsPending)
        onActionBarCharacterOptionsChangedAsync();
}

// The common path of all edits to the button contents. The change is made in a copy of the options
// and stored in one call, so no listener sees a half-finished edit.
template<typename TEdit>
void TActionBarController::editActionBarMappings(TEdit edit)
{
    config::THotkeyOptions options = m_pClientOptions->getHotkeyOptions();
    options.setCurrentHotkeySet(options.getCurrentHotkeySetName());
    edit(options.getHotkeySets()[options.getCurrentHotkeySetName()].actionBarMappings);
    m_pClientOptions->setHotkeyOptions(options);
}

// Removes only the content of the button. Its key binding is kept elsewhere in the options and
// stays.
void TActionBarController::onClearAction(TActionButtonID ButtonId)
{
    editActionBarMappings([this, ButtonId](config::TActionBarMappings &mappings) {
        const auto bar = mappings.find(m_actionBarId);
        if (bar != mappings.end())
            bar->second.erase(ButtonId);
    });
}

// Exchanges the contents of two buttons, which may sit on different bars. The brackets create
// missing entries as empty settings, so dropping onto an empty button works as a move.
void TActionBarController::onSwapActions(
    uint SourceActionBarId, uint SourceButtonId, uint DestinationActionBarId, uint DestinationButtonId)
{
    // A button dropped onto itself changes nothing, so the options are not stored again.
    if (SourceActionBarId == DestinationActionBarId && SourceButtonId == DestinationButtonId)
        return;
    editActionBarMappings([=](config::TActionBarMappings &mappings) {
        auto &source = mappings[static_cast<std::uint8_t>(SourceActionBarId)];
        auto &destination = mappings[static_cast<std::uint8_t>(DestinationActionBarId)];
        std::swap(source[SourceButtonId], destination[DestinationButtonId]);
        // After a move one side holds an empty setting. It is erased, so the mappings do not fill
        // with entries created only for the swap.
        if (source[SourceButtonId].isEmpty())
            source.erase(SourceButtonId);
        if (destination[DestinationButtonId].isEmpty())
            destination.erase(DestinationButtonId);
    });
}

// Stores a spell as its chat text, not as an id. applySetting later parses the text to find the
// spell and its parameters again.
void TActionBarController::onRequestAssignSpell(
    TActionButtonID ButtonId, std::uint16_t Spell, QString Parameters)
{
    const QString text = m_pSpellInfoStorage->composeSpellText(Spell, Parameters);
    editActionBarMappings([&](config::TActionBarMappings &mappings) {
        config::THotkeyActionSetting &setting = mappings[m_actionBarId][ButtonId];
        setting.chatText = text;
        // An empty text leaves a stored object in place; any other text replaces it.
        if (!text.isEmpty()) {
            setting.useObject = 0;
            setting.hasLiquidType = false;
            setting.liquidType = 0;
        }
        // Needed for the button to show a spell: without the flag applySetting would treat the
        // same text as plain text.
        setting.sendAutomatically = true;
    });
}

// Stores a text with the player's choice about sending. If it reads as a spell and is sent
// automatically, the button becomes a spell button when it is filled again.
void TActionBarController::onRequestAssignText(TActionButtonID ButtonId, QString Text, bool SendAutomatically)
{
    editActionBarMappings([&](config::TActionBarMappings &mappings) {
        config::THotkeyActionSetting &setting = mappings[m_actionBarId][ButtonId];
        setting.chatText = Text;
        if (!Text.isEmpty()) {
            setting.useObject = 0;
            setting.hasLiquidType = false;
            setting.liquidType = 0;
        }
        setting.sendAutomatically = SendAutomatically;
    });
}

void TActionBarController::onRequestAssignPassiveAbility(
    TActionButtonID ButtonId, std::uint8_t PassiveAbility)
{
    editActionBarMappings([&](config::TActionBarMappings &mappings) {
        config::THotkeyActionSetting &setting = mappings[m_actionBarId][ButtonId];
        setting.passiveAbility = PassiveAbility;
        // Chat text and object have to go because applySetting looks at both before the passive
        // ability and would show them instead. Ability 0 clears nothing.
        if (PassiveAbility != 0) {
            setting.chatText.clear();
            setting.useObject = 0;
            setting.hasLiquidType = false;
            setting.liquidType = 0;
        }
    });
}

void TActionBarController::onRequestAssignObject(TActionButtonID ButtonId,
    appearances::TObjectAppearanceInstanceTypeID ObjectAppearanceInstanceTypeID,
    config::EHotkeyUseObjectType UseObjectType, bool UseEquipSmartMode)
{
    editActionBarMappings([&](config::TActionBarMappings &mappings) {
        assignObjectToSetting(mappings[m_actionBarId][ButtonId], ObjectAppearanceInstanceTypeID,
            UseObjectType, UseEquipSmartMode);
    });
}

// Passes every action to the dialogs first and then handles the tutorial markers of this bar.
// Other actions end at the failed cast.
void TActionBarController::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // The object dialog picks up the target selection it started.
    if (m_pDialogs)
        m_pDialogs->handleGameAction(pGameAction);
    if (pGameAction->getActionType() == TGameActionRemoveAllTutorialMarkers::ActionType) {
        // Marker 0 means that the button has none.
        for (const auto &pButton : m_actionButtons)
            pButton->setTutorialMarkerID(0);
        return;
    }
    const auto pMarker = std::dynamic_pointer_cast<TGameActionAddGUITutorialMarker>(pGameAction);
    if (!pMarker)
        return;
    const auto pLocation =
        std::dynamic_pointer_cast<TLocationActionButtonGameActionContext>(pMarker->getLocation());
    // Each bar looks at the marker's location itself and drops markers meant for another bar.
    if (!pLocation || pLocation->getActionBarID() != m_actionBarId)
        return;
    if (auto pButton = findActionButton(static_cast<TActionButtonID>(pLocation->getActionButtonIndex())))
        pButton->setTutorialMarkerID(static_cast<int>(pMarker->getMarkerID()));
}

// A button that already holds a spell opens the dialog with it for editing; any other opens the
// dialog without content. The text and passive ability versions below follow the same pattern.
void TActionBarController::onOpenAssignSpellActionDialog(TActionButtonID ButtonId)
{
    if (!m_pDialogs)
        return;
    const auto pButton = findActionButton(ButtonId);
    if (pButton && pButton->getType() == TActionButtonController::SPELL)
        m_pDialogs->showSpellDialog(ButtonId, pButton->getSpellID(), pButton->getRawText());
    else
        m_pDialogs->showSpellDialogForActionButton(ButtonId);
}

void TActionBarController::onOpenAssignTextActionDialog(TActionButtonID ButtonId)
{
    if (!m_pDialogs)
        return;
    const auto pButton = findActionButton(ButtonId);
    if (pButton && pButton->getType() == TActionButtonController::TEXT)
        m_pDialogs->showTextDialog(ButtonId, pButton->getRawText(), pButton->getSendAutomatically());
    else
        m_pDialogs->showTextDialogForActionButton(ButtonId);
}

void TActionBarController::onOpenAssignPassiveAbilityActionDialog(TActionButtonID ButtonId)
{
    if (!m_pDialogs)
        return;
    const auto pButton = findActionButton(ButtonId);
    if (pButton && pButton->getType() == TActionButtonController::PASSIVEABILITY)
        m_pDialogs->showPassiveAbilityDialog(ButtonId, pButton->getPassiveAbility());
    else
        m_pDialogs->showPassiveAbilityDialogForActionButton(ButtonId);
}

void TActionBarController::onOpenAssignObjectActionDialog(TActionButtonID ButtonId)
{
    if (!m_pDialogs)
        return;
    // Set before the branch, so that it holds for the object dialog and for the target selection
    // alike.
    m_pDialogs->setSmoothFiltering(
        m_pClientOptions->getIntOption(config::EClientOption::antialiasingMode) == AntialiasingSmooth);
    const auto pButton = findActionButton(ButtonId);
    if (!pButton || pButton->getType() != TActionButtonController::OBJECT) {
        // Without an object there is nothing to show yet, so the player picks one first. The
        // dialogs receive the result through handleGameAction.
        m_pDialogs->startObjectTargetSelection(ButtonId);
        return;
    }
    m_pDialogs->showObjectDialog(
        ButtonId, pButton->getObjectType(), pButton->getUseType(), pButton->getUseEquipSmartMode());
}

// Assigns a dropped spell at once when it takes no parameters. A spell without information is
// assigned as well, since there are no hints to ask for.
void TActionBarController::onSpellIconDropped(uint ButtonId, uint SpellEnumId)
{
    // Checked before the id is narrowed to 16 bits: 65541 would otherwise turn into spell 5.
    if (SpellEnumId > LastDroppableSpellId || m_pSpellInfoStorage == nullptr)
        return;
    const auto spell = static_cast<std::uint16_t>(SpellEnumId);
    const auto pInfo = m_pSpellInfoStorage->findSpellInfo(spell);
    // A spell that takes parameters asks for them first.
    if (pInfo && !pInfo->parameterHints.isEmpty()) {
        if (m_pDialogs)
            m_pDialogs->showSpellDialog(ButtonId, spell, QString());
        return;
    }
    onRequestAssignSpell(ButtonId, spell, QString());
}

void TActionBarController::onDropped(uint ButtonId)
{
    if (m_pGameSession && m_pDialogs)
        m_pDialogs->assignDroppedObject(ButtonId);
}

// Starts recording a key for the button. The dialog gets the key bound now and the keys already
// taken in this set and chat mode, with the modifiers used for rotating taken into account.
void TActionBarController::onAssignHotkey(TActionButtonID ButtonId)
{
    if (!m_pDialogs)
        return;
    const config::TChatMode chatMode = currentChatMode();
    const config::THotkeyOptions &options = m_pClientOptions->getHotkeyOptions();
    const config::THotkeyActionSetting trigger = triggerSettingOf(m_actionBarId, ButtonId);
    const std::vector<QKeySequence> bound = options.getKeySequencesForAction(chatMode, trigger);
    // If several keys are bound to the button, only the first one is offered for replacement.
    const QKeySequence current = bound.empty() ? QKeySequence() : bound.front();
    std::set<QKeySequence> occupied = options.getUsedKeySequences(options.getCurrentHotkeySetName(), chatMode,
        m_pClientOptions->getBoolOption(config::EClientOption::rotateWithCtrl),
        m_pClientOptions->getBoolOption(config::EClientOption::rotateWithShift),
        m_pClientOptions->getBoolOption(config::EClientOption::rotateWithAlt));
    // The button's own key does not count as occupied, so it can be recorded again.
    occupied.erase(current);
    // The recorded key comes back without a button id, so
    // onAssignSelectedKeySequenceToActionButton reads the button from here.
    m_buttonIdToRecord = ButtonId;
    // Action buttons may take any key combination, never only single keys.
    m_pDialogs->showRecordKeyboardShortcutDialog(
        chatMode == config::ChatModeOn, false, current, trigger.getDisplayText(), occupied);
}

// Binds the recorded key to the button kept by onAssignHotkey. An empty sequence only removes the
// old key and leaves the button without a new one.
void TActionBarController::onAssignSelectedKeySequenceToActionButton(QKeySequence NewKeySequence)
{
    config::THotkeyOptions options = m_pClientOptions->getHotkeyOptions();
    const config::TChatMode chatMode = currentChatMode();
    const QString setName = options.getCurrentHotkeySetName();
    const QKeySequence previous = m_pDialogs ? m_pDialogs->previousRecordedKeySequence() : QKeySequence();
    // The key leaves whatever it was bound to; the button leaves its old key.
    if (!previous.isEmpty())
        options.removeHotkey(setName, chatMode, previous);
    // The old key is already removed at this point, so recording the same key again simply binds
    // it anew.
    if (!NewKeySequence.isEmpty()) {
        options.removeHotkey(setName, chatMode, NewKeySequence);
        options.setHotkey(
            setName, chatMode, NewKeySequence, triggerSettingOf(m_actionBarId, m_buttonIdToRecord));
    }
    m_pClientOptions->setHotkeyOptions(options);
}

// Builds the menu for one button. Each assign entry reads as edit when the button already holds
// that kind, and the entry for clearing appears only when there is something to clear.
void TActionBarController::onRequestContextMenu(TActionButtonID ButtonId)
{
    const auto pButton = findActionButton(ButtonId);
    if (!m_pDialogs || !pButton)
        return;
    const auto kind = pButton->getType();
    const auto entryText = [](bool edit, const char *what) {
        return qtTrId(edit ? "actionbar_contextmenu_edit" : "actionbar_contextmenu_assign").arg(qtTrId(what));
    };
    // A sequence without a readable text counts as no hotkey, so the entry then offers to assign
    // one.
    const bool hasHotkey = !pButton->getHotkeys().empty() &&
        !pButton->getHotkeys().front().toString(QKeySequence::NativeText).isEmpty();
    // The entries keep the id and not the button, so each choice looks the button up again and
    // sees its state at that moment. They also hold this bar, which has to outlive the menu.
    std::vector<TActionBarMenuEntry> entries {
        { entryText(kind == TActionButtonController::SPELL, "actionbar_contextmenu_spell"),
            [this, ButtonId] { onOpenAssignSpellActionDialog(ButtonId); } },
        { entryText(kind == TActionButtonController::OBJECT, "actionbar_contextmenu_object"),
            [this, ButtonId] { onOpenAssignObjectActionDialog(ButtonId); } },
        { entryText(kind == TActionButtonController::TEXT, "actionbar_contextmenu_text"),
            [this, ButtonId] { onOpenAssignTextActionDialog(ButtonId); } },
        { entryText(kind == TActionButtonController::PASSIVEABILITY, "actionbar_contextmenu_passiveability"),
            [this, ButtonId] { onOpenAssignPassiveAbilityActionDialog(ButtonId); } },
        { entryText(hasHotkey, "actionbar_contextmenu_hotkey"),
            [this, ButtonId] { onAssignHotkey(ButtonId); } },
    };
    if (kind != TActionButtonController::EMPTY)
        entries.push_back({ qtTrId("actionbar_contextmenu_clear_action"),
            [this, ButtonId] { onClearAction(ButtonId); }, true });
    m_pDialogs->showContextMenu(entries);
}

} // namespace dravo::input
