/*
 * Drives an action button controller with scripted cooldown records and explicit times, and checks
 * the percent, text, signals, tooltip and trigger it hands out. A case assigns a spell, object,
 * ability or text to the button, stores the matching cooldown in the scripted storage, and calls
 * updateCooldown with a chosen time; the controller then derives its overlay values from that
 * pair. Since the time is an argument, no case waits for a real clock. The last controller case
 * feeds the resulting percent into the pie drawing and samples pixels, so the arithmetic and the
 * picture are checked as one chain.
 */
#include "game/cooldowns/TCooldownStorage.h"
#include "game/spells/RuneInfo.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "input/gameactions/TGameActionActionButtonTriggered.h"
#include "inputhandling/actionbars/TActionButtonController.h"
#include "network/ManualClock.h"
#include "shared/imageprovider/CooldownPie.h"
#include "support/TableTranslator.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>
#include <map>

namespace inputhandling {
namespace {

using namespace dravo::input;
using ::shared::TMilliseconds;

constexpr std::uint16_t HealingSpell = 1;
constexpr std::uint8_t CounterAbility = 200;
constexpr std::uint8_t AnchoredAbility = 201;

// Cooldown records as the tests set them, whatever the spell table says.
class TScriptedCooldownStorage : public dravo::game::TCooldownStorage {
public:
    // The base gets null for its first two arguments, so a test may only reach base functions that
    // work without them. The three overrides below answer from plain fields instead, while
    // setMultiUseCooldown still runs the base code.
    TScriptedCooldownStorage()
        : TCooldownStorage(nullptr, nullptr, std::make_shared<TManualClock>())
    {
    }

    dravo::game::TCooldownInfo getSpellCooldownWithGroups(
        std::uint16_t spellId, TMilliseconds now) const override
    {
        Q_UNUSED(now)
        const auto found = spells.find(spellId);
        // A spell without a record gets a default-constructed cooldown, so a test that sets
        // nothing for a spell needs no extra setup.
        return found == spells.end() ? dravo::game::TCooldownInfo() : found->second;
    }
    dravo::game::TPassiveAbilityCooldown getPassiveAbilityCooldown(std::uint8_t) const override
    {
        // The ability id is ignored here and in the counter getter: one value serves whichever
        // ability the button holds, so a test can script just one anchored cooldown and one
        // counter at a time.
        return anchored;
    }
    dravo::game::TPassiveAbilityCounter getPassiveAbilityCounter(std::uint8_t) const override
    {
        return counter;
    }

    std::map<std::uint16_t, dravo::game::TCooldownInfo> spells;
    dravo::game::TPassiveAbilityCooldown anchored;
    dravo::game::TPassiveAbilityCounter counter;
};

// Knows exactly two abilities, one counted and one anchored, so that both kinds of passive
// cooldown can be assigned without loading real ability data.
class TTwoAbilityInfoStorage : public dravo::game::TPassiveAbilityInfoStorage {
public:
    std::optional<dravo::game::TPassiveAbilityInfo> findPassiveAbilityInfo(
        std::uint8_t abilityId) const override
    {
        if (abilityId != CounterAbility && abilityId != AnchoredAbility)
            return std::nullopt;
        dravo::game::TPassiveAbilityInfo info;
        info.enumId = abilityId;
        info.name = QStringLiteral("<b>Ability</b>");
        // This flag is the only difference between the two records apart from the id: true for
        // 200, false for 201.
        info.usesCounter = abilityId == CounterAbility;
        return info;
    }
    QString passiveAbilityName(std::uint8_t abilityId) const override
    {
        const auto info = findPassiveAbilityInfo(abilityId);
        return info ? info->name : QString();
    }
};

// GoogleTest builds a new fixture for each test, so cooldowns and button state set in one never
// reach the next.
class ActionButtonControllerTest : public ::testing::Test {
protected:
    void spellCooldown(TMilliseconds total, TMilliseconds end)
    {
        // The second field is the full length and the third the end time. With total 4000 and end
        // 10000, time 9000 leaves 1000 ms, which is 25 percent. A second call replaces the record.
        m_cooldowns.spells[HealingSpell] = dravo::game::TCooldownInfo { 0, total, end };
    }

