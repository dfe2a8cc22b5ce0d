#include "WorldMapMessageCorpus.h"

#include "TMapMessageWriter.h"

namespace {

namespace mg = dravo::mapmessagegenerator;

constexpr std::uint16_t Grass = 4526;
constexpr std::uint16_t Wall = 1111;
constexpr std::uint16_t Barrel = 2522;
constexpr std::uint32_t Player = 0x10000001;
constexpr std::uint32_t Rat = 0x40000001;

// Grass on two fields in three of the floor below the sky and on one field in
// four of every floor underground, so that every description has fields and
// runs of skipped ones. More fields alike reach nothing new, yet each costs
// the fuzzer several microseconds under the sanitizers and every input made
// from the seed pays it: with every field grassed, the floor changes' seeds
// took 5-7 ms a run.
std::vector<mg::TThing> grass(const mg::TPosition &field)
{
    const bool grassed =
        field.z == 7 ? (field.x + field.y) % 3 != 1 : field.z > 7 && (field.x + 2 * field.y) % 4 == 0;
    if (!grassed)
        return {};
    if ((field.x + field.y) % 5 == 0)
        return { mg::TObject { Grass }, mg::TObject { Wall } };
    return { mg::TObject { Grass } };
}

mg::TContentsOfField grassWith(const mg::TPosition &at, const mg::TThing &thing)
{
    return [at, thing](const mg::TPosition &field) {
        std::vector<mg::TThing> things = grass(field);
        if (field.x == at.x && field.y == at.y && field.z == at.z)
            things.push_back(thing);
        return things;
    };
}

} // namespace

std::vector<TWorldMapSeed> worldMapSeeds()
{
    const mg::TPosition home { 100, 100, 7 };
    const mg::TNewCreature player { Player, QStringLiteral("Ann"), 0, 2, true };
    std::vector<TWorldMapSeed> seeds;

    seeds.push_back({ QStringLiteral("full-map-light-time"),
        mg::TMapMessageWriter()
            .fullMap(home, grassWith(home, player))
            .ambientLight(200, 215)
            .time(12, 30)
            .bytes(),
        3, 0 });

    seeds.push_back({ QStringLiteral("walk-round-a-square"),
        mg::TMapMessageWriter()
            .fullMap(home, grassWith(home, player))
            .rightColumn(home, grass)
            .bottomRow({ 101, 100, 7 }, grass)
            .leftColumn({ 101, 101, 7 }, grass)
            .topRow({ 100, 101, 7 }, grass)
            .bytes(),
        5, 0 });

    seeds.push_back({ QStringLiteral("down-and-up-again"),
        mg::TMapMessageWriter()
            .fullMap(home, grassWith(home, player))
            .bottomFloor(home, grass)
            .bottomFloor({ 99, 99, 8 }, grass)
            .topFloor({ 98, 98, 9 }, grass)
            .topFloor({ 99, 99, 8 }, grass)
            .bytes(),
        5, 0 });

    // Near the bottom the stored volume loses a floor, and the map's cells are
    // laid out anew for the fields it keeps: some come to share a cell.
    seeds.push_back({ QStringLiteral("deepest-floors"),
        mg::TMapMessageWriter()
            .fullMap({ 100, 100, 13 }, grass)
            .bottomFloor({ 100, 100, 13 }, grass)
            .bottomFloor({ 99, 99, 14 }, grass)
            .topFloor({ 98, 98, 15 }, grass)
            .bytes(),
        4, 0 });

    // Climbing above floor 0 is refused; the translator keeps its own position.
    seeds.push_back({ QStringLiteral("above-the-sky"),
        mg::TMapMessageWriter().fullMap({ 100, 100, 0 }, grass).topFloor({ 100, 100, 0 }, grass).bytes(), 2,
        0 });

    seeds.push_back({ QStringLiteral("things-come-and-go"),
        mg::TMapMessageWriter()
            .fullMap(home, grassWith(home, player))
            .createOnMap({ 101, 100, 7 }, 255, mg::TObject { Barrel })
            .createOnMap({ 101, 100, 7 }, 1, mg::TNewCreature { Rat, QStringLiteral("rat"), 1, 3, true })
            .changeOnMap({ 101, 100, 7 }, 2, mg::TObject { Wall })
            .deleteOnMap({ 101, 100, 7 }, 1)
            .deleteCreatureOnMap(Player)
            .deleteCreatureOnMap(Rat)
            .createOnMap({ 10, 10, 7 }, 255, mg::TObject { Barrel })
            .bytes(),
        8, 0 });

    // A creature described on a second field leaves the first.
    seeds.push_back({ QStringLiteral("creature-described-twice"),
        mg::TMapMessageWriter()
            .fullMap(home, grassWith(home, player))
            .fieldData({ 102, 100, 7 }, { mg::TObject { Grass }, mg::TKnownCreature { Player, 1, true } })
            .createOnMap({ 103, 100, 7 }, 255, mg::TKnownCreature { Player, 1, true })
            .bytes(),
        3, 0 });

    std::vector<mg::TThing> crowd { mg::TObject { Grass } };
    for (std::uint16_t i = 0; i < 11; ++i)
        crowd.push_back(mg::TObject { static_cast<std::uint16_t>(Barrel + i) });
    seeds.push_back({ QStringLiteral("crowded-field"),
        mg::TMapMessageWriter()
            .fullMap(home, grass)
            .fieldData({ 100, 100, 7 }, crowd)
            .createOnMap({ 100, 100, 7 }, 255, mg::TObject { Barrel })
            .createOnMap({ 100, 100, 7 }, 0, mg::TObject { Grass })
            .bytes(),
        4, 0 });

    seeds.push_back({ QStringLiteral("cut-full-map"),
        mg::TMapMessageWriter().fullMap(home, grass).bytes().left(200), 0, 0 });

    return seeds;
}
