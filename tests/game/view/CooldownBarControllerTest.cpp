/*
 * Checks the lists of cooldown models that TCooldownBarController writes into two properties of a
 * QML item. The fixture builds a bare item with those properties, and a cooldown storage driven by
 * a manual clock that a mocked session hands out. Tests set cooldowns in the storage, call
 * updateWithTimestamp as a frame would, and read the lists back from the item.
 */
#include "PanelTestTranslator.h"
#include "game/cooldowns/TCooldownStorage.h"
#include "game/spells/SpellInfo.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "game/view/cooldowns/TCooldownBarController.h"
#include "network/ManualClock.h"
#include "support/TMockGameSession.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using dravo::game::TCooldownBarController;

// A plain copy of one model's properties, so a test can keep comparing after the controller has
// replaced its models.
struct TShownCooldown {
    QString url;
    int remaining;
    int total;
    QString tooltip;
};

class CooldownBarControllerTest : public ::testing::Test {
protected:
    CooldownBarControllerTest()
    {
        // Stands in for the real view: the two list properties are all the tests read back.
        QQmlComponent component(&m_Engine);
        component.setData("import QtQuick 2.15\nItem { property var spellGroupCooldowns: null\n"
                          "property var spellCooldowns: null }",
            QUrl());
        // The caller owns what create() returns, hence the unique_ptr.
        m_pItem.reset(qobject_cast<QQuickItem *>(component.create()));
        ON_CALL(*m_pSession, getCooldownStorage()).WillByDefault(::testing::Return(m_pCooldowns));
    }

    std::vector<TShownCooldown> shown(const char *property) const
    {
        std::vector<TShownCooldown> result;
        // QML keeps the list as a JavaScript array.
        for (const QVariant &element : m_pItem->property(property).toList()) {
            // The models are read by property name, as QML would do, so the names here must match
            // those the models declare.
            const QObject *pObject = element.value<QObject *>();
            result.push_back({ pObject->property("sourceURL").toString(),
                pObject->property("remainingDurationMilliseconds").toInt(),
                pObject->property("totalDurationMilliseconds").toInt(),
                pObject->property("tooltip").toString() });
        }
        return result;
    }

    TPanelTestTranslator m_Translator;
    QQmlEngine m_Engine;
    // Declared after the engine so that the item is destroyed before it.
    std::unique_ptr<QQuickItem> m_pItem;
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    const std::shared_ptr<dravo::game::TSpellInfoStorage> m_pSpells =
        std::make_shared<dravo::game::TSpellInfoStorage>();
    const std::shared_ptr<dravo::game::TPassiveAbilityInfoStorage> m_pPassiveAbilities =
        std::make_shared<dravo::game::TPassiveAbilityInfoStorage>();
    // Shares the spell information and the clock with the fixture, so tests can compute end times
    // from the same clock.
    std::shared_ptr<dravo::game::TCooldownStorage> m_pCooldowns =
        std::make_shared<dravo::game::TCooldownStorage>(m_pSpells, m_pPassiveAbilities, m_pClock);
    std::shared_ptr<::testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<::testing::NiceMock<dravo::test::TMockGameSession>>();
};

TEST_F(CooldownBarControllerTest, WithoutASessionTheNineGroupsStandIdle)
{
    TCooldownBarController bar(m_pSpells, m_pItem.get(), 1000);
    // Called directly because no session is there yet: the group list must be filled without one.
    bar.createSpellGroupCooldownModels();
    const auto groups = shown("spellGroupCooldowns");
    ASSERT_EQ(groups.size(), 9u);
    for (const auto &group : groups) {
        EXPECT_EQ(group.remaining, 0);
        EXPECT_EQ(group.total, 1) << "the view divides by the total";
    }
    EXPECT_EQ(groups.front().url, "image://spellgroup-icons-20x20/0");
    // The last of nine entries sits at position 8 but shows icon 9, so the icon number cannot be
    // taken from the list position.
    EXPECT_EQ(groups.back().url, "image://spellgroup-icons-20x20/9");
    EXPECT_TRUE(shown("spellCooldowns").empty());

    bar.setGameSession(m_pSession);
    EXPECT_TRUE(shown("spellCooldowns").empty());
}

TEST_F(CooldownBarControllerTest, ChangesWithinAFrameRebuildOnceWithTheRunesCooldownInTheTooltip)
{
    TCooldownBarController bar(m_pSpells, m_pItem.get(), 1000);
    bar.setGameSession(m_pSession);
    // Cooldowns are set by their end time, not their length: now + 1500 ends one and a half
    // seconds from now.
    const ::shared::TMilliseconds now = m_pClock->now;
    m_pCooldowns->setSpellCooldown(4, now + 1500);
    m_pCooldowns->setSpellCooldown(1, now + 800);
    bar.updateWithTimestamp(now);
    const auto spells = shown("spellCooldowns");
    // Spell 1 comes first although it was set second, so the list does not follow the order of the
    // calls. Spell 4 is therefore at index 1.
    ASSERT_EQ(spells.size(), 2u);
    // Spell 4 is cast through rune 3152, which cools down for one second.
    EXPECT_TRUE(spells[1].tooltip.startsWith("spellcooldown_individual_spell|"))
        << spells[1].tooltip.toStdString();
    // The 1 is the rune's cooldown in seconds, and %3 is a place left unfilled in the test
    // translator's text.
    EXPECT_TRUE(spells[1].tooltip.endsWith("|1|%3")) << spells[1].tooltip.toStdString();
    EXPECT_EQ(spells[1].total, m_pCooldowns->getSpellCooldown(4, now).totalTime);
    EXPECT_GT(spells[1].remaining, 0);

    // Nothing changed since: the next frame leaves the lists alone.
    m_pItem->setProperty("spellCooldowns", QVariant());
    bar.updateWithTimestamp(now + 16);
    EXPECT_FALSE(m_pItem->property("spellCooldowns").isValid());
}

TEST_F(CooldownBarControllerTest, ASpellBeyondTheIconStripIsLeftOut)
{
    // The icon of spell 1 becomes the last one on the strip. A strip of shownIcon + 1 icons holds
    // the indexes 0 to shownIcon, so with index 5 the size would be 6 and icon 6 would no longer
    // fit.
    const std::uint16_t shownIcon = m_pSpells->spellInfo(1).iconIndex;
    TCooldownBarController bar(m_pSpells, m_pItem.get(), shownIcon + 1);
    bar.setGameSession(m_pSession);
    const ::shared::TMilliseconds now = m_pClock->now;
    m_pCooldowns->setSpellCooldown(1, now + 800);
    for (const auto &[id, spell] : dravo::game::getSpellInfoTable()) {
        // One spell with a higher icon is enough. Its cooldown runs at the same time as that of
        // spell 1, so just the icon can keep it off the bar.
        if (spell.iconIndex > shownIcon) {
            m_pCooldowns->setSpellCooldown(id, now + 900);
            break;
        }
    }
    bar.updateWithTimestamp(now);
    const auto spells = shown("spellCooldowns");
    ASSERT_EQ(spells.size(), 1u);
    EXPECT_EQ(spells[0].url, QStringLiteral("image://spell-icons-20x20/%1").arg(shownIcon));
}

} // namespace