    const std::shared_ptr<dravo::game::TSpellInfoStorage> m_pSpells =
        std::make_shared<dravo::game::TSpellInfoStorage>();
    const std::shared_ptr<TTwoAbilityInfoStorage> m_pAbilities = std::make_shared<TTwoAbilityInfoStorage>();
    TScriptedCooldownStorage m_cooldowns;
    // Must stay below the two storages, because members are initialised in declaration order and
    // this initialiser reads both pointers. 3 is the action bar and 7 the button, as the trigger
    // test reads them back.
    TActionButtonController m_button { m_pSpells, m_pAbilities, 3, 7 };
};

TEST_F(ActionButtonControllerTest, ASpellCooldownShowsItsPercentInStepsOfFive)
{
    m_button.setSpell(HealingSpell, QString());
    struct TFrame {
        TMilliseconds now;
        uint percent;
        const char *text;
    };
    spellCooldown(4000, 10000);
    // Both values round down. At 9001 there are 999 ms left, which is 24.975 percent and 0.999
    // seconds, so the button shows 20 and "0.9". At the end time the text is "0.0", not empty.
    const TFrame frames[] = {
        { 6000, 100, "4.0" },
        { 9000, 25, "1.0" },
        { 9001, 20, "0.9" },
        { 10000, 0, "0.0" },
    };
    for (const TFrame &frame : frames) {
        SCOPED_TRACE(frame.now);
        m_button.updateCooldown(m_cooldowns, frame.now);
        EXPECT_EQ(m_button.getCooldownRemainingPercent(), frame.percent);
        EXPECT_EQ(m_button.getCooldownText(), QString::fromLatin1(frame.text));
    }
}

// An object button shows the rune's cooldown for a rune, the shared
// multi-use cooldown for another multi-use object, and none for an object
// that is worn or used on its own.
TEST_F(ActionButtonControllerTest, AnObjectButtonShowsTheCooldownItsKindShares)
{
    using dravo::config::EHotkeyUseObjectType;
    // Takes whichever rune comes first, so the test depends on no particular id. The table must
    // hold at least one entry, since begin() is dereferenced.
    const std::uint16_t rune = dravo::game::getRuneInfoTable().begin()->first;
    constexpr std::uint16_t Plain = 3031;
    struct TCase {
        const char *name;
        std::uint16_t typeId;
        bool multiUse;
        EHotkeyUseObjectType useType;
        uint percent;
    };
    const TCase cases[] = {
        { "a multi-use object", Plain, true, EHotkeyUseObjectType::UseOnTarget, 50 },
        { "a rune", rune, false, EHotkeyUseObjectType::UseOnTarget, 50 },
        { "an object used alone", Plain, false, EHotkeyUseObjectType::Use, 0 },
        { "a worn multi-use object", Plain, true, EHotkeyUseObjectType::Equip, 0 },
    };
    // The only cooldown set here, so the rune's 50 percent comes from it as well. It runs from
    // 6000 to 10000; at 8000, 2000 of 4000 ms are left, which is 50 percent.
    m_cooldowns.setMultiUseCooldown(6000, 10000);
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.name);
        // A new button for each row keeps the percent of the previous row from being mistaken for
        // a result of this one.
        TActionButtonController button { m_pSpells, m_pAbilities, 3, 8 };
        dravo::appearances::TObjectAppearanceInstanceTypeID objectType;
        objectType.m_TypeID = row.typeId;
        button.setObject(objectType, row.useType, false);
        button.setObjectIsMultiUse(row.multiUse);
        button.updateCooldown(m_cooldowns, 8000);
        EXPECT_EQ(button.getCooldownRemainingPercent(), row.percent);
    }
}

TEST_F(ActionButtonControllerTest, SignalsFireOnlyOnChange)
{
    m_button.setSpell(HealingSpell, QString());
    spellCooldown(4000, 10000);
    // Both spies are attached after setSpell, so only signals raised by updateCooldown are
    // counted.
    QSignalSpy percent(&m_button, &TActionButtonController::cooldownRemainingPercentChanged);
    QSignalSpy text(&m_button, &TActionButtonController::cooldownTextChanged);
    struct TFrame {
        TMilliseconds now;
        int percentSignals;
        int textSignals;
    };
    // 1,900 ms left is 45 percent and "1.9"; 1,850 ms still 45 percent but
    // "1.8"; 1,810 ms changes neither.
    const TFrame frames[] = { { 8100, 1, 1 }, { 8100, 1, 1 }, { 8150, 1, 2 }, { 8190, 1, 2 } };
    // The expected counts are running totals over all frames, not signals per frame. The repeated
    // 8100 therefore keeps both at 1, and 8150 raises only the text count.
    for (const TFrame &frame : frames) {
        SCOPED_TRACE(frame.now);
        m_button.updateCooldown(m_cooldowns, frame.now);
        EXPECT_EQ(percent.count(), frame.percentSignals);
        EXPECT_EQ(text.count(), frame.textSignals);
    }
    EXPECT_EQ(m_button.getCooldownRemainingPercent(), 45u);
}

