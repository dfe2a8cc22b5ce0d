#pragma once

#include <QDir>
#include <QJsonArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace dravo::assetgenerator {

// A sprite sheet the generator wrote and listed in the content catalog.
struct TGeneratedSpritesheet {
    QString m_CatalogName; // the "file" value of its catalog entry
    std::uint32_t m_FirstSpriteID;
    std::uint32_t m_LastSpriteID;
    int m_SpriteType;
    // Empty for a sound sheet; otherwise what is wrong with the file.
    QString m_Fault;
};

// Which appearances a tree holds and how its sprites are drawn.
enum class EAssetSet {
    // The tests' own appearances, each sprite in the colour that encodes its
    // id, which tests read back from the screen.
    Tests,
    // The same with the appearances of the world object table beside them,
    // for tests in a scripted world.
    TestsWithWorlds,
    // Both, as pictures a person can read.
    Readable,
};

// A static data, static map data, map or sounds file broken on purpose.
struct TDamagedStaticData {
    QString m_CatalogName;
    QString m_Fault;
};

// Writes a complete asset tree from scratch: "assets" and "sounds" under a base
// directory, with both catalogs, one sprite sheet of every layout (and the
// sheets of the world object table, for a set with the worlds), the
// appearances over them, the static data, the map with its mask file (and,
// for a set with the worlds, the village's satellite and minimap pictures),
// and the sounds asset with its sound files. Damaged files can be listed as well, each
// broken in one way a file on a player's disk may be.
class TAssetGenerator {
public:
    explicit TAssetGenerator(const QString &baseDirectory);

    QDir getContentDirectory() const;
    QDir getSoundDirectory() const;

    // With the damaged sprite sheets come damaged static data, map and sounds files.
    void writeCompleteAssets(bool includeDamagedSpritesheets, EAssetSet set = EAssetSet::Tests);

    const std::vector<TGeneratedSpritesheet> &getSpritesheets() const { return m_Spritesheets; }
    const std::vector<TDamagedStaticData> &getDamagedStaticData() const { return m_DamagedStaticData; }
    // Number of entries of each catalog as written.
    int getContentEntryCount() const { return m_ContentEntries.size(); }
    int getSoundEntryCount() const { return m_SoundEntries.size(); }

    void writeContentFile(const QString &name, const QByteArray &bytes) const;
    void writeSoundFile(const QString &name, const QByteArray &bytes) const;
    void writeContentCatalog(const QJsonArray &entries) const;
    void writeSoundCatalog(const QJsonArray &entries) const;

private:
    void addSpritesheet(const QString &catalogName, const QString &storedName, const QByteArray &bytes,
        int spriteType, std::uint32_t count, const QString &fault);
    void addDamagedSpritesheets();
    // The scripted worlds bring their own map and what the static data
    // knows of them.
    void addStaticData(bool withWorlds);
    void addDamagedStaticData();

    QDir m_BaseDirectory;
    std::uint32_t m_NextSpriteID = 1;
    std::vector<TGeneratedSpritesheet> m_Spritesheets;
    std::vector<TDamagedStaticData> m_DamagedStaticData;
    QJsonArray m_ContentEntries;
    QJsonArray m_SoundEntries;
};

} // namespace dravo::assetgenerator
