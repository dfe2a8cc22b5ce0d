/*
 * Builds a whole quest log session in memory around the view controllers: real storage, handler
 * and configuration behind a mocked session, with a clock moved by hand. The mocked session hands
 * out the same objects the rig holds, so a test writes to the storage as the server would and
 * looks at what the view makes of it. What a view asks for comes back through watchActions into
 * m_Actions, where trackingChange reads it. A derived fixture's controller is built after the
 * rig's constructor has run, so it finds the translator, the QML types and the session ready.
 */
#pragma once

#include "ManualClock.h"
#include "SidebarTestWindow.h"
#include "TIgnoredEventFilterModes.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "input/gameactions/TGameActionValue.h"
#include "questlog/handlers/TQuestLogProtocolMessageHandler.h"
#include "questlog/questtracking/TQuestLogStorage.h"
#include "questlog/view/QuestLogViewRegistration.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/TMockGameSession.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

// The texts with arguments; every other id stands for itself.
class TQuestLogTestTranslator : public QTranslator {
public:
    // Only the completed text needs a placeholder, because the view fills the name into it: "A"
    // becomes "A (completed)". Returning the ids themselves lets tests compare menu texts without
    // a language file.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(sourceText, "quest_line_completed") == 0)
            return QStringLiteral("%1 (completed)");
        return QString::fromLatin1(sourceText);
    }
    // No language file is loaded, so the base class would report itself empty; installTranslator
    // then returns false and sends no language change event.
    bool isEmpty() const override { return false; }
};

// A session with a real quest log storage, its protocol handler, a
// character configuration with sidebar options and a clock the test moves;
// the actions the views publish are kept.
class TQuestLogViewRig : public testing::Test {
protected:
    TQuestLogViewRig()
    {
        qRegisterMetaType<std::shared_ptr<dravo::input::IGameAction>>();
        QCoreApplication::installTranslator(&m_Translator);
        // Both registrars have to be handed over before registerQmlTypes is called.
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::questlog::registerQuestLogViewQmlTypes);
        dravo::qmlcomponents::registerQmlTypes();
        m_pConfiguration->registerPart(m_pStorage);
        m_pConfiguration->registerPart(m_pSidebarOptions);
        using testing::Return;
        // Return keeps a copy of the shared pointer, so each call gives the very object the test
        // holds. NiceMock keeps calls to the other getters quiet.
        ON_CALL(*m_pSession, getQuestLogStorage()).WillByDefault(Return(m_pStorage));
        ON_CALL(*m_pSession, getQuestLogProtocolMessageHandler()).WillByDefault(Return(m_pHandler));
        ON_CALL(*m_pSession, getCharacterConfigurationManager()).WillByDefault(Return(m_pConfiguration));
        ON_CALL(*m_pSession, getClockService()).WillByDefault(Return(m_pClock));
    }
    // The application outlives each fixture, so the translator is taken out before the member is
    // destroyed.
    ~TQuestLogViewRig() override { QCoreApplication::removeTranslator(&m_Translator); }

    // Works for any class with a publishGameAction signal. Actions are kept in the order they are
    // published. The lambda refers to the rig, so a publisher must not outlive it; watching the
    // same one twice would record each action twice.
    template<typename TPublisher>
    void watchActions(TPublisher &publisher)
    {
        QObject::connect(&publisher, &TPublisher::publishGameAction,
            [this](
                const std::shared_ptr<dravo::input::IGameAction> &pAction) { m_Actions.push_back(pAction); });
    }

    // The quest flags and mode of a published change of the tracking; mode -1 for any other action.
    dravo::input::TTrackedQuestflagsChange trackingChange(std::size_t index) const
    {
        // An index past the recorded actions throws instead of reading beyond the list, which is
        // why tests assert the count first.
        const auto *pChange =
            dynamic_cast<const dravo::input::TGameActionChangeTrackedQuestflags *>(m_Actions.at(index).get());
        return pChange ? pChange->getValue() : dravo::input::TTrackedQuestflagsChange { {}, -1 };
    }

    TQuestLogTestTranslator m_Translator;
    // Declared before the configuration manager, which takes its path, and removed with its files
    // at the end of each test.
    QTemporaryDir m_Directory;
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<dravo::questlog::TQuestLogStorage> m_pStorage =
        std::make_shared<dravo::questlog::TQuestLogStorage>();
    // Needs the clock and the storage, so both must stay declared above it.
    std::shared_ptr<dravo::questlog::TQuestLogProtocolMessageHandler> m_pHandler =
        std::make_shared<dravo::questlog::TQuestLogProtocolMessageHandler>(m_pClock, m_pStorage);
    std::shared_ptr<dravo::config::TSidebarOptions> m_pSidebarOptions =
        std::make_shared<dravo::config::TSidebarOptions>();
    std::shared_ptr<dravo::config::TCharacterConfigurationManager> m_pConfiguration =
        std::make_shared<dravo::config::TCharacterConfigurationManager>(
            std::make_shared<dravo::shared::TDravoFileSystemHelper>(
                QDir(m_Directory.path()), std::make_shared<::shared::TFileSystemHelper>()));
    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    TSidebarTestWindow m_Window;
    dravo::gamewindow::TContextMenuController m_Menu { m_Window.engine(), m_Window.rootItem(),
        std::make_shared<TIgnoredEventFilterModes>() };
    std::vector<std::shared_ptr<dravo::input::IGameAction>> m_Actions;
};
