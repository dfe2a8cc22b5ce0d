#include "client/application/TGameApplication.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/tracker/TAppearanceInstanceTracker.h"
#include "assets/loading/TAssetManager.h"
#include "client/application/ClientWindowPlacement.h"
#include "client/application/ExceptionBoundary.h"
#include "client/application/QmlDiskCache.h"
#include "client/application/RendererSelection.h"
#include "client/application/StartScreenImages.h"
#include "client/application/StartupCrashAnnotations.h"
#include "client/application/TLocalResourcesNetworkAccessFactory.h"
#include "client/application/TPreventCloseEventFilter.h"
#include "client/application/TTranslationLoader.h"
#include "client/gameclient/TGameClient.h"
#include "client/launcher/LauncherHelpers.h"
#include "client/logging/QtMessageLogging.h"
#include "config/backup/TSettingsBackup.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "config/hotkeys/DefaultHotkeySets.h"
#include "qmlcomponents/tooltip/TSharedToolTipSetup.h"
#include "renderer/GraphicsBackend.h"
#include "shared/crashhandler/CrashAnnotations.h"
#include "shared/crashhandler/TCrashHandler.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/filesystemhelper/TPlayerFileWriter.h"
#include "shared/network/QNetworkAccessManagerWrapper.h"
#include "shared/network/TDownloadPool.h"
#include "shared/sanitizers/GraphicsDrivers.h"
#include "shared/scenegraph/LeftoverTextures.h"
#include "shared/startup/BackgroundPreparation.h"
#include "shared/style/StyleColours.h"
#include "sound/engine/SoundEngineProbe.h"

#include <QCommandLineParser>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QScreen>
#include <QSettings>
#include <QSurfaceFormat>
#include <QtConcurrent>
#include <QtDebug>

#include <exception>
#include <stdexcept>
#include <utility>

