#include "authentication/view/characterselection/TCharacterSelectionController.h"
#include "client/ClientResources.h"
#include "config/clientoptions/TClientOptions.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "support/Eventually.h"

#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using dravo::authentication::TCharacterSelectionController;

// Characters of these names on one world.
void setCharacters(TCharacterSelectionController &controller, const QStringList &names)
{
    dravo::authentication::TWorldListEntry world;
    world.id = 1;
    world.name = QStringLiteral("Aurora");
    std::vector<dravo::authentication::TCharacterListEntry> characters;
    for (const QString &name : names) {
        characters.emplace_back().name = name;
        characters.back().worldId = 1;
    }
    controller.setCharacterData(characters, { { 1, world } });
}

// The view is loaded from the client's resources and bound to its controller.
TEST(CharacterSelectionView, OpensBoundToItsControllerAndCloses)
{
    dravo::client::initializeClientResources();
    dravo::qmlcomponents::registerQmlTypes();
    QQmlEngine engine;
    QQuickItem dialogParent;
    TCharacterSelectionController controller(
        std::make_shared<dravo::config::TClientOptions>(), &engine, &dialogParent);
    setCharacters(controller, { QStringLiteral("<b>Ada</b>") });

    controller.showCharacterSelection();
    QQuickItem *pItem = controller.dialogItem();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->property("controller").value<QObject *>(), &controller);
    EXPECT_EQ(pItem->parentItem(), controller.getPlaceholderItem()) << "the dialog lies in its mouse shield";
    EXPECT_EQ(controller.mouseShieldItem()->parentItem(), &dialogParent);
    EXPECT_TRUE(pItem->isVisible());
    EXPECT_NE(pItem->findChild<QQuickItem *>(QStringLiteral("dialogCaptionBar")), nullptr)
        << "the list stands on the dialog frame";

    QSignalSpy closed(&controller, &TCharacterSelectionController::dialogClosed);
    QSignalSpy aborted(&controller, &TCharacterSelectionController::abort);
    controller.onCancelClicked();
    EXPECT_EQ(controller.dialogItem(), nullptr);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(aborted.count(), 1);
}

QQuickItem *findItem(QQuickItem *pItem, const QString &objectName)
{
    for (QQuickItem *pChild : pItem->childItems()) {
        if (pChild->objectName() == objectName)
            return pChild;
        if (QQuickItem *pFound = findItem(pChild, objectName))
            return pFound;
    }
    return nullptr;
}

// The item's own rectangle; a text's bounding rectangle is that of its letters.
QRectF geometry(const QQuickItem *pItem)
{
    return QRectF(0, 0, pItem->width(), pItem->height());
}

const QString LongName = QStringLiteral("Mira Stonehand of the Very Long Name That Goes On and On");
const QString ShortName = QStringLiteral("Tobin Ashwell");

// The character list of two characters in a window of the client's size.
class CharacterSelectionWindow : public ::testing::Test {
protected:
    explicit CharacterSelectionWindow(bool showOutfits = false)
        : m_ShowOutfits(showOutfits)
    {
    }

    void SetUp() override
    {
        dravo::client::initializeClientResources();
        dravo::qmlcomponents::registerQmlTypes();
        // The widths of the texts the player reads decide the layout.
        ASSERT_TRUE(m_Translator.load(QStringLiteral(DRAVO_CLIENT_BUILD_DIR "/client.en.qm")));
        QCoreApplication::installTranslator(&m_Translator);
        // The backend must be chosen before the first window is made.
        QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));
        m_pWindow = std::make_unique<QQuickWindow>();
        m_pWindow->resize(1280, 800);
        m_pOptions->setBoolOption(dravo::config::EClientOption::characterSelectionShowOutfits, m_ShowOutfits);

        dravo::authentication::TWorldListEntry world;
        world.id = 1;
        world.name = QStringLiteral("Aurelia");
        world.externalAddressProtected = world.externalAddressUnprotected = QStringLiteral("127.0.0.1");
        world.externalPortProtected = 7171;
        world.externalPortUnprotected = 7172;
        dravo::authentication::TCharacterListEntry character;
        character.worldId = 1;
        character.level = 48;
        character.vocation = QStringLiteral("Knight");
        character.isMainCharacter = true;
        character.name = LongName;
        dravo::authentication::TCharacterListEntry other = character;
        other.name = ShortName;
        other.isMainCharacter = false;
        m_pController =
            std::make_unique<TCharacterSelectionController>(m_pOptions, &m_Engine, m_pWindow->contentItem());
        m_pController->setCharacterData({ character, other }, { { 1, world } });
    }

    void TearDown() override { QCoreApplication::removeTranslator(&m_Translator); }

    QTranslator m_Translator;
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    QQmlEngine m_Engine;
    std::unique_ptr<QQuickWindow> m_pWindow;
    std::unique_ptr<TCharacterSelectionController> m_pController;
    const bool m_ShowOutfits;
};

// The header and every row must lay out the same columns, and nothing may run
// past the dialog's edge: with and without the outfit column, and with a name
// that is longer than its column.
class CharacterTableLayout : public CharacterSelectionWindow, public ::testing::WithParamInterface<bool> {
protected:
    CharacterTableLayout()
        : CharacterSelectionWindow(GetParam())
    {
    }
};

