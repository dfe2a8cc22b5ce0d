/*
 * Checks how TStatusbarStorage turns its settings into a JSON object and back. A fresh storage
 * must write eleven fixed keys, a table of cases then loads single keys, an empty object and the
 * full set, and a round trip covers the 20 pairs of position and style. The tests write the public
 * fields directly, which also lets them plant values outside the enums, and saving must then
 * throw.
 */
#include "game/statusbar/TStatusbarStorage.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using dravo::game::TStatusbarStorage;

// Serves as the expected output of a fresh storage and as the input of the "AllElevenKeys" row, so
// a changed default has to be changed here and in that row.
QJsonObject freshConfiguration()
{
    return QJsonObject { { "position", "off" }, { "style", "default" }, { "showExperience", true },
        { "showMagicLevel", false }, { "showAxeFighting", false }, { "showClubFighting", false },
        { "showFistFighting", false }, { "showSwordFighting", false }, { "showShielding", false },
        { "showDistanceFighting", false }, { "showFishing", false } };
}

TEST(StatusbarStorageTest, AFreshStorageWritesItsDefaults)
{
    TStatusbarStorage storage;
    EXPECT_EQ(storage.getConfigurationName(), "statusBarData");
    EXPECT_EQ(storage.saveConfiguration(), freshConfiguration());
}

// The position and style are those expected after loading over LEFT and LARGE, not over the
// defaults.
struct ReadCase {
    const char *name;
    QJsonObject configuration;
    TStatusbarStorage::EStatusbarPosition position;
    TStatusbarStorage::EStatusbarStyle style;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReadCase.
void PrintTo(const ReadCase &row, std::ostream *out)
{
    *out << row.name;
}

class StatusbarStorageReadTest : public ::testing::TestWithParam<ReadCase> { };

TEST_P(StatusbarStorageReadTest, AppliesEachKeyOfItsTypeWithoutCountingItAsTheUsers)
{
    const ReadCase &row = GetParam();
    TStatusbarStorage storage;
    // Both start values differ from the defaults, which tells an ignored key from a reset one: the
    // number 2 as position leaves LEFT, while the text "middle" falls back to OFF.
    storage.m_Position = TStatusbarStorage::LEFT;
    storage.m_Style = TStatusbarStorage::LARGE;
    QSignalSpy changed(&storage, &TStatusbarStorage::configurationChangedFromUserInput);

    storage.loadConfiguration(row.configuration);

    // A user change would be written back while the file is still read.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(storage.m_Position, row.position);
    EXPECT_EQ(storage.m_Style, row.style);
}

INSTANTIATE_TEST_SUITE_P(Configurations, StatusbarStorageReadTest,
    ::testing::Values(
        ReadCase { "Right", { { "position", "right" } }, TStatusbarStorage::RIGHT, TStatusbarStorage::LARGE },
        ReadCase {
            "PositionAsNumber", { { "position", 2 } }, TStatusbarStorage::LEFT, TStatusbarStorage::LARGE },
        ReadCase { "UnknownPosition", { { "position", "middle" } }, TStatusbarStorage::OFF,
            TStatusbarStorage::LARGE },
        ReadCase { "PositionTextIsCaseSensitive", { { "position", "Top" } }, TStatusbarStorage::OFF,
            TStatusbarStorage::LARGE },
        ReadCase {
            "UnknownStyle", { { "style", "huge" } }, TStatusbarStorage::LEFT, TStatusbarStorage::DEFAULT },
        ReadCase {
            "FlagAsNumber", { { "showFishing", 1 } }, TStatusbarStorage::LEFT, TStatusbarStorage::LARGE },
        ReadCase { "Empty", {}, TStatusbarStorage::LEFT, TStatusbarStorage::LARGE },
        ReadCase {
            "AllElevenKeys", freshConfiguration(), TStatusbarStorage::OFF, TStatusbarStorage::DEFAULT }));

TEST(StatusbarStorageTest, EveryPositionAndStyleSurvivesWritingAndReading)
{
    for (int position = 0; position <= 4; ++position) {
        for (int style = 0; style <= 3; ++style) {
            TStatusbarStorage written;
            written.m_Position = static_cast<TStatusbarStorage::EStatusbarPosition>(position);
            written.m_Style = static_cast<TStatusbarStorage::EStatusbarStyle>(style);
            // Both flags are the opposite of their defaults, so a load that skipped them would
            // fail.
            written.m_ShowFishing = true;
            written.m_ShowExperience = false;
            TStatusbarStorage read;
            read.loadConfiguration(written.saveConfiguration());
            EXPECT_EQ(read.m_Position, position);
            EXPECT_EQ(read.m_Style, style);
            EXPECT_TRUE(read.m_ShowFishing);
            EXPECT_FALSE(read.m_ShowExperience);
        }
    }
}

TEST(StatusbarStorageTest, ABrokenPositionOrStyleRefusesToBeWritten)
{
    TStatusbarStorage storage;
    // One past 4, the highest position of the round trip.
    storage.m_Position = static_cast<TStatusbarStorage::EStatusbarPosition>(5);
    EXPECT_THROW(storage.saveConfiguration(), std::runtime_error);
    // With a valid position again, the next error can come from the style alone.
    storage.m_Position = TStatusbarStorage::TOP;
    storage.m_Style = static_cast<TStatusbarStorage::EStatusbarStyle>(-1);
    try {
        storage.saveConfiguration();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "Unhandled enum value");
    }
}

} // namespace
