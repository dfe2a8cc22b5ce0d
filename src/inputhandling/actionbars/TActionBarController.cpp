#include "inputhandling/actionbars/TActionBarController.h"

#include "config/clientoptions/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/cooldowns/TCooldownStorage.h"
#include "game/player/TPlayerData.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "input/gameactioncontexts/TLocationActionButtonGameActionContext.h"
#include "input/gameactions/HotkeyGameActionTable.h"
#include "input/gameactions/TutorialGameActions.h"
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

constexpr std::int32_t MagicLevelSkill = 4;
constexpr std::int32_t PowerlessPlayerState = 28;

config::THotkeyActionSetting triggerSettingOf(std::uint8_t actionBarId, TActionButtonID buttonId)
{
    config::THotkeyActionSetting setting;
    setting.action = actionButtonTriggerName(actionBarId, buttonId);
    return setting;
}

bool hasPlayerState(const game::TPlayerData &playerData, std::int32_t state)
{
    const std::vector<std::int32_t> states = playerData.getPlayerStates();
    return std::find(states.begin(), states.end(), state) != states.end();
}

} // namespace

TActionBarController::TActionBarController(std::uint8_t actionBarId, bool vertical,
    config::EClientOption lockOption, QQmlEngine *pEngine, QQuickItem *pBarContainer,
    QQuickItem *pGameWindowItem, std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<chat::TChatModeManager> pChatModeManager,
    std::shared_ptr<TEventFilterManager> pEventFilterManager, game::TSpellInfoStorage *pSpellInfoStorage,
    game::TPassiveAbilityInfoStorage *pPassiveAbilityInfoStorage)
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
    m_actionButtons.reserve(ButtonCount);
    m_actionButtonModel.reserve(static_cast<int>(ButtonCount));
    for (TActionButtonID id = 1; id <= ButtonCount; ++id) {
        auto pButton = std::make_shared<TActionButtonController>(
            m_pSpellInfoStorage, m_pPassiveAbilityInfoStorage, m_actionBarId, id);
        connect(pButton.get(), &TActionButtonController::publishGameAction, this,
            &TActionBarController::publishGameAction);
        m_actionButtonModel.append(pButton.get());
        m_actionButtons.push_back(std::move(pButton));
    }
    connect(m_pClientOptions.get(), &config::TClientOptions::actionBarsOptionsChanged, this,
        &TActionBarController::lockedChanged);
    connect(m_pClientOptions.get(), &config::TClientOptions::hotkeyOptionsChanged, this,
        &TActionBarController::onActionBarOptionsChanged);
    connect(m_pClientOptions.get(), &config::TClientOptions::hotkeyOptionsChanged, this,
        &TActionBarController::onHotkeyOptionsChanged);
    connect(m_pChatModeManager.get(), &chat::TChatModeManager::chatModeChanged, this,
        &TActionBarController::onHotkeyOptionsChanged);
    if (pEngine != nullptr)
        createBarItem(pEngine, pBarContainer);
}

TActionBarController::~TActionBarController()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_sessionConnections))
        disconnect(connection);
    if (m_pBarItem != nullptr) {
        m_pBarItem->setVisible(false);
        m_pBarItem->setProperty("controller", QVariant::fromValue<QObject *>(nullptr));
    }
}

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
    m_pBarItem->setParent(this);
    m_pBarItem->setParentItem(pBarContainer);
    component.completeCreate();
    m_pBarItem->setProperty("controller", QVariant::fromValue<QObject *>(this));
}

bool TActionBarController::isLocked() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(m_lockOption);
}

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

config::TChatMode TActionBarController::currentChatMode() const
{
    return m_pChatModeManager->getChatMode() != chat::CHAT_OFF ? config::ChatModeOn : config::ChatModeOff;
}

