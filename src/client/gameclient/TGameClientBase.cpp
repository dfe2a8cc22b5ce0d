#include "client/gameclient/TGameClientBase.h"

#include "config/clientoptions/TClientOptions.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "game/gameactionrouter/TGameActionRouter.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "game/trader/TTraderStorage.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace dravo::client {

float highlightPulseFactor = 0.0f;

namespace {

template<typename T>
const std::shared_ptr<T> &requireInitialized(const std::shared_ptr<T> &pMember, const char *memberName)
{
    if (!pMember)
        throw std::logic_error(std::string(memberName) + " was not initialized yet");
    return pMember;
}

} // namespace

TGameClientBase::TGameClientBase(QQmlEngine *pQmlEngine,
                                 std::shared_ptr<shared::TDravoFileSystemHelper> pDravoFileSystemHelper,
                                 std::shared_ptr<config::TClientOptions> pClientOptions,
                                 std::shared_ptr<config::TDravoConfig> pConfig)
    : m_pQmlEngine(pQmlEngine)
    , m_pDravoFileSystemHelper(std::move(pDravoFileSystemHelper))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pConfig(std::move(pConfig))
    , m_pSpellInfoStorage(new game::TSpellInfoStorage)
    , m_pPassiveAbilityInfoStorage(new game::TPassiveAbilityInfoStorage)
{
}

TGameClientBase::~TGameClientBase()
{
    delete m_pPassiveAbilityInfoStorage;
    delete m_pSpellInfoStorage;
}

void TGameClientBase::initialize()
{
    createCoreManagers();
    initializeSound();
    createInputHandlers();
    initializeAssets();
    createSpriteResolver();
    createAppearanceInstanceFactory();
    createMinimapDiskIO();
    emit initialized();
}

void TGameClientBase::setMainWindow(QQuickWindow *pMainWindow)
{
    m_pMainWindow = pMainWindow;
    if (m_pMainWindow == nullptr)
        return;
    createSpriteTextureProvider();
    connectGameActionRouter();
    emit mainWindowInitialized();
}

QQuickWindow *TGameClientBase::getMainWindow() const
{
    return m_pMainWindow;
}

std::shared_ptr<shared::TDravoFileSystemHelper> TGameClientBase::getDravoFileSystemHelper() const
{
    return requireInitialized(m_pDravoFileSystemHelper, "m_pDravoFileSystemHelper");
}

std::shared_ptr<game::TTraderStorage> TGameClientBase::getTraderStorage() const
{
    return requireInitialized(m_pTraderStorage, "m_pTraderStorage");
}

std::shared_ptr<game::TGameActionRouter> TGameClientBase::getGameActionRouter() const
{
    return requireInitialized(m_pGameActionRouter, "m_pGameActionRouter");
}

void TGameClientBase::onAssetsComplete()
{
}

void TGameClientBase::onAssetsError()
{
}

void TGameClientBase::onUpdateWithTimestamp(const ::shared::TMilliseconds &TimestampMilliseconds)
{
    const double t = static_cast<double>(TimestampMilliseconds);
    highlightPulseFactor = static_cast<float>(
        (std::sin(t / 100.0) * static_cast<double>(0.15f) + static_cast<double>(0.65f)) * 0.75);
}

// The steps that are still empty set up managers the client does not have yet;
// they are called already so that the order of initialize() holds when they fill.
void TGameClientBase::createInputHandlers()
{
}

void TGameClientBase::createCoreManagers()
{
    m_pTraderStorage = std::make_shared<game::TTraderStorage>();
    m_pGameActionRouter = std::make_shared<game::TGameActionRouter>();
}

void TGameClientBase::createMinimapDiskIO()
{
}

void TGameClientBase::createSpriteResolver()
{
}

void TGameClientBase::createSpriteTextureProvider()
{
}

void TGameClientBase::initializeAssets()
{
}

void TGameClientBase::createAppearanceInstanceFactory()
{
}

void TGameClientBase::initializeSound()
{
}

void TGameClientBase::connectGameActionRouter()
{
}

} // namespace dravo::client
