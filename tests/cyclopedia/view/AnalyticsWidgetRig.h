/*
 * Provides the common fixture for analytics widget tests: real storages registered as parts of one
 * character configuration, a mocked session that hands out this configuration, and a window with a
 * context menu. The constructor registers the QML types, sets prices, registers the parts and then
 * loads the configuration, ending with premium switched on. Tests derive from it, build their
 * widgets on m_Window and read the outcome from m_Menu, m_Actions or the storages. Members depend
 * on earlier ones, so their order of declaration matters.
 */
#pragma once

#include "SidebarTestWindow.h"
#include "TIgnoredEventFilterModes.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "container/view/ContainerViewQmlTypeRegistration.h"
#include "cyclopedia/analytics/TDamageInputStorage.h"
#include "cyclopedia/analytics/TGainWasteStorage.h"
#include "cyclopedia/analytics/THuntingSessionStorage.h"
#include "cyclopedia/analytics/TImpactStorage.h"
#include "cyclopedia/analytics/TProgressStorage.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "cyclopedia/itemtracking/TItemTrackingStorage.h"
#include "cyclopedia/view/CyclopediaViewQmlTypeRegistration.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "input/gameactions/IGameAction.h"
#include "shared/clock/TClockService.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/TMockGameSession.h"
#include "support/TableTranslator.h"
#include "support/ThreadNotingFiles.h"

#include <QDir>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

// The texts with arguments that the analytics widgets put together; every
// other id stands for itself. The export's file name carries a separator.
class TAnalyticsTestTranslator : public dravo::test::TTableTranslator {
public:
    // The numbered places are Qt placeholders: "%1h %2m" with 2 and 5 gives "2h 5m". In "%1% to
    // go" the second percent sign is plain text, so 40 gives "40% to go".
    TAnalyticsTestTranslator()
        : TTableTranslator({
              { "subentry_prefix", "- %1" },
              { "huntinganalyser_item", "%1 %2" },
              { "huntinganalyser_monster", "%1 %2" },
              { "huntinganalyser_session_time", "Session: %1 - %2" },
              { "huntinganalyser_session_export_file_name", "hunting/session_%1.%2" },
              { "huntinganalyser_session_saved", "saved %1" },
              { "save_file_failed", "failed %1" },
              { "damageinput_other_damage_source", "something" },
              { "time_minutes_short", "%1m" },
              { "time_hours_and_minutes_short", "%1h %2m" },
              { "progress_xp_needed_for_next_level", "%1 needed" },
              { "progress_percent_to_next_level", "%1% to go" },
          })
    {
    }
};

// A session whose character configuration holds the analytics storages,
// a window to show the widgets in, the client's context menu and a premium
// state that tests switch.
class TAnalyticsWidgetRig : public testing::Test {
protected:
    // The body runs before the members are destroyed, so the application lets go of m_Translator
    // while it is still intact.
    ~TAnalyticsWidgetRig() override { QCoreApplication::removeTranslator(&m_Translator); }