void TActionBarController::onActionBarOptionsChanged()
{
    const config::THotkeyOptions &options = m_pClientOptions->getHotkeyOptions();
    const auto set = options.getHotkeySets().find(options.getCurrentHotkeySetName());
    const config::TActionBarButtonMappings *pBar = nullptr;
    if (set != options.getHotkeySets().end()) {
        const auto bar = set->second.actionBarMappings.find(m_actionBarId);
        if (bar != set->second.actionBarMappings.end())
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
    onEnableConditionsChanged();
}

void TActionBarController::applySetting(
    TActionButtonController &button, const config::THotkeyActionSetting *pSetting)
{
    if (pSetting == nullptr || pSetting->isEmpty()) {
        button.clear();
        return;
    }
    if (!pSetting->chatText.isEmpty()) {
        const auto [spellId, parameters] = m_pSpellInfoStorage != nullptr
            ? m_pSpellInfoStorage->parseSpellText(pSetting->chatText)
            : std::pair<std::uint16_t, QString>(0, QString());
        if (spellId != 0 && pSetting->sendAutomatically)
            button.setSpell(spellId, parameters);
        else
            button.setText(pSetting->chatText, pSetting->sendAutomatically);
        return;
    }
    if (pSetting->useObject != 0 && m_pGameSession) {
        button.setObject(pSetting->useObject, pSetting->useType, pSetting->equipSmartMode);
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

void TActionBarController::onHotkeyOptionsChanged()
{
    const config::THotkeyOptions &options = m_pClientOptions->getHotkeyOptions();
    const config::TChatMode chatMode = currentChatMode();
    for (const auto &pButton : m_actionButtons)
        pButton->setHotkeys(options.getKeySequencesForAction(
            chatMode, triggerSettingOf(m_actionBarId, pButton->getActionButtonID())));
}

bool TActionBarController::isUsable(const TActionButtonController &button) const
{
    const std::shared_ptr<game::TPlayerData> pPlayerData = m_pGameSession->getPlayerData();
    switch (button.getType()) {
    case TActionButtonController::SPELL: {
        const auto pInfo = m_pSpellInfoStorage->findSpellInfo(button.getSpellID());
        if (!pInfo)
            return false;
        return pPlayerData->getCurrentMana() >= static_cast<std::int64_t>(pInfo->manaCost) &&
            pPlayerData->getKnownSpells().count(button.getSpellID()) != 0 &&
            pPlayerData->getLevel() >= pInfo->minimumCasterLevel &&
            pInfo->allowedVocations.count(pPlayerData->getVocation()) != 0 &&
            !(pInfo->blockedWhenPowerless && hasPlayerState(*pPlayerData, PowerlessPlayerState));
    }
    case TActionButtonController::PASSIVEABILITY: {
        const std::shared_ptr<game::TCooldownStorage> pCooldowns = m_pGameSession->getCooldownStorage();
        const auto pInfo = m_pPassiveAbilityInfoStorage->findPassiveAbilityInfo(button.getPassiveAbility());
        if (!pCooldowns || !pInfo || pInfo->allowedVocations.count(pPlayerData->getVocation()) == 0)
            return false;
        return pInfo->usesCounter
            ? pCooldowns->getPassiveAbilityCounter(button.getPassiveAbility()).maximumValue != 0
            : pCooldowns->getPassiveAbilityCooldown(button.getPassiveAbility()).totalTime != 0;
    }
    case TActionButtonController::OBJECT:
        return button.getObjectCount() != 0;
    default:
        return button.isEnabled();
    }
}

void TActionBarController::onEnableConditionsChanged()
{
    if (!m_pGameSession || !m_pGameSession->getPlayerData())
        return;
    for (const auto &pButton : m_actionButtons)
        pButton->setEnabled(isUsable(*pButton));
}

void TActionBarController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    for (const QMetaObject::Connection &connection : std::as_const(m_sessionConnections))
        disconnect(connection);
    m_sessionConnections.clear();
    m_pGameSession = std::move(pGameSession);
    for (const auto &pButton : m_actionButtons)
        pButton->clear();
    if (m_pGameSession && m_pGameSession->getPlayerData())
        m_sessionConnections.append(connect(m_pGameSession->getPlayerData().get(),
            &game::TPlayerData::playerDataChanged, this, &TActionBarController::onEnableConditionsChanged));
    onActionBarOptionsChanged();
    onHotkeyOptionsChanged();
}

void TActionBarController::updateWithTimestamp(::shared::TMilliseconds now)
{
    if (!m_pGameSession)
        return;
    const std::shared_ptr<game::TCooldownStorage> pCooldowns = m_pGameSession->getCooldownStorage();
    if (!pCooldowns)
        return;
    for (const auto &pButton : m_actionButtons)
        pButton->updateCooldown(*pCooldowns, now);
}

template<typename TEdit>
void TActionBarController::editActionBarMappings(TEdit edit)
{
    config::THotkeyOptions options = m_pClientOptions->getHotkeyOptions();
    options.setCurrentHotkeySet(options.getCurrentHotkeySetName());
    edit(options.getHotkeySets()[options.getCurrentHotkeySetName()].actionBarMappings);
    m_pClientOptions->setHotkeyOptions(options);
}

void TActionBarController::onClearAction(TActionButtonID ButtonId)
{
    editActionBarMappings([this, ButtonId](config::TActionBarMappings &mappings) {
        const auto bar = mappings.find(m_actionBarId);
        if (bar != mappings.end())
            bar->second.erase(ButtonId);
    });
}

void TActionBarController::onSwapActions(
    uint SourceActionBarId, uint SourceButtonId, uint DestinationActionBarId, uint DestinationButtonId)
{
    if (SourceActionBarId == DestinationActionBarId && SourceButtonId == DestinationButtonId)
        return;
    editActionBarMappings([=](config::TActionBarMappings &mappings) {
        auto &source = mappings[static_cast<std::uint8_t>(SourceActionBarId)];
        auto &destination = mappings[static_cast<std::uint8_t>(DestinationActionBarId)];
        std::swap(source[SourceButtonId], destination[DestinationButtonId]);
        if (source[SourceButtonId].isEmpty())
            source.erase(SourceButtonId);
        if (destination[DestinationButtonId].isEmpty())
            destination.erase(DestinationButtonId);
    });
}

void TActionBarController::onRequestAssignSpell(
    TActionButtonID ButtonId, std::uint16_t Spell, QString Parameters)
{
    const QString text = m_pSpellInfoStorage->composeSpellText(Spell, Parameters);
    editActionBarMappings([&](config::TActionBarMappings &mappings) {
        config::THotkeyActionSetting &setting = mappings[m_actionBarId][ButtonId];
        setting.chatText = text;
        if (!text.isEmpty()) {
            setting.useObject = 0;
            setting.hasLiquidType = false;
            setting.liquidType = 0;
        }
        setting.sendAutomatically = true;
    });
}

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
        if (PassiveAbility != 0) {
            setting.chatText.clear();
            setting.useObject = 0;
            setting.hasLiquidType = false;
            setting.liquidType = 0;
        }
    });
}

void TActionBarController::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    if (pGameAction->getActionType() == TGameActionRemoveAllTutorialMarkers::ActionType) {
        for (const auto &pButton : m_actionButtons)
            pButton->setTutorialMarkerID(0);
        return;
    }
    const auto pMarker = std::dynamic_pointer_cast<TGameActionAddGUITutorialMarker>(pGameAction);
    if (!pMarker)
        return;
    const auto pLocation =
        std::dynamic_pointer_cast<TLocationActionButtonGameActionContext>(pMarker->getLocation());
    if (!pLocation || pLocation->getActionBarID() != m_actionBarId)
        return;
    if (auto pButton = findActionButton(static_cast<TActionButtonID>(pLocation->getActionButtonIndex())))
        pButton->setTutorialMarkerID(static_cast<int>(pMarker->getMarkerID()));
}

} // namespace dravo::input