// The list opens with the last played character selected. A busy client can
// take a key before the view has come round to that selection; Return must
// still log in the character the player sees selected, not be dropped.
TEST_F(CharacterSelectionWindow, AReturnAsSoonAsTheListShowsLogsInTheLastPlayedCharacter)
{
    m_pWindow->show();
    m_pWindow->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pWindow.get()));
    for (const QString &lastPlayed : { ShortName, LongName }) {
        SCOPED_TRACE(lastPlayed.toStdString());
        QSignalSpy login(m_pController.get(), &TCharacterSelectionController::requestCharacterLogin);
        m_pController->setLastSelectedCharacterName(lastPlayed);
        m_pController->showCharacterSelection();
        QQuickItem *pDialog = m_pController->dialogItem();
        ASSERT_NE(pDialog, nullptr);
        // No turn of the event loop between showing the list and the key.
        pDialog->forceActiveFocus();
        ASSERT_EQ(m_pWindow->activeFocusItem(), pDialog);
        QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
        ASSERT_EQ(login.count(), 1);
        ASSERT_EQ(m_pController->pendingCharacterLogins().size(), 1u);
        EXPECT_EQ(m_pController->pendingCharacterLogins().front().characterName, lastPlayed);
        m_pController->closeCharacterSelection();
    }
}

TEST_P(CharacterTableLayout, HeaderAndRowsShareTheColumnsInsideTheDialog)
{
    m_pController->showCharacterSelection();
    m_pWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    QQuickItem *pDialog = m_pController->dialogItem();
    ASSERT_NE(pDialog, nullptr);
    // The first row is selected, so that its pin button shows.
    EXPECT_EVENTUALLY(findItem(pDialog, QStringLiteral("characterRow0")) != nullptr);
    QQuickItem *pRow = findItem(pDialog, QStringLiteral("characterRow0"));

    for (int column = 0; column < 6; ++column) {
        SCOPED_TRACE(column);
        QQuickItem *pHeaderCell = findItem(pDialog, QStringLiteral("headerCell%1").arg(column));
        QQuickItem *pCell = findItem(pRow, QStringLiteral("cell%1").arg(column));
        ASSERT_NE(pHeaderCell, nullptr);
        ASSERT_NE(pCell, nullptr);
        EXPECT_EQ(pHeaderCell->isVisible(), column != 0 || GetParam());
        EXPECT_EQ(pCell->isVisible(), pHeaderCell->isVisible());
        if (!pCell->isVisible())
            continue;
        const QRectF header = pHeaderCell->mapRectToItem(pDialog, geometry(pHeaderCell));
        const QRectF cell = pCell->mapRectToItem(pDialog, geometry(pCell));
        EXPECT_GT(cell.width(), 0);
        EXPECT_DOUBLE_EQ(cell.left(), header.left());
        EXPECT_DOUBLE_EQ(cell.width(), header.width());
        EXPECT_GE(cell.left(), 0);
        EXPECT_LE(cell.right(), pDialog->width());
    }
    EXPECT_LE(pRow->mapRectToItem(pDialog, geometry(pRow)).right(), pDialog->width());
}

// Letters typed on the list select the first character whose name holds
// them, whatever their case; other keys leave the selection alone.
TEST(CharacterSelectionView, TypedLettersSelectACharacterByName)
{
    dravo::client::initializeClientResources();
    dravo::qmlcomponents::registerQmlTypes();
    QQmlEngine engine;
    QQuickItem dialogParent;
    TCharacterSelectionController controller(
        std::make_shared<dravo::config::TClientOptions>(), &engine, &dialogParent);
    setCharacters(
        controller, { QStringLiteral("Ada"), QStringLiteral("Mira Stonehand"), QStringLiteral("Tom") });
    controller.showCharacterSelection();
    QQuickItem *pItem = controller.dialogItem();
    ASSERT_NE(pItem, nullptr);

    const auto press = [pItem](int key, const QString &text) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(pItem, &event);
    };
    press(Qt::Key_S, QStringLiteral("s"));
    press(Qt::Key_T, QStringLiteral("T"));
    EXPECT_EQ(pItem->property("searchText").toString().toLower(), QStringLiteral("st"));
    EXPECT_EQ(pItem->property("selectedRow").toInt(), 1) << "\"st\" is in Mira Stonehand only";
    press(Qt::Key_1, QStringLiteral("1"));
    EXPECT_EQ(pItem->property("searchText").toString().toLower(), QStringLiteral("st"));
    EXPECT_EQ(pItem->property("selectedRow").toInt(), 1);
}

// A character without daily reward data shows the deactivated state.
TEST(CharacterSelectionView, ARowWithoutRewardDataShowsTheDeactivatedRewardIcon)
{
    dravo::client::initializeClientResources();
    dravo::qmlcomponents::registerQmlTypes();
    QQmlEngine engine;
    QQuickItem dialogParent;
    TCharacterSelectionController controller(
        std::make_shared<dravo::config::TClientOptions>(), &engine, &dialogParent);
    setCharacters(controller, { QStringLiteral("Ada") });
    controller.showCharacterSelection();
    ASSERT_NE(controller.dialogItem(), nullptr);
    QQuickItem *pStatus = nullptr;
    EXPECT_EVENTUALLY(
        (pStatus = findItem(controller.dialogItem(), QStringLiteral("dailyRewardStatus_0"))) != nullptr);
    ASSERT_NE(pStatus, nullptr);
    EXPECT_TRUE(pStatus->property("source").toUrl().toString().endsWith(
        QStringLiteral("icon-dailyrewarddeactivated.png")));
    EXPECT_EQ(pStatus->property("tooltip").toString(), qtTrId("dailyreward_state_not_available"));
}

INSTANTIATE_TEST_SUITE_P(Outfits, CharacterTableLayout, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "Shown" : "Hidden"; });

} // namespace
