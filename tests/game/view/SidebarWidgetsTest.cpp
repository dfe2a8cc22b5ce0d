/*
 * Checks the skills widget and the spell list widget as they run in a sidebar: built on a test
 * window, given a session by initializeWidget, then changed through player data, stored options or
 * their context menus. Menu choices are simulated by emitting the entries' signals, and the tests
 * then compare the widget's state with the sidebar options held by the rig. Signal spies count the
 * writes to those options, which tells a player's choice from options merely being applied.
 * Actions meant for the rest of the client are caught at publishGameAction.
 */
#include "CharacterPanelRig.h"
#include "PanelTestTranslator.h"
#include "SidebarTestWindow.h"
#include "TIgnoredEventFilterModes.h"
#include "game/spells/TSpellInfoStorage.h"
#include "game/view/GameViewQmlTypeRegistration.h"
#include "game/view/skills/TSkillsWidgetController.h"
#include "game/view/spelllist/TSpellListWidgetController.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/FeatureGameActions.h"

#include <gtest/gtest.h>

namespace {

using dravo::game::TSkillsWidgetController;
using dravo::game::TSkillsWidgetEntryData;
using dravo::game::TSpellListWidgetController;
using Entry = TSkillsWidgetEntryData;

class SidebarWidgetsTest : public ::testing::Test {
protected:
    // The QML types are registered before a test builds its widget. The metatype lets QSignalSpy
    // keep a shared_ptr to IGameAction as a QVariant, from which the store test reads it back.
    SidebarWidgetsTest()
    {
        dravo::gamewindow::registerGameWindowQmlTypes();
        dravo::game::registerGameViewQmlTypes();
        qRegisterMetaType<std::shared_ptr<dravo::input::IGameAction>>();
    }

    // Finds an entry of the menu opened last by its text id, the part before the first "|", so
    // arguments behind it do not matter. Returns null when there is no such entry. Look entries up
    // again after each new menu request instead of keeping the pointer.
    dravo::gamewindow::TContextMenuEntryItem *menuEntry(const QString &id) const
    {
        for (auto *pEntry : m_Menu.entryItems()) {
            if (!pEntry->isSeparator() && pEntry->text().section('|', 0, 0) == id)
                return pEntry;
        }
        return nullptr;
    }

