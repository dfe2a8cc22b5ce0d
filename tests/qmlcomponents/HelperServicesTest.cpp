// The QML singleton services: formatting, colours, sounds, tutorial support.
#include "game/spells/SpellInfo.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TutorialGameActions.h"
#include "qmlcomponents/services/TColorHelperQmlService.h"
#include "qmlcomponents/services/TSoundHelperService.h"
#include "qmlcomponents/services/TTextHelperQmlService.h"
#include "qmlcomponents/services/TTutorialHelperQmlService.h"

#include <QJSEngine>
#include <QSignalSpy>

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <memory>

namespace {

using dravo::qmlcomponents::TColorHelperQmlService;
using dravo::qmlcomponents::TSoundHelperService;
using dravo::qmlcomponents::TTextHelperQmlService;
using dravo::qmlcomponents::TTutorialHelperQmlService;
using dravo::qmlcomponents::TTutorialMarkerQuickItem;

// Runs a test in a local time zone and puts the previous one back.
class TScopedTimeZone {
public:
    // Both members are read in the initialiser list, before the body overwrites TZ, so they hold
    // the state to go back to.
    explicit TScopedTimeZone(const char *zone)
        : m_previous(qgetenv("TZ"))
        , m_hadPrevious(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        // The C library keeps the zone it has parsed; tzset makes it read TZ again, so that later
        // local conversions see the new value.
        tzset();
    }
    // A variable that was unset is removed again instead of being set to an empty text, because
    // the two can select different zones. The second tzset is needed for the same reason as the
    // first; without it the test's zone could linger into the next test.
    ~TScopedTimeZone()
    {
        if (m_hadPrevious)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_previous;
    // Needed beside m_previous because qgetenv returns an empty array both for an unset variable
    // and for an empty one.
    bool m_hadPrevious;
};

struct BerlinCase {
    const char *localZone;
    // Seconds since 1970 in UTC. 1711846800 is 2024-03-31 01:00:00 UTC, the instant at which
    // Berlin moves from UTC+1 to UTC+2.
    int timestamp;
    bool withSeconds;
    const char *expected;
};

class BerlinTimeTest : public ::testing::TestWithParam<BerlinCase> { };

// The night of the change to summer time in 2024: 01:59:59 CET is followed by 03:00:00 CEST.
TEST_P(BerlinTimeTest, GameWorldTimeIgnoresTheLocalZoneAndNamesDaylightSaving)
{
    const BerlinCase &c = GetParam();
    // Lives until the end of the test, so the conversion below runs inside the foreign zone and a
    // formatter that used local time would give a different text.
    const TScopedTimeZone zone(c.localZone);
    EXPECT_EQ(TTextHelperQmlService().formatDateTimeWithTimeZoneBerlin(c.timestamp, c.withSeconds),
        QString::fromLatin1(c.expected));
}

// The second zone is a POSIX rule: five hours behind UTC, with daylight saving from the second
// Sunday in March to the first Sunday in November. The last case is 09:46:40 UTC, hence 11:46:40
// in Berlin; the expected 11:46 shows that seconds are cut off, not rounded up to 11:47.
INSTANTIATE_TEST_SUITE_P(TwoZones, BerlinTimeTest,
    ::testing::Values(BerlinCase { "UTC0", 1711846799, true, "2024-03-31, 01:59:59 CET" },
        BerlinCase { "UTC0", 1711846800, true, "2024-03-31, 03:00:00 CEST" },
        BerlinCase { "EST5EDT,M3.2.0,M11.1.0", 1711846799, false, "2024-03-31, 01:59 CET" },
        BerlinCase { "EST5EDT,M3.2.0,M11.1.0", 1711846800, false, "2024-03-31, 03:00 CEST" },
        BerlinCase { "UTC0", 1720000000, false, "2024-07-03, 11:46 CEST" }));

TEST(TextHelperTest, LocalTimeFollowsTheLocalZoneAndNamesIt)
{
    const TTextHelperQmlService helper;
    {
        // Each zone has its own block, so the first is undone before the second is set. The helper
        // is made outside both and therefore must not hold on to the zone it was created in.
        const TScopedTimeZone zone("UTC0");
        EXPECT_EQ(helper.formatDateTime(1711846800), QStringLiteral("2024-03-31, 01:00 UTC"));
    }
    {
        // New York is already on summer time that night.
        const TScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
        // Four hours behind UTC turns 01:00 into 21:00 of the day before, so the date has to
        // follow the zone as well. The second argument adds the seconds, which the call above
        // leaves out by default.
        EXPECT_EQ(helper.formatDateTime(1711846800, true), QStringLiteral("2024-03-30, 21:00:00 EDT"));
    }
}

TEST(TextHelperTest, NumbersShortenByMagnitude)
{
    const TTextHelperQmlService helper;
    // Four digits are still written in full with a separator; the short form is expected for the
    // five digits of the next case.
    EXPECT_EQ(helper.formatNumberWithThousandSeparatorsShortestShortcut(9999), QStringLiteral("9,999"));
    EXPECT_EQ(helper.formatNumberWithThousandSeparatorsShortestShortcut(12345), QStringLiteral("12 k"));
    // The fraction is cut toward zero: -2.5 million gives -2 kk, where rounding down would give -3
    // kk. In the same way 1,234.56 million below stays 1,234 kk and does not become 1,235 kk.
    EXPECT_EQ(helper.formatNumberWithThousandSeparatorsShortestShortcut(-2500000), QStringLiteral("-2 kk"));
    EXPECT_EQ(
        helper.formatNumberWithThousandSeparatorsShortestShortcut(1234567890), QStringLiteral("1,234 kk"));
    // U+009C separates alternative texts, from which a QML Text element picks one that fits its
    // width. They therefore have to run from the longest to the shortest.
    EXPECT_EQ(helper.formatNumberWithThousandShortcutsAsMultiString(1234567),
        QStringLiteral("1,234,567\u009c1234567\u009c1234k\u009c1kk"));
    EXPECT_EQ(helper.createQmlMultiString(QStringLiteral("long"), QStringLiteral("s")),
        QStringLiteral("long\u009cs"));
    // 3725 seconds are 1 * 3600 + 2 * 60 + 5, and each part is padded to two digits.
    EXPECT_EQ(helper.formatSecondsToShortHoursMinutesSecondsTimeString(3725), QStringLiteral("01:02:05"));
}

TEST(TextHelperTest, ColourMarkupBecomesFontTagsAndOtherMarkupIsEscaped)
{
    const TTextHelperQmlService helper;
    // The text inside a coding is escaped too, so that <b> is shown as written and does not turn
    // into markup within the generated font tag.
    EXPECT_EQ(helper.replaceColorCodingsWithHtmlTags(QStringLiteral("a {#ff0000|red} and {#00ff00|<b>}")),
        QStringLiteral("a <font color=\"#ff0000\">red</font> and <font color=\"#00ff00\">&lt;b&gt;</font>"));
    // A coding with four hex digits is not accepted and stays as literal text, while the escaping
    // of the rest still takes place.
    EXPECT_EQ(helper.replaceColorCodingsWithHtmlTags(QStringLiteral("{#ff00|short} <i>")),
        QStringLiteral("{#ff00|short} &lt;i&gt;"));
}

struct HealthCase {
    // The filled share of the bar, from 0 for empty to 1 for full.
    float fill;
    QColor expected;
};

TEST(ColorHelperTest, HealthColoursAreDecidedOnWholePercents)
{
    const TColorHelperQmlService helper;
    // The values sit on both sides of the band limits: 3 and 4 percent differ, 94 and 95 percent
    // differ, and 60 to 94 percent share one colour. As a float, 0.95F lies slightly below 0.95,
    // so comparing it directly with the double 0.95 would put it into the lower band.
    const HealthCase cases[] = { { 0.0F, QColor(96, 0, 0) }, { 0.03F, QColor(96, 0, 0) },
        { 0.04F, QColor(0xc0, 0, 0) }, { 0.1F, QColor(192, 48, 48) }, { 0.3F, QColor(192, 192, 0) },
        { 0.6F, QColor(96, 192, 96) }, { 0.94F, QColor(96, 192, 96) }, { 0.95F, QColor(0, 0xc0, 0) },
        { 1.0F, QColor(0, 192, 0) } };
    for (const auto &c : cases)
        EXPECT_EQ(helper.createColorForHealthPercent(c.fill), c.expected) << c.fill;
}

TEST(ColorHelperTest, EightBitColoursUseTheirLowByte)
{
    const TColorHelperQmlService helper;
    // 256 + 133 is 389, whose low byte is 133. Likewise 256 has the low byte 0 and gives black two
    // lines further down.
    EXPECT_EQ(helper.createColorFromEightBitHSV(256 + 133), QColor(Qt::black));
    EXPECT_EQ(helper.createColorFromEightBitRGB(215), QColor(255, 255, 255));
    EXPECT_EQ(helper.createColorFromEightBitRGB(256), QColor(0, 0, 0));
    // An unknown name yields an invalid colour instead of some default, so callers can tell it
    // from black.
    EXPECT_FALSE(helper.createColorFromName(QStringLiteral("no such colour")).isValid());
    EXPECT_EQ(helper.createColorFromName(QStringLiteral("#102030")), QColor(0x10, 0x20, 0x30));
}

TEST(SoundHelperTest, PlayingASoundPublishesOneTriggerWithItsIdentifier)
{
    // The spy stores signal arguments as QVariant, which requires the shared pointer type to be
    // known to Qt's meta type system before the value is taken out below.
    qRegisterMetaType<std::shared_ptr<dravo::input::IGameAction>>();
    const auto pService = TSoundHelperService::instance();
    EXPECT_EQ(pService, TSoundHelperService::instance());
    // Has to exist before playSound, since a spy records only what is emitted after its
    // construction.
    QSignalSpy published(pService.get(), &TSoundHelperService::publishGameAction);
    pService->playSound(TSoundHelperService::BUTTON_PRESS);
    ASSERT_EQ(published.count(), 1);
    const auto pAction = published.at(0).at(0).value<std::shared_ptr<dravo::input::IGameAction>>();
    // Fatal on a mismatch, because the static_pointer_cast that follows does not check the type
    // itself.
    ASSERT_EQ(pAction->getActionType(), dravo::input::EGameActionType::SoundTrigger);
    const auto &data = std::any_cast<const dravo::sound::TSoundTriggerData &>(
        std::static_pointer_cast<dravo::input::TGameActionSoundTrigger>(pAction)->getValue());
    // Fatal as well: std::get would throw if the variant held another kind of sound.
    ASSERT_TRUE(std::holds_alternative<dravo::sound::TNumericSound>(data));
    EXPECT_EQ(std::get<dravo::sound::TNumericSound>(data).numericSoundEffectID, 2774U);
    EXPECT_EQ(std::get<dravo::sound::TNumericSound>(data).source, 0U);
}

TEST(TutorialHelperTest, SpellsAreFoundByDisplayNameWhateverTheCaseButNotByTheirWords)
{
    QJSEngine engine;
    // The engine is declared first and so outlives the helper, and the script values returned
    // below are destroyed before it too.
    const TTutorialHelperQmlService helper(&engine);
    const auto &spells = dravo::game::getSpellInfoTable();
    // Guards the dereference of begin() in the next step, which would be undefined on an empty
    // table.
    ASSERT_FALSE(spells.empty());
    const auto &spell = spells.begin()->second;

    // Searching in upper case must return the entry with its name in the original spelling, so the
    // search text is not copied into the result.
    const QJSValue found = helper.findSpellInfoForSpell(spell.name.toUpper());
    ASSERT_TRUE(found.isObject());
    EXPECT_EQ(found.property(QStringLiteral("name")).toString(), spell.name);
    EXPECT_EQ(found.property(QStringLiteral("formula")).toString(), spell.formulaRaw);
    EXPECT_EQ(found.property(QStringLiteral("icon")).toInt(), spell.iconIndex);
    EXPECT_EQ(found.property(QStringLiteral("cooldown")).toInt(), static_cast<int>(spell.cooldown));

    // The words that cast a spell are no search key. A miss gives undefined, which a script can
    // test for, and so does a null search text.
    EXPECT_TRUE(helper.findSpellInfoForSpell(spell.formulaRaw).isUndefined());
    EXPECT_TRUE(helper.findSpellInfoForSpell(QString()).isUndefined());
}

TEST(TutorialHelperTest, MarkersAreFoundByIdentifierAndShareTheDebugOverlay)
{
    TTutorialHelperQmlService helper(nullptr);
    // Later numbers are compared with this one instead of with fixed values, because the counter
    // is shared and may already have moved on when the test starts.
    const int first = helper.nextUniqueTutorialMarkerID();
    EXPECT_GE(first, 1) << "0 is no marker";
    EXPECT_EQ(helper.nextUniqueTutorialMarkerID(), first + 1);
    EXPECT_EQ(dravo::input::nextUniqueTutorialMarkerID(), first + 2)
        << "one counter with the tutorial's markers";

    // The marker is never handed to the helper; setting its identifier is enough for the helper to
    // find it, and the comparison is by address, not by content.
    TTutorialMarkerQuickItem marker;
    marker.setMarkerID(4711);
    EXPECT_EQ(helper.findTutorialMarkerQuickItemWithID(4711), &marker);
    EXPECT_EQ(helper.findTutorialMarkerQuickItemWithID(4712), nullptr);

    QSignalSpy overlay(&marker, &TTutorialMarkerQuickItem::debugOverlayVisibleChanged);
    helper.setDebugOverlayVisible(true);
    // The repeated call changes nothing and so must not emit, which keeps the count at one.
    helper.setDebugOverlayVisible(true);
    EXPECT_EQ(overlay.count(), 1);
    // Qt asks an item for scene graph nodes only if this flag is set, so without it the overlay
    // would stay unseen.
    EXPECT_TRUE(marker.flags().testFlag(QQuickItem::ItemHasContents));
    {
        // Created while the overlay is on, it starts with the overlay visible. The setting
        // therefore has to be kept where new markers can read it, not merely passed to those that
        // exist.
        TTutorialMarkerQuickItem later;
        EXPECT_TRUE(later.debugOverlayVisible());
    }
    // Besides being checked, this puts the shared setting back, so that markers in later tests do
    // not start with the overlay.
    helper.setDebugOverlayVisible(false);
    EXPECT_FALSE(marker.debugOverlayVisible());
}

} // namespace