namespace dravo::client {
namespace {

const QString ClientOptionsFileName = QStringLiteral("clientoptions.json");
const QString ClientWindowUrl = QStringLiteral("qrc:/qml/clientwindow.qml");
const QString ErrorDialogUrl = QStringLiteral("qrc:/qml/ErrorDialog.qml");
const QStringList ExternalResourceNames = { QStringLiteral("graphics") };

[[noreturn]] void abandonStart(const QString &message)
{
    qCritical().noquote() << message;
    throw std::runtime_error(message.toStdString());
}

// The engine does not own its factory, and its loader threads may ask it
// until the program ends.
TLocalResourcesNetworkAccessFactory &networkAccessFactory()
{
    static TLocalResourcesNetworkAccessFactory factory;
    return factory;
}

void setEnvironmentValue(const char *name, std::uint32_t value)
{
    qputenv(name, QByteArray::number(value));
}

} // namespace

TGameApplication::TGameApplication(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_pFileSystemHelper(std::make_shared<shared::TDravoFileSystemHelper>(
          dravo::shared::applicationBaseDir(), std::make_shared<::shared::TFileSystemHelper>()))
    , m_pPlayerFileWriter(std::make_shared<::shared::TPlayerFileWriter>())
    , m_pConfig(std::make_shared<config::TDravoConfig>(*m_pFileSystemHelper))
    , m_pTranslationLoader(std::make_unique<TTranslationLoader>(m_pFileSystemHelper))
{
    const std::uint32_t parallelDownloads =
        m_pConfig->getUIntAtLeast(QStringLiteral("NETWORK"), QStringLiteral("maxConcurrentDownloads"), 5, 1);
    m_pDownloadPool = std::make_shared<::shared::TDownloadPool>(
        static_cast<int>(std::min<std::uint32_t>(parallelDownloads, INT_MAX)),
        std::make_shared<::shared::QNetworkAccessManagerWrapper>());
    m_pCloseFilter = new TPreventCloseEventFilter(this);

    const QString gpuBlacklistPath =
        m_pFileSystemHelper->getConfigurationFilePath(QStringLiteral("gpublacklist.json"));
    setApplicationName(QStringLiteral("Dravo"));
    setOrganizationName(QStringLiteral("Veltrak GmbH"));
    setOrganizationDomain(QStringLiteral(DRAVO_ORGANIZATION_DOMAIN));
    setUpLogging();
    // Before the first text for the player: the recovery's below.
    if (!m_pTranslationLoader->loadTranslation())
        qWarning() << "Loading of translations failed!";

    // A restore that was killed left its journal: before any of the files it
    // restores is read, they are made all old or all new again.
    m_pSettingsBackup = std::make_shared<config::TSettingsBackup>(m_pFileSystemHelper);
    const QString unrecoveredRestore = m_pSettingsBackup->recoverInterruptedRestore();
    // Decided before the options exist: loading them may save the file.
    m_FirstStart = !QFileInfo::exists(m_pFileSystemHelper->getConfigurationFilePath(ClientOptionsFileName));
    m_pClientOptions = std::make_shared<config::TClientOptions>(m_pFileSystemHelper);
    m_pClientOptions->setSettingsFilesHold(m_pSettingsBackup->filesHold());
    m_pClientOptions->setPlayerFileWriter(m_pPlayerFileWriter);
    m_WindowChangeTimer.setSingleShot(true);
    m_WindowChangeTimer.setInterval(50);
    // Stored once the window has rested for the whole time, not a twentieth less.
    m_WindowChangeTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_WindowChangeTimer, &QTimer::timeout, this, &TGameApplication::onDelayedCliendWindowChanged);
    connect(this, &QCoreApplication::aboutToQuit, this, &TGameApplication::onAboutToQuit);
    connect(
        m_pCloseFilter, &TPreventCloseEventFilter::preventedClose, this, &TGameApplication::onRequestClose);
    connect(m_pClientOptions.get(), &config::TClientOptions::failedToSaveClientOptions, this,
        &TGameApplication::showErrorAsPopupAndCriticalLog);
    connect(m_pClientOptions.get(), &config::TClientOptions::failedToLoadClientOptions, this,
        &TGameApplication::showErrorAsPopupAndCriticalLog);
    if (!unrecoveredRestore.isEmpty())
        showErrorAsPopupAndCriticalLog(unrecoveredRestore);
    m_pClientOptions->loadFromFile();

    qputenv("QT_OPENGL_BUGLIST", gpuBlacklistPath.toLocal8Bit());
    setUpGraphics();
    prepareQmlDiskCache();
    // Only now may other threads run: getenv reads the environment without a
    // lock, and setting a variable moves the array it walks and frees the old
    // one. The audio and TLS libraries read variables as they start.
    startBackgroundWork();
    // A new, migrated, unreadable or corrected file is written at once, on
    // the writer's thread; one that holds what the options use is left as
    // it is until an option changes.
    if (m_pClientOptions->isStoredFileOutdated())
        m_pClientOptions->saveToJsonFile();
    m_pQmlEngine = std::make_unique<QQmlEngine>();
    m_pQmlEngine->setNetworkAccessManagerFactory(&networkAccessFactory());
    new qmlcomponents::TSharedToolTipSetup(*m_pQmlEngine);
    parseCommandLine();
    setUpCrashHandling();
    registerExternalResources();
    registerStartScreenImages(*m_pQmlEngine);
}

TGameApplication::~TGameApplication()
{
    // A restore still running stops and leaves the old settings; one that had
    // just ended unheard brought options back that the save must keep.
    if (m_pSettingsBackup->stopRestore().restored("conf"))
        m_pClientOptions->loadFromFile();
    try {
        m_pClientOptions->saveToJsonFile();
    } catch (const std::exception &) {
        qWarning() << "Failed to save client options to disk!";
    }
    // Done at quit already, unless the event loop never ran.
    tearDown();
    // Every file the player's saves asked for is whole on disk when the
    // program ends; what failed is logged by now.
    m_pPlayerFileWriter->waitUntilIdle();
}

bool TGameApplication::notify(QObject *pReceiver, QEvent *pEvent)
{
    return runCatchingExceptions(
        "event handling", false, [&] { return QApplication::notify(pReceiver, pEvent); });
}

void TGameApplication::setUpLogging()
{
    configureFileLogger(m_pFileSystemHelper->getLogFilePath(QStringLiteral("client.log")));
    installQtMessageHandler();
    // The last minute of messages goes into every crash report.
    logMessageHook = [](const QString &text) { ::shared::appendLogMessageToCrashAnnotation(text); };
}

void TGameApplication::setUpCrashHandling()
{
    ::shared::TCrashHandler &crashHandler = ::shared::TCrashHandler::instance();
    crashHandler.installExceptionHandler(m_pFileSystemHelper->getCrashDumpDirectory().absolutePath());
    setStartupCrashAnnotations(crashHandler, *m_pConfig, activeRendererIndex);
    crashHandler.setStartupPending(false);
}

void TGameApplication::setUpGraphics()
{
    activeRendererIndex = applyRendererChoice(m_pClientOptions->getRendererIndex());
    renderer::graphicsBackendValue = activeRendererIndex;
    QSettings &settings = *m_pConfig->getSettings();
    settings.beginGroup(QStringLiteral("GRAPHICS"));
    qputenv("QSG_RENDER_LOOP",
        settings.value(QStringLiteral("renderLoopType"), QStringLiteral("basic")).toString().toLocal8Bit());
    settings.endGroup();
    const std::uint32_t atlasHeight =
        m_pConfig->getUIntAtLeast(QStringLiteral("GRAPHICS"), QStringLiteral("qsgAtlasHeight"), 2048, 512);
    const std::uint32_t atlasWidth =
        m_pConfig->getUIntAtLeast(QStringLiteral("GRAPHICS"), QStringLiteral("qsgAtlasWidth"), 2048, 512);
    setEnvironmentValue("QSG_ATLAS_WIDTH", atlasWidth);
    setEnvironmentValue("QSG_ATLAS_HEIGHT", atlasHeight);
    qputenv("QML_XHR_ALLOW_FILE_READ", "1");

    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(m_pClientOptions->getBoolOption(config::EClientOption::vSyncEnabled) ? 1 : 0);
    QSurfaceFormat::setDefaultFormat(format);
}

void TGameApplication::startBackgroundWork()
{
    // The start screen plays music: whether there is a device to play it on
    // is found out while the rest of the client starts.
    sound::beginSoundEngineProbe();
    // The keyboard's handlers, made as the client starts, read the current
    // hotkey set, which is compared with the built-in sets as it is read:
    // those are read beside the start.
    QtConcurrent::run([] { config::defaultHotkeySet(QString()); });
    // The modules the client window and the login form import.
    ::shared::prepareStartUpInBackground({ QStringLiteral("QtQuick.2"), QStringLiteral("QtQuick/Window.2"),
        QStringLiteral("QtQuick/Templates.2"), QStringLiteral("QtQuick/Controls.2"),
        QStringLiteral("QtQuick/Layouts") });
}

void TGameApplication::parseCommandLine()
{
    QCommandLineParser parser;
    const QCommandLineOption packageIsUpToDate(QStringLiteral("package-is-up-to-date"));
    parser.addOption(packageIsUpToDate);
    parser.parse(QCoreApplication::arguments());
    m_PackageIsUpToDate = parser.isSet(packageIsUpToDate);
    m_StartMode = 0;
}

void TGameApplication::registerExternalResources()
{
    for (const QString &name : ExternalResourceNames) {
        const QString filePath =
            QCoreApplication::applicationDirPath() + QStringLiteral("/%1_resources.rcc").arg(name);
        if (!QFileInfo::exists(filePath))
            abandonStart(
                QStringLiteral("Could not register resource '%1'. File '%2' not found").arg(name, filePath));
        if (!QResource::registerResource(filePath, QString()))
            abandonStart(
                QStringLiteral("Could not register resource '%1' in File '%2'. Error while registering")
                    .arg(name, filePath));
    }
}

void TGameApplication::start()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    if (createClientWindow()) {
        createGameClient();
        handOverToAssetsOrLauncher();
    }
    const QStringList heldBackErrors = std::exchange(m_HeldBackErrors, {});
    for (const QString &error : heldBackErrors)
        showErrorAsPopupAndCriticalLog(error);
}