    TAnalyticsWidgetRig()
    {
        // QSignalSpy and queued connections can carry a shared action only when the meta-object
        // system knows its type.
        qRegisterMetaType<std::shared_ptr<dravo::input::IGameAction>>();
        QCoreApplication::installTranslator(&m_Translator);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        // The loot and waste grids show their objects in container slots.
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::container::registerContainerViewQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::cyclopedia::registerCyclopediaViewQmlTypes);
        dravo::qmlcomponents::registerQmlTypes();
        // Set before any test body runs. m_pGainWaste and m_pItemTracking were built with this
        // same price storage, so they work with these values.
        m_pPrices->setMarketPrices({ { Rope, 100 }, { Sword, 1000 }, { Potion, 50 } });
        m_pConfiguration->registerPart(m_pPrices);
        m_pConfiguration->registerPart(m_pGainWaste);
        m_pConfiguration->registerPart(m_pImpact);
        m_pConfiguration->registerPart(m_pDamageInput);
        m_pConfiguration->registerPart(m_pProgress);
        m_pConfiguration->registerPart(m_pHunting);
        m_pConfiguration->registerPart(m_pItemTracking);
        // The premium state is asked for at call time, so a later setPremium() counts without
        // setting the query again. The lambda captures the fixture, which therefore has to outlive
        // every use of the query.
        m_pItemTracking->setPremiumStatusQuery([this] { return m_pPremium->isPremium(); });
        m_pConfiguration->registerPart(std::make_shared<dravo::config::TSidebarOptions>());
        // Comes after all the parts are registered, so the load meets the complete set. The files
        // live in a fresh temporary directory, so nothing from another test is found there.
        m_pConfiguration->loadConfigurationForCharacter(7);
        // Only a default, so a derived fixture can add or replace behaviour with its own ON_CALL.
        ON_CALL(*m_pSession, getCharacterConfigurationManager())
            .WillByDefault(testing::Return(m_pConfiguration));
        setPremium(true);
    }

    // Both arguments change together: premium goes with a value other than zero, no premium with
    // zero. Open widgets that are connected to m_pPremium see the switch too.
    void setPremium(bool premium) { m_pPremium->setPremiumData(premium, premium ? 2000000000U : 0U); }

    // For a widget used without a manager. The connection ends with the widget, which has to be
    // destroyed before the fixture because the lambda writes to m_Actions.
    template<typename TWidget>
    void watchActions(TWidget &widget)
    {
        QObject::connect(&widget, &TWidget::publishGameAction,
            [this](
                const std::shared_ptr<dravo::input::IGameAction> &pAction) { m_Actions.push_back(pAction); });
    }

    // Keeps the order of the menu and shows a separator as "-", so a test can compare the whole
    // structure with one list.
    std::vector<QString> menuTexts() const
    {
        std::vector<QString> texts;
        for (const dravo::gamewindow::TContextMenuEntryItem *pEntry : m_Menu.entryItems())
            texts.push_back(pEntry->isSeparator() ? QStringLiteral("-") : pEntry->text());
        return texts;
    }

    // Shows a widget in the window and clicks the menu button in its header.
    void clickHeaderMenuButton(QQuickItem *pWidget)
    {
        // The ASSERT macros need a function returning void and leave only this function, so a
        // caller that goes on has to check HasFatalFailure().
        ASSERT_NE(pWidget, nullptr);
        // The widget must be part of the window's scene before the click: mapToScene() and the
        // delivery of the mouse event both depend on it, and isVisible() takes the parents into
        // account.
        pWidget->setParentItem(m_Window.rootItem());
        pWidget->setSize(QSizeF(176, 250));
        auto *pButton = pWidget->findChild<QQuickItem *>(QStringLiteral("sidebarWidgetContextMenuButton"));
        ASSERT_NE(pButton, nullptr);
        ASSERT_TRUE(pButton->isVisible());
        const auto *pClose = pWidget->findChild<QQuickItem *>(QStringLiteral("sidebarWidgetCloseButton"));
        ASSERT_NE(pClose, nullptr);
        // For example, a button at x = 140 that is 12 wide ends at 152, so the close button may
        // start at 152 or later.
        EXPECT_LE(pButton->x() + pButton->width(), pClose->x()) << "the close button stays free";
        const QPointF centre = pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2));
        // A click needs both events. The button state describes what is held after the event,
        // hence the left button for the press and none for the release. sendEvent() delivers
        // directly, so the handlers have run when it returns.
        for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
            QMouseEvent event(type, centre, centre, Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(m_Window.window(), &event);
        }
    }

    // The lens help's caption and text, when it covers the widget's content.
    static std::pair<QString, QString> lenshelpOver(QQuickItem *pWidget, const char *objectName)
    {
        auto *pLens = pWidget->findChild<QQuickItem *>(QLatin1String(objectName));
        // Equal size alone would also accept a collapsed lens help in a collapsed parent, so a
        // height of at least 100 is required too. The widget needs its size first, which
        // clickHeaderMenuButton() gives it.
        if (pLens == nullptr || pLens->parentItem() == nullptr ||
            pLens->size() != pLens->parentItem()->size() || pLens->height() < 100)
            return {};
        return { pLens->property("caption").toString(), pLens->property("content").toString() };
    }

    // Compares the whole text and returns the first match; nullptr means that no entry has this
    // text.
    dravo::gamewindow::TContextMenuEntryItem *menuEntry(const QString &text) const
    {
        for (dravo::gamewindow::TContextMenuEntryItem *pEntry : m_Menu.entryItems()) {
            if (pEntry->text() == text)
                return pEntry;
        }
        return nullptr;
    }

    static constexpr std::uint16_t Potion = 266;
    static constexpr std::uint16_t Rope = 3003;
    static constexpr std::uint16_t Sword = 3264;
    // In milliseconds, so one minute later is Start + 60000.
    static constexpr ::shared::TMilliseconds Start = 1700000000000;

    TAnalyticsTestTranslator m_Translator;
    // Declared before everything that works with files, so the directory is removed only after
    // those members are gone.
    QTemporaryDir m_Directory;
    std::shared_ptr<dravo::test::TThreadNotingFiles> m_pDisk =
        std::make_shared<dravo::test::TThreadNotingFiles>();
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFiles =
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(QDir(m_Directory.path()), m_pDisk);
    std::shared_ptr<dravo::config::TCharacterConfigurationManager> m_pConfiguration =
        std::make_shared<dravo::config::TCharacterConfigurationManager>(m_pFiles);
    std::shared_ptr<dravo::cyclopedia::TItemPriceStorage> m_pPrices =
        std::make_shared<dravo::cyclopedia::TItemPriceStorage>();
    std::shared_ptr<dravo::cyclopedia::TGainWasteStorage> m_pGainWaste =
        std::make_shared<dravo::cyclopedia::TGainWasteStorage>(
            m_pPrices, [](const auto &) { return QString(); });
    std::shared_ptr<dravo::cyclopedia::TImpactStorage> m_pImpact =
        std::make_shared<dravo::cyclopedia::TImpactStorage>();
    std::shared_ptr<dravo::cyclopedia::TDamageInputStorage> m_pDamageInput =
        std::make_shared<dravo::cyclopedia::TDamageInputStorage>();
    std::shared_ptr<dravo::cyclopedia::TProgressStorage> m_pProgress =
        std::make_shared<dravo::cyclopedia::TProgressStorage>();
    // Works on the same progress storage that is registered as a part of its own, so what a test
    // feeds into m_pProgress is visible here.
    std::shared_ptr<dravo::cyclopedia::THuntingSessionStorage> m_pHunting =
        std::make_shared<dravo::cyclopedia::THuntingSessionStorage>(m_pProgress);
    std::shared_ptr<dravo::cyclopedia::TItemTrackingStorage> m_pItemTracking =
        std::make_shared<dravo::cyclopedia::TItemTrackingStorage>(nullptr, m_pPrices, nullptr);
    std::shared_ptr<dravo::game::TPremiumTimeStorage> m_pPremium =
        std::make_shared<dravo::game::TPremiumTimeStorage>(std::make_shared<::shared::TClockService>(0));
    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    TSidebarTestWindow m_Window;
    // Needs the window's engine and root item, so it is declared after m_Window and destroyed
    // before it.
    dravo::gamewindow::TContextMenuController m_Menu { m_Window.engine(), m_Window.rootItem(),
        std::make_shared<TIgnoredEventFilterModes>() };
    // Grows over the whole test, as the rig never empties it. A test that counts actions from a
    // certain point on clears it first.
    std::vector<std::shared_ptr<dravo::input::IGameAction>> m_Actions;
};
