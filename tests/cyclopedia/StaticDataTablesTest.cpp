/*
 * Checks the lookup tables for houses, quests, races and house map areas, which are filled by
 * install functions and read through free functions. A lookup by an unknown id returns a
 * placeholder record carrying that id instead of failing. On the main thread an install takes
 * effect at once; from another thread it waits until the main thread processes its events.
 */
#include "cyclopedia/staticdata/StaticDataTables.h"

#include "assets/staticdata/TStaticContentInformation.h"
#include "assets/staticdata/TStaticMapData.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "support/TestText.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace dravo::cyclopedia;
using dravo::test::text;
using dravo::worldmap::TWorldMapCoordinate;

class TUnknownTranslator : public QTranslator {
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QLatin1String(sourceText) == QLatin1String("dummy_unknown") ? QStringLiteral("Unknown")
                                                                           : QString();
    }
};

TStaticHouse house(std::uint32_t id, const char *name)
{
    TStaticHouse record;
    record.m_HouseID = id;
    record.m_Name = QString::fromLatin1(name);
    return record;
}

TStaticQuest quest(std::uint32_t id, const char *name)
{
    return TStaticQuest { id, QString::fromLatin1(name) };
}

// Works for monster and boss records alike, since it needs nothing but m_RaceID, and keeps the
// order of the table so that sorting can be checked.
template<typename TRecord>
std::vector<std::uint16_t> raceIDsOf(const std::vector<TRecord> &races)
{
    std::vector<std::uint16_t> ids;
    for (const TRecord &race : races)
        ids.push_back(race.m_RaceID);
    return ids;
}

class StaticDataTablesTest : public ::testing::Test {
protected:
    // The tables outlive a single test, so houses, races and areas are emptied first. Quest names
    // add up across installs, so a test should not count on finding them empty.
    void SetUp() override
    {
        installStaticDataTables({});
        installHouseMapAreas({});
    }
};

TEST_F(StaticDataTablesTest, UnknownHouseIsNamedUnknownAndHasNothingElse)
{
    TUnknownTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const TStaticHouse unknown = findHouseById(0);
    // The translator goes before the checks: the record's texts were already translated by the
    // lookup.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(unknown.m_HouseID, 0U);
    EXPECT_EQ(text(unknown.m_Name), "Unknown");
    EXPECT_EQ(text(unknown.m_Description), "Unknown");
    EXPECT_EQ(text(unknown.m_Town), "Unknown");
    EXPECT_EQ(unknown.m_Rent, 0);
    EXPECT_EQ(unknown.m_Position, TWorldMapCoordinate(0, 0, 0));
}

TEST_F(StaticDataTablesTest, RecordsAreFoundByIdWhateverTheirOrderInTheFile)
{
    TStaticContentInformation information;
    information.m_Houses = { house(5, "Five"), house(3, "Three"), house(9, "Nine") };
    for (const std::uint16_t raceID : { 7, 2, 5 }) {
        information.m_Monsters.emplace_back().m_RaceID = raceID;
        information.m_Bosses.emplace_back().m_RaceID = static_cast<std::uint16_t>(raceID + 100);
    }
    installStaticDataTables(std::move(information));

    EXPECT_EQ(text(findHouseById(3).m_Name), "Three");
    EXPECT_EQ(text(findHouseById(9).m_Name), "Nine");
    // 4 lies between the installed 3 and 5, so this catches a search in sorted records that
    // returns the neighbour instead of an exact match.
    EXPECT_EQ(findHouseById(4).m_HouseID, 4U);
    EXPECT_EQ(raceIDsOf(getMonsterRaces()), (std::vector<std::uint16_t> { 2, 5, 7 }));
    EXPECT_EQ(raceIDsOf(getBossRaces()), (std::vector<std::uint16_t> { 102, 105, 107 }));
}

TEST_F(StaticDataTablesTest, FirstNameGivenForAQuestStays)
{
    TStaticContentInformation first;
    // The first name wins within one install, where 7 comes twice, and across installs, where 7 is
    // renamed. The second install adds 9 and keeps 8, so it does not replace the earlier names.
    first.m_Quests = { quest(7, "The Ring"), quest(7, "The Other Ring"), quest(8, "The Key") };
    installStaticDataTables(std::move(first));
    TStaticContentInformation second;
    second.m_Quests = { quest(7, "Renamed"), quest(9, "The Door") };
    installStaticDataTables(std::move(second));

    EXPECT_EQ(text(getQuestNames().value(7)), "The Ring");
    EXPECT_EQ(text(getQuestNames().value(8)), "The Key");
    EXPECT_EQ(text(getQuestNames().value(9)), "The Door");
}

TEST_F(StaticDataTablesTest, UnknownHouseMapAreaIsEmptyAtTheOrigin)
{
    THouseMapArea area;
    area.m_HouseID = 12;
    area.m_TopLeft = TWorldMapCoordinate(100, 200, 7);
    installHouseMapAreas({ area });

    EXPECT_EQ(findHouseMapAreaById(12).m_TopLeft, TWorldMapCoordinate(100, 200, 7));
    const THouseMapArea unknown = findHouseMapAreaById(13);
    EXPECT_EQ(unknown.m_HouseID, 13U);
    EXPECT_EQ(unknown.m_TopLeft, TWorldMapCoordinate(0, 0, 0));
    EXPECT_EQ(unknown.m_BottomRight, TWorldMapCoordinate(0, 0, 0));
    EXPECT_TRUE(unknown.m_FieldData.isEmpty());
}

TEST_F(StaticDataTablesTest, TablesFromAWorkerThreadAreInstalledOnTheMainThread)
{
    std::thread worker([] {
        TStaticContentInformation information;
        information.m_Houses = { house(3, "Three") };
        installStaticDataTables(std::move(information));
        THouseMapArea area;
        area.m_HouseID = 3;
        installHouseMapAreas({ area });
    });
    // Joining first proves that the install call has returned and yet nothing shows. The worker
    // and its local records are gone by the time processEvents runs, so the pending install has to
    // own its data.
    worker.join();
    // A reader on the main thread never sees them change under it.
    EXPECT_TRUE(getHouses().empty());
    EXPECT_TRUE(getHouseMapAreas().empty());

    QCoreApplication::processEvents();
    EXPECT_EQ(text(findHouseById(3).m_Name), "Three");
    EXPECT_EQ(getHouseMapAreas().size(), 1U);
}

} // namespace
