#include "client/gameclient/TGameClientBase.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/tracker/TAppearanceInstanceGenericStoragesManager.h"
#include "appearances/tracker/TAppearanceInstanceTracker.h"
#include "client/gameclient/ImageProviders.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "game/gameactionrouter/TGameActionRouter.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "game/trader/TTraderStorage.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "sprites/resources/TResourceSpritesManager.h"

#include <QQmlContext>
#include <QQmlEngine>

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

std::shared_ptr<appearances::TAppearancesManager> TGameClientBase::getAppearancesManager() const
{
    return requireInitialized(m_pAppearancesManager, "m_pAppearancesManager");
}

std::shared_ptr<sprites::TResourceSpritesManager> TGameClientBase::getResourceSpritesManager() const
{
    return requireInitialized(m_pResourceSpritesManager, "m_pResourceSpritesManager");
}

std::shared_ptr<appearances::TAppearanceInstanceFactory> TGameClientBase::getAppearanceInstanceFactory() const
{
    return requireInitialized(m_pAppearanceInstanceFactory, "m_pAppearanceInstanceFactory");
}

std::shared_ptr<appearances::TAppearanceInstanceGenericStoragesManager>
TGameClientBase::getAppearanceInstanceGenericStoragesManager() const
{
    return requireInitialized(m_pAppearanceInstanceGenericStoragesManager,
                              "m_pAppearanceInstanceGenericStoragesManager");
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
    m_pAppearancesManager = std::make_shared<appearances::TAppearancesManager>(
        std::make_shared<sprites::TAppearanceTypeSpritesheetMapping>());
    m_pTraderStorage = std::make_shared<game::TTraderStorage>();
    m_pResourceSpritesManager = std::make_shared<sprites::TResourceSpritesManager>();
    for (const auto &[id, resourcePath] : sprites::TResourceSpritesManager::builtInResources())
        m_pResourceSpritesManager->registerResourceImage(id, resourcePath);
    m_pGameActionRouter = std::make_shared<game::TGameActionRouter>();
    registerImageProviders(m_pQmlEngine);
}

void TGameClientBase::createMinimapDiskIO()
{
}

void TGameClientBase::createSpriteResolver()
{
    m_pQmlEngine->rootContext()->setContextProperty(QStringLiteral("ResourceSpritesManager"),
                                                    m_pResourceSpritesManager.get());
}

void TGameClientBase::createSpriteTextureProvider()
{
}

void TGameClientBase::initializeAssets()
{
}

void TGameClientBase::createAppearanceInstanceFactory()
{
    auto pTracker = std::make_shared<appearances::TAppearanceInstanceTracker>(
        m_pAppearancesManager->getAppearanceTypeSpritesheetMapping());
    const ::shared::TMilliseconds missileFlyDelay =
        m_pConfig->getUInt(QStringLiteral("GRAPHICS"), QStringLiteral("missileFlyDelayMsec"), 150);
    m_pAppearanceInstanceFactory =
        std::make_shared<appearances::TAppearanceInstanceFactory>(m_pAppearancesManager, pTracker, missileFlyDelay);
    m_pAppearanceInstanceGenericStoragesManager =
        std::make_shared<appearances::TAppearanceInstanceGenericStoragesManager>(m_pAppearanceInstanceFactory);
    m_pQmlEngine->rootContext()->setContextProperty(QStringLiteral("AppearanceInstanceGenericStorageManager"),
                                                    m_pAppearanceInstanceGenericStoragesManager.get());
}

void TGameClientBase::initializeSound()
{
}

void TGameClientBase::connectGameActionRouter()
{
}

} // namespace dravo::client