bool TGameApplication::createClientWindow()
{
    QQmlComponent component(m_pQmlEngine.get(), QUrl(ClientWindowUrl), this);
    if (component.isError()) {
        qCritical().noquote() << "Component creation error for " << ClientWindowUrl << "\n"
                              << component.errors();
        throw std::runtime_error(component.errorString().toStdString());
    }
    if (!component.isReady()) {
        qCritical() << "Qml Component is not ready" << component.status() << component.errors();
        return false;
    }
    m_pClientWindow = qobject_cast<QQuickWindow *>(component.create());
    if (m_pClientWindow == nullptr) {
        qCritical() << "Component creation error: " << component.errors();
        return false;
    }
    m_pQmlEngine->rootContext()->setContextProperty(
        QStringLiteral("clientRootQmlObject"), m_pClientWindow->contentItem());
    m_pClientWindow->setColor(QColor(shared::style::StartScreenColor));
    applyClientWindowOptions();
    connect(m_pClientOptions.get(), &config::TClientOptions::clientWindowOptionsChanged, this,
        &TGameApplication::applyClientWindowOptions);
    for (auto changed :
        { &QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged })
        connect(m_pClientWindow, changed, this, &TGameApplication::startClientWindowChangedReactionTimer);
    connect(m_pClientWindow, &QWindow::screenChanged, this,
        &TGameApplication::startClientWindowChangedReactionTimer);
    connect(m_pClientWindow, &QWindow::windowStateChanged, this,
        &TGameApplication::startClientWindowChangedReactionTimer);
    if (QScreen *pScreen = m_pClientWindow->screen())
        connect(pScreen, &QScreen::virtualGeometryChanged, this,
            &TGameApplication::startClientWindowChangedReactionTimer);
    m_pPlaceholderItem = m_pClientWindow->findChild<QQuickItem *>(QStringLiteral("placeholder"));
    m_pClientWindow->installEventFilter(m_pCloseFilter);
    return true;
}

