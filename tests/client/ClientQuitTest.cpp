// The client quits with the player's saves still waiting for the writer:
// by the time it tells that it is ready to close, every file asked for is
// whole on disk and holds what was saved.
#include "client/ClientResources.h"
#include "client/gameclient/TGameClient.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "minimap/markers/TMinimapMarkerStorage.h"
#include "proto/MinimapMarkerFile.pb.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/filesystemhelper/TPlayerFileWriter.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Runs a whole client on a temporary directory, with the options and the client sharing one file
// writer. The test queues saves on that writer, asks the client to exit and reads the files back
// from inside the signal that says it may close.
class ClientQuitTest : public ::testing::Test {
protected:
    ClientQuitTest()
    {
        dravo::client::initializeClientResources();
        dravo::qmlcomponents::registerQmlTypes();
        m_pOptions->setPlayerFileWriter(m_pWriter);
        m_pOptions->loadFromFile();
        m_pOptions->writeToJsonFile();
        m_Client.initialize();
        // The markers the start reads are in before the player sets one.
        m_pWriter->waitUntilIdle();
    }

    // What the disk holds at the moment the client says it may close.
    struct TOnDisk {
        bool optionsWhole = false;
        // No volume the test stores is -1, so a missing file or key cannot pass for a saved one.
        int volume = -1;
        std::string markerText;
    };
    // Reads through the file helper, not from the options or marker objects, whose memory would
    // hold the new values even if nothing had been written.
    TOnDisk onDisk() const
    {
        TOnDisk files;
        const QJsonDocument options = QJsonDocument::fromJson(m_pFiles->readFileIfExists(
            m_pFiles->getConfigurationFilePath(QStringLiteral("clientoptions.json"))));
        files.optionsWhole = options.isObject();
        files.volume = options.object().value("options").toObject().value("soundMasterVolume").toInt(-1);
        dravo::protobuf::minimap::MinimapMarkerFileContent markers;
        const QByteArray bytes = m_pFiles->readMinimapMarkers();
        // Empty bytes parse as a message without markers, so the count is checked too; otherwise
        // the text stays empty and the test's comparison fails.
        if (markers.ParseFromArray(bytes.constData(), bytes.size()) && markers.markers_size() == 1)
            files.markerText = markers.markers(0).text();
        return files;
    }

    // Members are built in this order and destroyed in reverse: the later ones take their paths
    // from the directory, which is removed only after the client is gone.
    QTemporaryDir m_Directory;
    const std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFiles =
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(m_Directory.path()), std::make_shared<::shared::TFileSystemHelper>());
    const std::shared_ptr<::shared::TPlayerFileWriter> m_pWriter =
        std::make_shared<::shared::TPlayerFileWriter>();
    const std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>(m_pFiles);
    QQmlEngine m_Engine;
    dravo::client::TGameClient m_Client { &m_Engine, m_pFiles, m_pOptions,
        std::make_shared<dravo::config::TDravoConfig>(std::make_shared<QSettings>(
            m_Directory.filePath(QStringLiteral("config.ini")), QSettings::IniFormat)),
        nullptr, nullptr, nullptr, m_pWriter };
};

TEST_F(ClientQuitTest, WithSavesPendingLeavesEveryFileWholeAndSavedWhenItIsReadyToClose)
{
    // Seven saves go to the same file, and the last must win: a 6 on disk would mean that the
    // newest save was lost or overtaken.
    for (int volume = 1; volume <= 7; ++volume) {
        m_pOptions->setIntOption(dravo::config::EClientOption::soundMasterVolume, volume);
        m_pOptions->saveToJsonFile();
    }
    dravo::minimap::TMinimapMarker marker;
    marker.coordinate = { 32000, 31744, 7 };
    marker.text = QStringLiteral("the depot");
    m_Client.getMinimapMarkerStorage()->setMarker(marker);
    // Without work still pending here, the quit would have nothing to wait for and the test would
    // prove nothing.
    ASSERT_FALSE(m_pWriter->isIdle());

    std::optional<TOnDisk> atClose;
    // With no receiver object the lambda runs directly within the emission, so it sees the disk as
    // it is at that moment.
    QObject::connect(&m_Client, &dravo::client::TGameClient::clientReadyToClose, [&] { atClose = onDisk(); });
    m_Client.onExitClientRequested();

    // No event loop runs in between, so the signal must come before the exit request returns.
    ASSERT_TRUE(atClose);
    EXPECT_TRUE(atClose->optionsWhole);
    EXPECT_EQ(atClose->volume, 7);
    EXPECT_EQ(atClose->markerText, "the depot");
}

} // namespace
