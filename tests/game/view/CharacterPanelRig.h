/*
 * Gives panel tests one shared set-up: a mocked session that hands out real player data and a real
 * character configuration. The getters return the same shared objects the rig keeps as members, so
 * what a test changes on a member is what a panel reads through the session.
 */
#pragma once

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "cyclopedia/analytics/TProgressStorage.h"
#include "game/player/TPlayerData.h"
#include "game/statusbar/TStatusbarStorage.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/TMockGameSession.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

// One character's session as the panels see it: player data, and a
// character configuration with the status bar, progress and sidebar parts.
struct TCharacterPanelRig {
    TCharacterPanelRig()
    {
        pConfiguration->registerPart(pStatusbar);
        pConfiguration->registerPart(pProgress);
        // Not kept as a member, so tests reach this part through sidebarOptions(), which relies on
        // this registration.
        pConfiguration->registerPart(std::make_shared<dravo::config::TSidebarOptions>());
        ON_CALL(*pSession, getPlayerData()).WillByDefault(::testing::Return(pPlayer));
        ON_CALL(*pSession, getCharacterConfigurationManager())
            .WillByDefault(::testing::Return(pConfiguration));
    }

    // Waits for the player data's one notice of the turn.
    void settle() const
    {
        // The spy sees only signals sent after this line. wait() runs the event loop and returns
        // at the first signal or after two seconds, and a timeout is not reported to the caller.
        QSignalSpy changed(pPlayer.get(), &dravo::game::TPlayerData::playerDataChanged);
        changed.wait(2000);
    }

    dravo::config::TSidebarOptions &sidebarOptions() const { return *pConfiguration->getSidebarOptions(); }

    // Declared first because the configuration's initializer below uses its path. Members are
    // destroyed in reverse order, so the directory is the last to go.
    QTemporaryDir directory;
    std::shared_ptr<dravo::config::TCharacterConfigurationManager> pConfiguration =
        std::make_shared<dravo::config::TCharacterConfigurationManager>(
            std::make_shared<dravo::shared::TDravoFileSystemHelper>(
                QDir(directory.path()), std::make_shared<::shared::TFileSystemHelper>()));
    std::shared_ptr<dravo::game::TStatusbarStorage> pStatusbar =
        std::make_shared<dravo::game::TStatusbarStorage>();
    std::shared_ptr<dravo::cyclopedia::TProgressStorage> pProgress =
        std::make_shared<dravo::cyclopedia::TProgressStorage>();
    std::shared_ptr<dravo::game::TPlayerData> pPlayer = std::make_shared<dravo::game::TPlayerData>();
    std::shared_ptr<::testing::NiceMock<dravo::test::TMockGameSession>> pSession =
        std::make_shared<::testing::NiceMock<dravo::test::TMockGameSession>>();
};