void TGameApplication::createGameClient()
{
    auto *pGameClient = new TGameClient(m_pQmlEngine.get(), m_pFileSystemHelper, m_pClientOptions, m_pConfig,
        m_pPlaceholderItem, m_pDownloadPool, m_pSettingsBackup, m_pPlayerFileWriter);
    if (m_pPlaceholderItem != nullptr)
        m_pPlaceholderItem->setProperty("windowTitle", qtTrId("startscreen_client_title_regular"));
    m_pGameClient = pGameClient;
    connect(m_pGameClient, &TGameClient::showErrorAsPopupAndCriticalLog, this,
        &TGameApplication::showErrorAsPopupAndCriticalLog);
    connect(m_pGameClient, &TGameClient::clientReadyToClose, this,
        &TGameApplication::onClientPluginReadyToClose, Qt::QueuedConnection);
    connect(m_pGameClient, &TGameClient::numberOfSidebarsChanged, this,
        &TGameApplication::onNumberOfSidebarsChanged);
    connect(m_pGameClient, &TGameClient::newLeftAndRightStatusActionBarWidth, this,
        &TGameApplication::onLeftAndRightStatusActionBarWidthChanged);
    // What the login form does not need is prepared once it is shown.
    connect(m_pGameClient, &TGameClient::userInterfaceCompleted, this,
        &::shared::prepareFirstRequestsInBackground);
    m_pGameClient->setPackageIsUpToDate(m_PackageIsUpToDate);
    m_pClientWindow->raise();
    m_pClientWindow->requestActivate();
    m_pGameClient->setStartMode(m_StartMode);
    m_pGameClient->setFirstStart(m_FirstStart);
    m_pGameClient->initialize();
    m_pAppearanceInstanceTracker =
        m_pGameClient->getAppearanceInstanceFactory()->getAppearanceInstanceTracker();
}

void TGameApplication::handOverToAssetsOrLauncher()
{
    if (forcePatchMarkerExists()) {
        if (m_pGameClient->startLauncherToPatch())
            emit m_pGameClient->clientReadyToClose();
        return;
    }
    const std::shared_ptr<assets::TAssetManager> pAssetManager = m_pGameClient->getAssetManager();
    pAssetManager->loadCatalogs();
    connect(pAssetManager.get(), &assets::TAssetManager::assetDataAccessible, m_pGameClient,
        &TGameClient::onAssetFinishedLoading);
}

void TGameApplication::showErrorAsPopupAndCriticalLog(QString ErrorMessage)
{
    qCritical().noquote() << ErrorMessage;
    if (m_pClientWindow == nullptr || !m_pClientWindow->isVisible()) {
        m_HeldBackErrors.append(ErrorMessage);
        return;
    }
    QQmlComponent component(m_pQmlEngine.get(), QUrl(ErrorDialogUrl));
    QObject *pDialog = component.beginCreate(m_pQmlEngine->rootContext());
    if (pDialog == nullptr) {
        qCritical() << "Component creation error for " << ErrorDialogUrl << component.errors();
        return;
    }
    pDialog->setProperty("caption", qtTrId("error"));
    pDialog->setProperty("message", ErrorMessage);
    pDialog->setProperty("buttonCaption", qtTrId("ok"));
    // Owned by the window as well as shown in it: a popup still open when the
    // client closes (an error of the start, and then the hand-over to the
    // launcher) goes with the window.
    pDialog->setParent(m_pClientWindow->contentItem());
    if (auto *pItem = qobject_cast<QQuickItem *>(pDialog))
        pItem->setParentItem(m_pClientWindow->contentItem());
    component.completeCreate();
    connect(pDialog, SIGNAL(buttonClicked()), pDialog, SLOT(deleteLater()));
}