    TPanelTestTranslator m_Translator;
    TCharacterPanelRig m_Rig;
    TSidebarTestWindow m_Window;
    // Takes its engine and root item from m_Window, so it has to be declared after it. The tests
    // do not pass it to a widget, yet they read the menus the widgets request from here.
    dravo::gamewindow::TContextMenuController m_Menu { m_Window.engine(), m_Window.rootItem(),
        std::make_shared<TIgnoredEventFilterModes>() };
};

TEST_F(SidebarWidgetsTest, TheSkillsWidgetListsItsFixedRowsWithEveryBarShown)
{
    TSkillsWidgetController widget(m_Window.rootItem(), m_Window.engine());
    // The expected kind of each row from top to bottom. A kind does not identify a row: 3 and 21
    // each occur twice in succession and 0 stands at rows 12, 21 and 27. The separator type tells
    // such rows apart, as for row 3 with the boost button and row 22 with the caption.
    const int kinds[] = { 2, 1, 3, 3, 6, 7, 18, 9, 8, 17, 19, 20, 0, 4, 15, 12, 13, 14, 11, 10, 16, 0, 21, 21,
        22, 23, 24, 0, 25, 26, 27, 28 };
    const QList<QObject *> rows = widget.skillsModel();
    // Has to stop the test on a mismatch, since the loop uses the row number as an index into the
    // 32 kinds.
    ASSERT_EQ(rows.size(), 32);
    for (int row = 0; row < rows.size(); ++row)
        EXPECT_EQ(qobject_cast<Entry *>(rows[row])->getKind(), kinds[row]) << row;
    EXPECT_EQ(qobject_cast<Entry *>(rows[3])->getSeparatorType(), Entry::XP_BOOST_BUTTON);
    EXPECT_EQ(qobject_cast<Entry *>(rows[22])->getSeparatorType(), Entry::CAPTION);
    for (const int kind : { 2, 19, 20, 4, 15, 12, 13, 14, 11, 10, 16 })
        EXPECT_TRUE(widget.valueEntry(kind)->isProgressBarVisible()) << kind;
    EXPECT_FALSE(widget.valueEntry(Entry::CAPACITY)->isProgressBarVisible());

    // The rows show the character's values once a session is there.
    m_Rig.pPlayer->setLevel(12);
    m_Rig.pPlayer->setCurrentHitpoints(1234);
    m_Rig.settle();
    widget.initializeWidget(m_Rig.pSession);
    EXPECT_EQ(widget.valueEntry(Entry::LEVEL)->getValueString(), "12");
    EXPECT_EQ(widget.valueEntry(Entry::HIT_POINTS)->getValueString(), "1,234");
    // A later change has to reach the same entry without a second initializeWidget call.
    m_Rig.pPlayer->setCurrentHitpoints(99);
    m_Rig.settle();
    EXPECT_EQ(widget.valueEntry(Entry::HIT_POINTS)->getValueString(), "99");
}

TEST_F(SidebarWidgetsTest, TheMenuHidesABarAndStoresTheChoiceOnce)
{
    TSkillsWidgetController widget(m_Window.rootItem(), m_Window.engine());
    widget.initializeWidget(m_Rig.pSession);
    // Created after initializeWidget, so the counts cover what the menu choices write.
    QSignalSpy saved(&m_Rig.sidebarOptions(), &dravo::config::TSidebarOptions::skillsWidgetOptionsChanged);

    // Calls the method by name as QML would. The assertion fails if it is renamed or can no longer
    // be invoked.
    ASSERT_TRUE(QMetaObject::invokeMethod(&widget, "onRequestContextMenu"));
    ASSERT_NE(menuEntry("show_all_skill_bars"), nullptr);
    EXPECT_TRUE(menuEntry("show_all_skill_bars")->checked());
    // Hiding one bar stores its kind: stamina is 19, so the set of invisible bars becomes { 19 },
    // written once.
    emit menuEntry("stamina")->toggled(false);
    EXPECT_FALSE(widget.valueEntry(Entry::STAMINA)->isProgressBarVisible());
    EXPECT_EQ(
        m_Rig.sidebarOptions().skillsWidgetOptions().invisibleProgressBars, std::set<std::int32_t> { 19 });
    EXPECT_EQ(saved.count(), 1);

    // The menu is requested again to see the new state. One hidden bar is enough to uncheck the
    // entry for all bars.
    ASSERT_TRUE(QMetaObject::invokeMethod(&widget, "onRequestContextMenu"));
    EXPECT_FALSE(menuEntry("show_all_skill_bars")->checked());
    EXPECT_FALSE(menuEntry("stamina")->checked());
    emit menuEntry("show_all_skill_bars")->toggled(true);
    EXPECT_TRUE(widget.valueEntry(Entry::STAMINA)->isProgressBarVisible());
    EXPECT_TRUE(m_Rig.sidebarOptions().skillsWidgetOptions().invisibleProgressBars.empty());
    // Two choices, two writes: showing all bars again is stored as one change and leaves the set
    // empty.
    EXPECT_EQ(saved.count(), 2);
}

TEST_F(SidebarWidgetsTest, StoredHiddenBarsApplyWithoutBeingWrittenBack)
{
    dravo::config::TSkillsWidgetOptions options;
    options.invisibleProgressBars = { Entry::MAGIC_LEVEL, Entry::SHIELDING };
    // Stored before the spy and the widget exist, so a count above zero at the end could come only
    // from the widget writing back what it had just read.
    m_Rig.sidebarOptions().setSkillsWidgetOptions(options);
    QSignalSpy saved(&m_Rig.sidebarOptions(), &dravo::config::TSidebarOptions::skillsWidgetOptionsChanged);

    TSkillsWidgetController widget(m_Window.rootItem(), m_Window.engine());
    widget.initializeWidget(m_Rig.pSession);
    // The eleven kinds that have a progress bar. Two of them are stored as hidden, and the other
    // nine must stay visible.
    for (const int kind : { 2, 19, 20, 4, 15, 12, 13, 14, 11, 10, 16 }) {
        const bool hidden = kind == Entry::MAGIC_LEVEL || kind == Entry::SHIELDING;
        EXPECT_EQ(widget.valueEntry(kind)->isProgressBarVisible(), !hidden) << kind;
    }
    EXPECT_EQ(saved.count(), 0);
}

TEST_F(SidebarWidgetsTest, TheBoostButtonFollowsThePlayerDataAndOpensTheStore)
{
    TSkillsWidgetController widget(m_Window.rootItem(), m_Window.engine());
    widget.initializeWidget(m_Rig.pSession);
    // Row 3 is the separator that carries the boost button. The pointer is kept across the player
    // update, so the row must be changed in place and not replaced.
    auto *pButtonRow = qobject_cast<Entry *>(widget.skillsModel().at(3));
    EXPECT_FALSE(pButtonRow->getShowButton());
    m_Rig.pPlayer->setStoreExperienceBoostPurchasable(true);
    m_Rig.settle();
    EXPECT_TRUE(pButtonRow->getShowButton());

    QSignalSpy published(&widget, &TSkillsWidgetController::publishGameAction);
    QMetaObject::invokeMethod(widget.widgetQuickItem(), "openStoreWithXpBoost");
    ASSERT_EQ(published.count(), 1);
    // Unpacks the first argument of the first recorded signal. The dynamic cast gives null for
    // another kind of action, which the next assertion catches before the values are read.
    const auto pAction = std::dynamic_pointer_cast<dravo::input::TGameActionOpenStore>(
        published.at(0).at(0).value<std::shared_ptr<dravo::input::IGameAction>>());
    ASSERT_NE(pAction, nullptr);
    EXPECT_EQ(pAction->getValue().openAction, 1);
    EXPECT_EQ(pAction->getValue().categoryType, 1);
}

TEST_F(SidebarWidgetsTest, StoredSpellListOptionsApplyWhole)
{
    const std::shared_ptr<dravo::game::TSpellInfoStorage> pSpells =
        std::make_shared<dravo::game::TSpellInfoStorage>();
    dravo::config::TSpellListWidgetOptions stored;
    stored.showUnkownSpells = true;
    stored.showKnightSpells = false;
    stored.showSupportSpellGroup = false;
    stored.showFreeSpells = false;
    m_Rig.sidebarOptions().setSpellListWidgetOptions(stored);
    QSignalSpy saved(&m_Rig.sidebarOptions(), &dravo::config::TSidebarOptions::spellListWidgetOptionsChanged);

    TSpellListWidgetController widget(m_Window.rootItem(), m_Window.engine(), pSpells);
    widget.initializeWidget(m_Rig.pSession);

    // A first changed choice written back alone would have lost the others.
    const dravo::config::TSpellListWidgetOptions after = m_Rig.sidebarOptions().spellListWidgetOptions();
    EXPECT_TRUE(after.showUnkownSpells);
    EXPECT_FALSE(after.showKnightSpells);
    EXPECT_FALSE(after.showSupportSpellGroup);
    EXPECT_FALSE(after.showFreeSpells);
    // The filter names differ from the option names: showUnkownSpells drives showUnknownSpells,
    // and showFreeSpells drives showFreeAccountSpells.
    EXPECT_TRUE(widget.spellList().filters().showUnknownSpells);
    EXPECT_FALSE(widget.spellList().filters().showFreeAccountSpells);
    // One write while the options are applied is tolerated, provided it holds the complete set
    // checked above.
    EXPECT_LE(saved.count(), 1);
    // Without at least two rows the loop below would compare nothing and pass.
    ASSERT_GT(widget.spellList().rowCount(), 1);
    // Compares each row with the one before it, ignoring case. Equal texts are allowed next to
    // each other.
    for (int row = 1; row < widget.spellList().rowCount(); ++row) {
        EXPECT_LE(widget.spellList().index(row - 1, 0).data(Qt::UserRole + 2).toString().toLower(),
            widget.spellList().index(row, 0).data(Qt::UserRole + 2).toString().toLower());
    }
}

TEST_F(SidebarWidgetsTest, TheSpellListMenuFiltersAndStoresAtOnce)
{
    const std::shared_ptr<dravo::game::TSpellInfoStorage> pSpells =
        std::make_shared<dravo::game::TSpellInfoStorage>();
    TSpellListWidgetController widget(m_Window.rootItem(), m_Window.engine(), pSpells);
    widget.initializeWidget(m_Rig.pSession);
    widget.onShowContextMenu();
    EXPECT_TRUE(menuEntry("spelllist_show_only_known_spells")->checked());
    EXPECT_TRUE(menuEntry("spelllist_all_vocations")->checked());
    EXPECT_FALSE(menuEntry("spelllist_only_current_vocation")->checked());

    // The menu entry is the reverse of the stored option: unchecking "only known" sets
    // showUnkownSpells to true, and rows appear although no spell was made known here.
    emit menuEntry("spelllist_show_only_known_spells")->toggled(false);
    EXPECT_GT(widget.spellList().rowCount(), 0);
    EXPECT_TRUE(m_Rig.sidebarOptions().spellListWidgetOptions().showUnkownSpells);

    widget.onShowContextMenu();
    // Unchecking all vocations clears the four vocation options together, which empties the list
    // even though unknown spells are still shown.
    emit menuEntry("spelllist_all_vocations")->toggled(false);
    EXPECT_EQ(widget.spellList().rowCount(), 0) << "a spell must match an enabled vocation";
    const auto options = m_Rig.sidebarOptions().spellListWidgetOptions();
    EXPECT_FALSE(options.showDruidSpells || options.showKnightSpells || options.showPaladinSpells ||
        options.showSorcererSpells);
}

// Casting from the list says the words in the local chat; a spell that takes a
// parameter is said without one, and nothing is said without a session.
TEST_F(SidebarWidgetsTest, CastingFromTheSpellListSaysTheWords)
{
    const std::shared_ptr<dravo::game::TSpellInfoStorage> pSpells =
        std::make_shared<dravo::game::TSpellInfoStorage>();
    TSpellListWidgetController widget(m_Window.rootItem(), m_Window.engine(), pSpells);
    std::vector<std::shared_ptr<dravo::input::IGameAction>> said;
    QObject::connect(&widget, &TSpellListWidgetController::publishGameAction,
        [&said](const std::shared_ptr<dravo::input::IGameAction> &pAction) { said.push_back(pAction); });
    widget.castSpell(1);
    EXPECT_TRUE(said.empty()) << "no session";

    widget.initializeWidget(m_Rig.pSession);
    // None of these ids may say anything. 65536 + 1 = 65537 is the delicate one: cut down to 16
    // bits it would become 1, which is a valid spell, so the range has to be checked before the id
    // is narrowed.
    for (const int unknown : { 0, -1, 65536 + 1, 9999 })
        widget.castSpell(unknown);
    EXPECT_TRUE(said.empty());

    widget.castSpell(1);
    widget.castSpell(81);
    ASSERT_EQ(said.size(), 2U);
    using Talk = dravo::input::TGameActionSendChatMessageWithSpeechVolume;
    std::vector<QString> words;
    for (const auto &pAction : said) {
        ASSERT_EQ(pAction->getActionType(), Talk::ActionType);
        // The static cast relies on the action type asserted just before. Keep the two together.
        const auto &talk = static_cast<const Talk &>(*pAction);
        EXPECT_EQ(talk.getSpeechVolume(), 1) << "said, neither whispered nor yelled";
        words.push_back(talk.getText());
    }
    EXPECT_EQ(words, (std::vector<QString> { QStringLiteral("kalen"), QStringLiteral("kasin fen") }));
}

} // namespace