TEST_F(ActionButtonControllerTest, ACounterAbilityShowsWhatIsLeft)
{
    m_button.setPassiveAbility(CounterAbility, TActionButtonController::COUNTER_COOLDOWN);
    struct TRow {
        dravo::game::TPassiveAbilityCounter counter;
        uint percent;
        const char *text;
    };
    // The server's counts are not checked against each other: more uses than
    // the maximum, or fewer than none, keep the overlay within its frames.
    const TRow rows[] = {
        { { 1, 3 }, 65, "2" },
        { { 3, 3 }, 0, "" },
        { { 5, 3 }, 0, "" },
        { { -2, 3 }, 100, "5" },
    };
    for (const TRow &row : rows) {
        SCOPED_TRACE(row.counter.currentValue);
        m_cooldowns.counter = row.counter;
        m_button.updateCooldown(m_cooldowns, 1000);
        EXPECT_EQ(m_button.getCooldownRemainingPercent(), row.percent);
        EXPECT_EQ(m_button.getCooldownText(), QString::fromLatin1(row.text));
    }
}

TEST_F(ActionButtonControllerTest, AnAnchoredCooldownRunsOnlyWhileRunning)
{
    m_button.setPassiveAbility(AnchoredAbility, TActionButtonController::ANCHORED_COOLDOWN);
    // In order: 30000 ms left, 60000 ms in total, the anchor time 5000, and not running. While it
    // stands still, 30000 of 60000 gives 50 percent whatever the current time is.
    m_cooldowns.anchored = { 30000, 60000, 5000, false };
    for (TMilliseconds now : { 5000, 20000, 90000 }) {
        m_button.updateCooldown(m_cooldowns, now);
        EXPECT_EQ(m_button.getCooldownRemainingPercent(), 50u);
    }
    m_cooldowns.anchored.running = true;
    // Once running, the time since the anchor is taken off: 20000 - 5000 = 15000 ms gone, 15000 of
    // 60000 left, 25 percent. At 90000 more than the 30000 ms has passed, and the result stops at
    // 0.
    m_button.updateCooldown(m_cooldowns, 20000);
    EXPECT_EQ(m_button.getCooldownRemainingPercent(), 25u);
    m_button.updateCooldown(m_cooldowns, 90000);
    EXPECT_EQ(m_button.getCooldownRemainingPercent(), 0u);
}

TEST_F(ActionButtonControllerTest, ClearingEndsTheOverlay)
{
    m_button.setSpell(HealingSpell, QString());
    spellCooldown(4000, 10000);
    m_button.updateCooldown(m_cooldowns, 9000);
    // Attached after the update has set 25 percent, so the one signal counted below is the drop to
    // 0 made by clear().
    QSignalSpy percent(&m_button, &TActionButtonController::cooldownRemainingPercentChanged);
    m_button.clear();
    EXPECT_EQ(m_button.getType(), TActionButtonController::EMPTY);
    EXPECT_EQ(m_button.getCooldownRemainingPercent(), 0u);
    EXPECT_EQ(m_button.getCooldownText(), QString());
    EXPECT_EQ(percent.count(), 1);
}

TEST_F(ActionButtonControllerTest, PressingPublishesTheButtonTrigger)
{
    std::shared_ptr<IGameAction> pPublished;
    QObject::connect(&m_button, &TActionButtonController::publishGameAction,
        [&pPublished](const std::shared_ptr<IGameAction> &pAction) { pPublished = pAction; });
    m_button.onTriggered();
    const auto pTrigger = std::dynamic_pointer_cast<TGameActionActionButtonTriggered>(pPublished);
    // The pointer stays null if nothing was published or the action has another type. ASSERT ends
    // the test there, before the pointer is dereferenced.
    ASSERT_TRUE(pTrigger);
    EXPECT_EQ(pTrigger->getActionBar(), 3);
    EXPECT_EQ(pTrigger->getButton(), 7u);
}

// Just the texts the tooltip test needs, with their placeholders.
class TTooltipTranslator : public dravo::test::TTableTranslator {
public:
    TTooltipTranslator()
        : TTableTranslator({
              { "actionbar_button_identifier", "Button %1.%2" },
              { "actionbar_tooltip_use_object", "Use %1" },
              { "actionbar_tooltip_text_action", "Say %1" },
              { "actionbar_tooltip_object_name_with_tier", "%1 (tier %2)" },
          })
    {
    }
};