void TGameApplication::onRequestClose()
{
    if (m_pGameClient != nullptr)
        m_pGameClient->onExitClientRequested();
}

void TGameApplication::onClientPluginReadyToClose()
{
    m_pCloseFilter->setEnabled(false);
    if (m_pGameClient != nullptr) {
        uninstallQtMessageHandler();
        m_pClientWindow->removeEventFilter(m_pCloseFilter);
        onDelayedCliendWindowChanged();
        m_pClientWindow->close();
    }
    // The client is about to end: the options with the window's last place
    // and whatever else was asked for reach the disk before it goes on.
    m_pClientOptions->saveToJsonFile();
    m_pPlayerFileWriter->waitUntilIdle();
    QCoreApplication::quit();
}

void TGameApplication::onAboutToQuit()
{
    tearDown();
}

void TGameApplication::tearDown()
{
    // Done at quit already.
    if (m_pQmlEngine == nullptr)
        return;
    // The game client goes first: its controllers let the items they made go
    // and reach into the window's items while they do. The window then takes
    // the rest of the items with it, and the engine goes last, with what its
    // scripts own. The appearance tracker, a member, outlives all three. Each
    // step sends the deletes it posted, so that none is left for after the
    // event loop, where nothing sends them.
    delete std::exchange(m_pGameClient, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_pPlaceholderItem = nullptr;
    delete std::exchange(m_pClientWindow, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_pQmlEngine.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The window's last pictures are cached beyond it, and the software
    // scene graph would keep their textures to the end of the program.
    ::shared::freeLeftoverTextures();
    ::shared::keepGraphicsDriversForTheLeakCheck();
}

void TGameApplication::startClientWindowChangedReactionTimer()
{
    m_WindowChangeTimer.start();
}

void TGameApplication::applyClientWindowOptions()
{
    if (m_pClientWindow == nullptr)
        return;
    const config::TClientWindowOptions options = m_pClientOptions->getClientWindowOptions();
    if (QScreen *pCurrentScreen = m_pClientWindow->screen()) {
        for (QScreen *pScreen : pCurrentScreen->virtualSiblings()) {
            if (pScreen->name() == options.screenName) {
                m_pClientWindow->setScreen(pScreen);
                break;
            }
        }
    }
    m_pClientWindow->setWindowState(Qt::WindowNoState);
    if (options.rectangle.isValid()) {
        const QScreen *pScreen = m_pClientWindow->screen();
        m_pClientWindow->setGeometry(pScreen != nullptr
                ? placedClientWindowGeometry(options.rectangle, pScreen->availableVirtualGeometry())
                : options.rectangle);
    }
    if (options.maximized)
        m_pClientWindow->setWindowState(Qt::WindowMaximized);
    if (options.borderless)
        m_pClientWindow->setWindowState(Qt::WindowFullScreen);
}

void TGameApplication::onDelayedCliendWindowChanged()
{
    if (m_pClientWindow == nullptr)
        return;
    const QScreen *pScreen = m_pClientWindow->screen();
    const std::optional<config::TClientWindowOptions> options =
        clientWindowOptionsFor(m_pClientOptions->getClientWindowOptions(), m_pClientWindow->windowStates(),
            m_pClientWindow->geometry(),
            pScreen != nullptr ? std::optional<QString>(pScreen->name()) : std::nullopt);
    if (!options)
        return;
    // Storing must not apply the geometry back to the window.
    disconnect(m_pClientOptions.get(), &config::TClientOptions::clientWindowOptionsChanged, this,
        &TGameApplication::applyClientWindowOptions);
    m_pClientOptions->setClientWindowOptions(*options);
    connect(m_pClientOptions.get(), &config::TClientOptions::clientWindowOptionsChanged, this,
        &TGameApplication::applyClientWindowOptions);
}

void TGameApplication::onNumberOfSidebarsChanged(std::size_t NewNumber)
{
    if (m_pClientWindow != nullptr)
        m_pClientWindow->setProperty("numberOfSidebars", static_cast<quint32>(NewNumber));
}

void TGameApplication::onLeftAndRightStatusActionBarWidthChanged(int NewWidth)
{
    if (m_pClientWindow != nullptr)
        m_pClientWindow->setProperty("leftAndRightStatusActionBarWidth", NewWidth);
}

} // namespace dravo::client
