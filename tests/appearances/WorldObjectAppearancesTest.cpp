// The world object table against the appearances the generator writes from
// it, as the client reads them: a world names only what the client can draw,
// with the flags the world acts on, and the readable pictures change nothing
// but the pictures.
#include "AppearancesWriter.h"
#include "ReadableSprites.h"
#include "TAssetGenerator.h"
#include "WorldObjectTypes.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "sprites/spritesheet/TSpritesheetsMetadataManager.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace worldobjectappearances {
namespace {

using namespace dravo::appearances;
using namespace dravo::assetgenerator;
namespace wo = dravo::worldobjects;
namespace pb = dravo::protobuf::appearances;
namespace ids = dravo::assetgenerator::generatedappearances;

QByteArray fileBytes(const QDir &directory, const QString &name)
{
    QFile file(directory.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A generated asset tree of one style, with its appearances read by the client.
class GeneratedTree {
public:
    explicit GeneratedTree(EAssetSet set)
        : m_Generator(m_Directory.path())
    {
        m_Generator.writeCompleteAssets(false, set);
        for (const TGeneratedSpritesheet &sheet : m_Generator.getSpritesheets())
            m_pMetadata->addSpritesheet(
                sheet.m_CatalogName, sheet.m_FirstSpriteID, sheet.m_LastSpriteID, sheet.m_SpriteType);
        m_Manager.loadAppearances(appearancesBytes(), m_pMetadata);
        m_Manager.postprocessAppearances(*m_pMetadata);
    }

    QByteArray appearancesBytes() const
    {
        return fileBytes(m_Generator.getContentDirectory(), QStringLiteral("appearances.dat"));
    }
    QByteArray catalogBytes() const
    {
        return fileBytes(m_Generator.getContentDirectory(), QStringLiteral("catalog-content.json"));
    }
    const TAssetGenerator &generator() const { return m_Generator; }
    const TAppearancesManager &manager() const { return m_Manager; }

private:
    QTemporaryDir m_Directory;
    TAssetGenerator m_Generator;
    std::shared_ptr<dravo::sprites::TSpritesheetsMetadataManager> m_pMetadata =
        std::make_shared<dravo::sprites::TSpritesheetsMetadataManager>();
    TAppearancesManager m_Manager { std::make_shared<dravo::sprites::TAppearanceTypeSpritesheetMapping>() };
};

TEST(WorldObjectAppearancesTest, EveryObjectTypeOfTheTableIsAnAppearanceWithTheTablesFlags)
{
    const GeneratedTree tree(EAssetSet::TestsWithWorlds);
    const auto &special = tree.manager().getSpecialAppearancesForProtocolParsing();
    for (const wo::TObjectType &type : wo::objectTypes()) {
        SCOPED_TRACE(type.name);
        const TAppearanceType &appearance =
            tree.manager().getAppearanceType(APPEARANCE_CATEGORY_OBJECT, type.id);
        EXPECT_EQ(appearance.m_IsUnpassable, type.has(wo::Unpassable));
        EXPECT_EQ(appearance.m_IsUnmovable, type.has(wo::Unmovable));
        EXPECT_EQ(appearance.m_IsTakeable, type.has(wo::Takeable));
        EXPECT_EQ(appearance.m_IsBottom, type.has(wo::Bottom));
        EXPECT_EQ(appearance.m_IsBlockingSight, type.has(wo::BlocksSight));
        EXPECT_EQ(appearance.m_IsAvoid, type.has(wo::Avoid));
        EXPECT_EQ(appearance.m_IsUsable, type.has(wo::Usable));
        EXPECT_EQ(appearance.m_IsCorpse, type.has(wo::Corpse));
        EXPECT_EQ(appearance.m_IsOpaque, type.has(wo::Opaque));
        EXPECT_EQ(appearance.m_BankWaypoints.value_or(0), type.groundSpeed);
        // The sets that decide the extra bytes an object carries on the wire.
        EXPECT_EQ(special.cumulative.count(type.id) != 0, type.has(wo::Cumulative));
        EXPECT_EQ(special.container.count(type.id) != 0, type.has(wo::Container));
        EXPECT_EQ(special.liquid.count(type.id) != 0, type.has(wo::Liquid));
        EXPECT_EQ(special.upgradeable.count(type.id) != 0, type.has(wo::Upgradeable));
        EXPECT_EQ(
            special.expire.count(type.id) + special.expireStop.count(type.id) != 0, type.has(wo::Expiring));
        EXPECT_EQ(appearance.m_ClothesSlot.value_or(0), type.clothesSlot);
        EXPECT_EQ(appearance.m_AutomapColor.isValid() && appearance.m_AutomapColor.alpha() != 0,
            type.automapColour != 0);
        // The tests' own appearances keep theirs, whatever the table says.
        if (type.writer == wo::EWriter::Worlds) {
            // Market wares are cyclopedia items under their own id too.
            EXPECT_EQ(appearance.m_CyclopediaType,
                type.has(wo::InCyclopedia) || type.marketCategory != 0 ? std::optional(type.id)
                                                                       : std::nullopt);
            EXPECT_EQ(appearance.m_IsWritable, type.has(wo::Writable));
            const auto gem = type.skillWheelGem
                ? std::optional(std::make_pair(std::uint32_t(type.skillWheelGem->quality),
                      std::uint32_t(type.skillWheelGem->vocation)))
                : std::nullopt;
            EXPECT_EQ(appearance.m_SkillWheelGem, gem);
        }
    }
    for (const wo::TOutfitType &type : wo::outfitTypes())
        EXPECT_EQ(tree.manager().getAppearanceType(APPEARANCE_CATEGORY_OUTFIT, type.id).m_ID, type.id)
            << type.name;
    for (const wo::TEffectType &type : wo::effectTypes())
        EXPECT_EQ(tree.manager().getAppearanceType(APPEARANCE_CATEGORY_EFFECT, type.id).m_ID, type.id)
            << type.name;
}

// The client names and pictures a gem by the first gem type of its quality
// and vocation: for every gem of the table that is the table's own type, so
// no other object's gem mark (the tests' sword has one) stands in its way.
TEST(WorldObjectAppearancesTest, EachGemOfTheTableIsTheFirstGemTypeOfItsQualityAndVocation)
{
    const GeneratedTree tree(EAssetSet::TestsWithWorlds);
    const std::vector<TAppearanceType> gemTypes = tree.manager().getSkillWheelGemAppearanceTypes();
    std::set<std::pair<int, int>> kinds;
    for (const wo::TObjectType &type : wo::objectTypes()) {
        if (!type.skillWheelGem)
            continue;
        SCOPED_TRACE(type.name);
        const auto kind = std::make_pair(
            std::uint32_t(type.skillWheelGem->quality), std::uint32_t(type.skillWheelGem->vocation));
        EXPECT_TRUE(kinds.emplace(kind.first, kind.second).second) << "one gem type of each kind";
        const auto first = std::find_if(gemTypes.begin(), gemTypes.end(),
            [&](const TAppearanceType &gemType) { return gemType.m_SkillWheelGem == kind; });
        ASSERT_NE(first, gemTypes.end());
        EXPECT_EQ(first->m_ID, type.id);
        EXPECT_EQ(first->m_Name, QLatin1String(type.name));
    }
    // The village's knight sees a gem of every quality.
    for (const int quality : { 0, 1, 2 })
        EXPECT_EQ(kinds.count({ quality, 0 }), 1u) << quality;
}

// The tests' own set keeps its bytes; with the worlds, their appearances come
// after the tests' ones, which stay as they were.
TEST(WorldObjectAppearancesTest, TheTestsAppearancesStayAsTheyWere)
{
    const GeneratedTree tests(EAssetSet::Tests);
    const std::uint32_t first = tests.generator().getSpritesheets().front().m_FirstSpriteID;
    const QByteArray testAppearances = makeAppearances(first, EAppearancesFault::None);
    EXPECT_EQ(tests.appearancesBytes(), testAppearances);
    EXPECT_EQ(tests.generator().getSpritesheets().size(), 4u);

    const GeneratedTree tree(EAssetSet::TestsWithWorlds);
    pb::Appearances written;
    const QByteArray bytes = tree.appearancesBytes();
    ASSERT_TRUE(written.ParseFromArray(bytes.constData(), bytes.size()));
    const auto dropWorlds = [](auto *pAppearances, const auto &types) {
        for (const auto &type : types) {
            if (type.writer != wo::EWriter::Worlds)
                continue;
            for (int i = 0; i < pAppearances->size(); ++i) {
                if (pAppearances->Get(i).id() == type.id) {
                    pAppearances->DeleteSubrange(i, 1);
                    break;
                }
            }
        }
    };
    dropWorlds(written.mutable_object(), wo::objectTypes());
    dropWorlds(written.mutable_outfit(), wo::outfitTypes());
    dropWorlds(written.mutable_effect(), wo::effectTypes());
    // The worlds' citizen also rides: without its riding pictures, each
    // phase's second half, it is the tests' one.
    for (pb::Appearance &outfit : *written.mutable_outfit()) {
        if (outfit.id() != ids::Citizen)
            continue;
        for (pb::FrameGroup &group : *outfit.mutable_frame_group()) {
            pb::SpriteInfo *info = group.mutable_sprite_info();
            ASSERT_EQ(info->pattern_depth(), 2u) << "the worlds' citizen rides";
            const int perPhase =
                static_cast<int>(info->pattern_width() * info->pattern_height() * info->layers());
            const std::vector<std::uint32_t> sprites(info->sprite_id().begin(), info->sprite_id().end());
            info->clear_sprite_id();
            info->set_pattern_depth(1);
            for (std::size_t i = 0; i < sprites.size(); ++i) {
                if ((i / perPhase) % 2 == 0)
                    info->add_sprite_id(sprites[i]);
            }
        }
    }
    EXPECT_EQ(QByteArray::fromStdString(written.SerializeAsString()), testAppearances);
    // The tests' sheets keep their sprite ids.
    for (std::size_t i = 0; i < tests.generator().getSpritesheets().size(); ++i) {
        EXPECT_EQ(tree.generator().getSpritesheets()[i].m_FirstSpriteID,
            tests.generator().getSpritesheets()[i].m_FirstSpriteID);
    }
}

// Every sprite lies in a sheet of the catalog, and the worlds' sprites each
// belong to one appearance alone (the tests' own share some).
TEST(WorldObjectAppearancesTest, EverySpriteLiesInASheetAndTheWorldsOwnTheirs)
{
    const GeneratedTree tree(EAssetSet::TestsWithWorlds);
    pb::Appearances written;
    const QByteArray bytes = tree.appearancesBytes();
    ASSERT_TRUE(written.ParseFromArray(bytes.constData(), bytes.size()));
    std::set<std::uint32_t> testSprites, worldSprites;
    const auto &sheets = tree.generator().getSpritesheets();
    // A rider sits on the same sprites in every phase: an appearance may
    // name a sprite more than once.
    const auto claim = [&](const pb::Appearance &appearance, bool ofTheWorlds) {
        std::set<std::uint32_t> own;
        for (const pb::FrameGroup &group : appearance.frame_group())
            own.insert(group.sprite_info().sprite_id().begin(), group.sprite_info().sprite_id().end());
        for (const std::uint32_t id : own) {
            SCOPED_TRACE("sprite " + std::to_string(id) + " of " + std::to_string(appearance.id()));
            EXPECT_TRUE(std::any_of(sheets.begin(), sheets.end(), [id](const TGeneratedSpritesheet &sheet) {
                return id >= sheet.m_FirstSpriteID && id <= sheet.m_LastSpriteID;
            }));
            if (ofTheWorlds)
                EXPECT_TRUE(worldSprites.insert(id).second);
            else
                testSprites.insert(id);
        }
    };
    const auto ofTheWorlds = [](const auto &types, std::uint32_t id) {
        return std::any_of(types.begin(), types.end(),
            [id](const auto &type) { return type.id == id && type.writer == wo::EWriter::Worlds; });
    };
    for (const pb::Appearance &object : written.object())
        claim(object, ofTheWorlds(wo::objectTypes(), object.id()));
    for (const pb::Appearance &outfit : written.outfit())
        claim(outfit, ofTheWorlds(wo::outfitTypes(), outfit.id()));
    for (const pb::Appearance &effect : written.effect())
        claim(effect, ofTheWorlds(wo::effectTypes(), effect.id()));
    for (const pb::Appearance &missile : written.missile())
        claim(missile, false);
    for (const std::uint32_t id : worldSprites)
        EXPECT_EQ(testSprites.count(id), 0u) << id;
}

TEST(WorldObjectAppearancesTest, TheReadableTreeDiffersOnlyInItsPictures)
{
    const GeneratedTree coloured(EAssetSet::TestsWithWorlds);
    const GeneratedTree readable(EAssetSet::Readable);
    EXPECT_EQ(readable.appearancesBytes(), coloured.appearancesBytes());
    EXPECT_EQ(readable.catalogBytes(), coloured.catalogBytes());
    const QString firstSheet = readable.generator().getSpritesheets().front().m_CatalogName;
    EXPECT_NE(fileBytes(readable.generator().getContentDirectory(), firstSheet + QStringLiteral(".lzma")),
        fileBytes(coloured.generator().getContentDirectory(), firstSheet + QStringLiteral(".lzma")));
}

// Every sprite the appearances name shows something; grounds cover their
// field; an outfit's colour mask holds nothing but the four mask colours.
TEST(WorldObjectAppearancesTest, EveryReadableSpriteShowsItsPicture)
{
    const pb::Appearances appearances =
        buildAppearances(1, EAppearancesFault::None, TWorldSpriteSheets { 365, 519, 565 });
    const TSpriteRoles roles = spriteRolesOf(appearances);
    std::set<std::uint32_t> grounds;
    for (const pb::Appearance &object : appearances.object()) {
        if (object.flags().has_bank()) {
            for (const std::uint32_t id : object.frame_group(0).sprite_info().sprite_id())
                grounds.insert(id);
        }
    }
    const std::set<QRgb> maskColours { 0xFFFFFF00U, 0xFFFF0000U, 0xFF00FF00U, 0xFF0000FFU };
    for (const auto *pList :
        { &appearances.object(), &appearances.outfit(), &appearances.effect(), &appearances.missile() }) {
        for (const pb::Appearance &appearance : *pList) {
            for (const pb::FrameGroup &group : appearance.frame_group()) {
                for (const std::uint32_t id : group.sprite_info().sprite_id()) {
                    SCOPED_TRACE(std::to_string(appearance.id()) + " sprite " + std::to_string(id));
                    const auto role = roles.find(id);
                    ASSERT_NE(role, roles.end());
                    const int size = id >= 519 && id < 565 ? 64 : 32;
                    const QImage sprite = paintReadableSprite(role->second, size, size);
                    int shown = 0;
                    bool maskOnly = true;
                    for (int y = 0; y < size; ++y) {
                        for (int x = 0; x < size; ++x) {
                            const QRgb pixel = sprite.pixel(x, y);
                            shown += qAlpha(pixel) != 0;
                            maskOnly = maskOnly && (qAlpha(pixel) == 0 || maskColours.count(pixel) != 0);
                        }
                    }
                    EXPECT_GT(shown, 0);
                    if (grounds.count(id) != 0) {
                        EXPECT_EQ(shown, size * size) << "a ground covers its field";
                    }
                    if ((role->second.picture == wo::EPicture::Citizen ||
                            role->second.picture == wo::EPicture::Noble) &&
                        role->second.layer == 1) {
                        EXPECT_TRUE(maskOnly);
                    }
                }
            }
        }
    }
}

// The store's noble is a figure of its own in the pictures a person reads:
// each of its sprites differs from the citizen's in the same direction,
// add-on, layer and phase, on foot and riding.
TEST(WorldObjectAppearancesTest, TheReadableNobleDiffersFromTheCitizen)
{
    const pb::Appearances appearances =
        buildAppearances(1, EAppearancesFault::None, TWorldSpriteSheets { 365, 519, 565 });
    const TSpriteRoles roles = spriteRolesOf(appearances);
    int compared = 0;
    for (const pb::Appearance &outfit : appearances.outfit()) {
        if (outfit.id() != wo::findOutfitType(QStringLiteral("noble"))->id)
            continue;
        for (const pb::FrameGroup &group : outfit.frame_group()) {
            for (const std::uint32_t id : group.sprite_info().sprite_id()) {
                const TSpriteRole &noble = roles.at(id);
                // Only the figure itself: the add-ons are the citizen's hat and cape.
                if (noble.patternY != 0)
                    continue;
                TSpriteRole citizen = noble;
                citizen.picture = wo::EPicture::Citizen;
                EXPECT_NE(paintReadableSprite(noble, 32, 32), paintReadableSprite(citizen, 32, 32))
                    << "direction " << noble.patternX << ", layer " << noble.layer << ", riding "
                    << noble.patternZ;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 0);
}

} // namespace
} // namespace worldobjectappearances
