#pragma once

#include <QApplication>
#include <QStringList>
#include <QTimer>

#include <cstddef>
#include <memory>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace shared {
class TDownloadPool;
class TPlayerFileWriter;
} // namespace shared

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace dravo::appearances {
class TAppearanceInstanceTracker;
}

namespace dravo::config {
class TClientOptions;
class TDravoConfig;
class TSettingsBackup;
} // namespace dravo::config

namespace dravo::client {

class TGameClient;
class TPreventCloseEventFilter;
class TTranslationLoader;

// The program's application object. Constructing it sets up everything the
// window needs (directories, configuration, logging, options, graphics,
// resources); start() opens the client window and creates the game client.
class TGameApplication : public QApplication {
    Q_OBJECT

public:
    // Throws std::runtime_error when the graphics resources cannot be registered.
    TGameApplication(int &argc, char **argv);
    ~TGameApplication() override;

    void start();
    // Every event, and so every slot and handler, runs through here.
    bool notify(QObject *pReceiver, QEvent *pEvent) override;
    void applyClientWindowOptions();

    bool isFirstStart() const { return m_FirstStart; }
    bool isPackageUpToDate() const { return m_PackageIsUpToDate; }
    TGameClient *getGameClient() const { return m_pGameClient; }
    QQuickWindow *getClientWindow() const { return m_pClientWindow; }
    const QStringList &getHeldBackErrors() const { return m_HeldBackErrors; }

public slots:
    void showErrorAsPopupAndCriticalLog(QString ErrorMessage);
    void onClientPluginReadyToClose();
    void onRequestClose();
    void onAboutToQuit();
    void startClientWindowChangedReactionTimer();
    void onDelayedCliendWindowChanged();
    void onNumberOfSidebarsChanged(std::size_t NewNumber);
    void onLeftAndRightStatusActionBarWidthChanged(int NewWidth);

private:
    void setUpLogging();
    void setUpGraphics();
    // The sound probe and the start-up's pool thread, once the environment
    // is complete.
    void startBackgroundWork();
    void setUpCrashHandling();
    void parseCommandLine();
    void registerExternalResources();
    bool createClientWindow();
    void createGameClient();
    void handOverToAssetsOrLauncher();
    void tearDown();

    // Kept beyond the game client and the QML engine, which end at quit, and
    // beyond every item of the window: whatever still holds an appearance
    // instance reports its end to the tracker.
    std::shared_ptr<appearances::TAppearanceInstanceTracker> m_pAppearanceInstanceTracker;
    TGameClient *m_pGameClient = nullptr;
    // Owned from the start: a start that throws in the constructor ends it.
    std::unique_ptr<QQmlEngine> m_pQmlEngine;
    QQuickWindow *m_pClientWindow = nullptr;
    QQuickItem *m_pPlaceholderItem = nullptr;
    std::shared_ptr<shared::TDravoFileSystemHelper> m_pFileSystemHelper;
    // Before everything that saves a player's file through it.
    std::shared_ptr<::shared::TPlayerFileWriter> m_pPlayerFileWriter;
    std::shared_ptr<config::TDravoConfig> m_pConfig;
    // Before the options, whose saves wait in its hold while it restores.
    std::shared_ptr<config::TSettingsBackup> m_pSettingsBackup;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::unique_ptr<TTranslationLoader> m_pTranslationLoader;
    std::shared_ptr<::shared::TDownloadPool> m_pDownloadPool;
    TPreventCloseEventFilter *m_pCloseFilter = nullptr;
    int m_StartMode = 0;
    bool m_PackageIsUpToDate = false;
    QStringList m_HeldBackErrors;
    QTimer m_WindowChangeTimer;
    bool m_FirstStart = false;
};

} // namespace dravo::client