TEST_F(ActionButtonControllerTest, TooltipsShowServerAndPlayerTextsAsPlainText)
{
    TTooltipTranslator translator;
    // Has to be installed before the first tooltip is built, because the texts are looked up by id
    // at that moment. The checks that follow are all EXPECT, which carry on after a failure, so
    // the removal at the end is still reached.
    QCoreApplication::installTranslator(&translator);
    dravo::appearances::TObjectAppearanceInstanceTypeID gold;
    gold.m_TypeID = 3031;
    m_button.setObject(gold, dravo::config::EHotkeyUseObjectType::Use, false);
    m_button.setObjectName(QStringLiteral("<img src=x>gold"));
    m_button.setHotkeys({ QKeySequence(Qt::ControlModifier + Qt::Key_F1) });
    const QString objectTooltip = m_button.tooltip();
    EXPECT_FALSE(objectTooltip.contains(QStringLiteral("<img")));
    EXPECT_TRUE(objectTooltip.contains(QStringLiteral("&lt;img src=x&gt;gold")));
    EXPECT_TRUE(objectTooltip.contains(QStringLiteral("Ctrl+F1")));
    // The button number is padded to two digits, so bar 3 and button 7 read "Button 3.07".
    EXPECT_TRUE(objectTooltip.startsWith(
        qtTrId("actionbar_button_identifier").arg(QStringLiteral("3"), QStringLiteral("07"))));

    // An upgraded object names its tier after the plain name.
    dravo::appearances::TObjectAppearanceInstanceTypeID sword;
    sword.m_TypeID = 3264;
    sword.m_Kind = dravo::appearances::TObjectAppearanceInstanceTypeID::KIND_UPGRADEABLE;
    sword.m_Tier = 2;
    m_button.setObject(sword, dravo::config::EHotkeyUseObjectType::Use, false);
    m_button.setObjectName(QStringLiteral("<i>sword</i>"));
    // The name is escaped first, then placed in the tier text, and that result in the use text.
    // Only the name's own angle brackets become entities.
    EXPECT_TRUE(m_button.tooltip().contains(QStringLiteral("Use &lt;i&gt;sword&lt;/i&gt; (tier 2)")));
    EXPECT_EQ(m_button.getObjectUpgradeTier(), 2u);

    // Replaces the object assignment on the same button, so the tooltip now comes from the text.
    m_button.setText(QStringLiteral("<b>hi</b>"), true);
    EXPECT_TRUE(m_button.tooltip().contains(QStringLiteral("&lt;b&gt;hi&lt;/b&gt;")));
    // getText already returns the escaped form; escaping it again would turn "&lt;" into
    // "&amp;lt;".
    EXPECT_EQ(m_button.getText(), QStringLiteral("&lt;b&gt;hi&lt;/b&gt;"));
    QCoreApplication::removeTranslator(&translator);
}

// The overlay frame for a percent, as the cooldown strip holds it.
QImage cooldownFrame(uint percent)
{
    QImage frame(shared::CooldownPieFrameSize, shared::CooldownPieFrameSize, QImage::Format_ARGB32);
    // A QImage created by size holds uninitialised pixels, so without this fill the alpha of
    // undrawn areas would be arbitrary.
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    shared::drawCooldownPie(painter, frame.rect(), static_cast<int>(percent));
    return frame;
}

TEST_F(ActionButtonControllerTest, TheOverlayDarkensTheRunningShareFromTwelveOClockCounterClockwise)
{
    m_button.setSpell(HealingSpell, QString());
    spellCooldown(4000, 10000);
    struct TSample {
        TMilliseconds now;
        QPoint pixel;
        int alpha;
    };
    // 25 percent covers the upper-left quarter only; 100 reaches the corners.
    const TSample samples[] = {
        { 9000, { 10, 3 }, 179 },
        { 9000, { 3, 14 }, 179 },
        { 9000, { 22, 3 }, 0 },
        { 9000, { 3, 22 }, 0 },
        { 9000, { 28, 28 }, 0 },
        { 6000, { 0, 0 }, 179 },
        { 6000, { 31, 31 }, 179 },
        { 6000, { 31, 0 }, 179 },
        { 10000, { 10, 3 }, 0 },
    };
    for (const TSample &sample : samples) {
        SCOPED_TRACE(testing::Message() << sample.now << " " << sample.pixel.x() << "," << sample.pixel.y());
        m_button.updateCooldown(m_cooldowns, sample.now);
        const QColor colour = cooldownFrame(m_button.getCooldownRemainingPercent()).pixelColor(sample.pixel);
        EXPECT_EQ(colour.alpha(), sample.alpha);
        if (sample.alpha != 0) {
            // QColor::rgb() reports an opaque alpha byte, so the mask removes it and compares only
            // red, green and blue with black.
            EXPECT_EQ(colour.rgb() & 0xFFFFFF, 0u);
        }
    }
}

TEST(SpellGroupNameTest, KnownGroupsHaveNamesOthersNone)
{
    // qtTrId returns the id itself when no translation is installed, so these comparisons hold
    // with or without one. Groups 0 and 11 give an empty string rather than a raw id.
    EXPECT_EQ(spellGroupDisplayName(2), qtTrId("spell_healing"));
    EXPECT_EQ(spellGroupDisplayName(10), qtTrId("spellcooldown_spell_bursts_of_nature"));
    EXPECT_TRUE(spellGroupDisplayName(0).isEmpty());
    EXPECT_TRUE(spellGroupDisplayName(11).isEmpty());
}

} // namespace
} // namespace inputhandling
