/*
 * Fills a QML engine with the image providers that documents address by name, working from one
 * constant table. A row gives the provider's name, the strip's resource path and the frame width,
 * and the registration loop turns it into a provider object that the engine then owns. The one row
 * without a path stands for the border provider, which needs no strip from the table. The loop
 * also leaves the frame count of the 20 x 20 spell icons in a global for code outside the engine.
 */
#include "client/gameclient/ImageProviders.h"

#include "shared/imageprovider/PlayerStateFlagImage.h"
#include "shared/imageprovider/TImagestripImageProvider.h"
#include "shared/imageprovider/TOptimized1PixelBorderImageProvider.h"

#include <QQmlEngine>

#include <memory>

namespace dravo::client {

// Stays 0 until registerImageProviders has reached the row named SpellIcon20Name, so code that
// checks an icon index against it has to run after the registration.
int spellIcon20FrameCount = 0;

namespace {

// 0: square frames as high as the strip.
constexpr int SquareFrames = 0;
// Stands in the table where the 1-pixel-border provider is registered.
constexpr const char *BorderProviderName = "optimized1pixelborderimage";
// Used both by the table row and by the comparison in the loop; if the two texts differed, the
// frame count would stay 0.
constexpr const char *SpellIcon20Name = "spell-icons-20x20";

// Plain pointers and a number keep the row a literal type, which lets the whole table be
// constexpr; QString objects are made only during registration.
struct TImageProviderRow {
    // QML image sources address the provider by this name, so renaming a row here also means
    // changing the documents that use it.
    const char *name;
    // Null means that the row has no strip; registerImageProviders tests for it before it calls
    // fromFile.
    const char *resourcePath;
    // In pixels. With SquareFrames (0) the height decides, so a strip 20 pixels high has frames 20
    // pixels wide; a row such as the store button animation gives its own width, 106, instead.
    int frameWidth;
};

// In registration order.
constexpr TImageProviderRow ImageProviderRows[] = {
    { "creaturestateflags-speech", ":/images/creatures/hud/flags/speech.png", SquareFrames },
    { "creaturestateflags-summon", ":/images/creatures/hud/flags/summon.png", SquareFrames },
    { "creaturestateflags-playerkiller", ":/images/creatures/hud/flags/playerkiller.png", SquareFrames },
    { "creaturestateflags-party", ":/images/creatures/hud/flags/party.png", SquareFrames },
    { "creaturestateflags-guild", ":/images/creatures/hud/flags/guild.png", SquareFrames },
    { "creaturestateflags-otherplayericons", ":/images/creatures/hud/flags/quests.png", SquareFrames },
    { "creaturestateflags-othercreatureicons", ":/images/creatures/hud/flags/modifications.png",
        SquareFrames },
    { dravo::shared::PlayerStateFlagsProviderName, ":/images/creatures/player-state-flags.png",
        SquareFrames },
    { dravo::shared::PlayerKillerFlagsProviderName, ":/images/creatures/player-state-playerkiller-flags.png",
        SquareFrames },
    { dravo::shared::GuildWarFlagProviderName, ":/images/creatures/player-state-guildwar-flag.png",
        SquareFrames },
    { "minimap-markers", ":/images/minimap/markers.png", SquareFrames },
    { "vip-icons", ":/images/creatures/vip-icons.png", SquareFrames },
    { "spellgroup-icons-20x20", ":/images/spells/spellgroup-icons-20x20.png", SquareFrames },
    { "premium-icons-20x20", ":/images/premium/premium-icons-20x20.png", SquareFrames },
    { "premium-icons-32x32", ":/images/premium/premium-icons-32x32.png", SquareFrames },
    { "imbuement-icons", ":/images/imbuing/imbuement-icons.png", SquareFrames },
    { "tutorial-mouse-hint-icons", ":/images/tutorial/tutorial-mouse-hint-icons.png", SquareFrames },
    { "blessings-icons", ":/images/blessings/blessings-icons.png", SquareFrames },
    { "friendbadge-icons", ":images/social/friend-badge-icons.png", SquareFrames },
    { SpellIcon20Name, ":/images/spells/spell-icons-20x20.png", SquareFrames },
    { "spell-icons-32x32", ":/images/spells/spell-icons-32x32.png", SquareFrames },
    { "passiveability-icons-32x32", ":/images/passiveabilities/passiveability-icons-32x32.png",
        SquareFrames },
    { "action-bar-cooldown", ":/images/spells/action-bar-cooldown.png", SquareFrames },
    { "store-button-animation", ":/animations/button-store-animation.png", 106 },
    { "purchasecomplete-idle-animation", ":/animations/animation-purchasecomplete-idle.png", 108 },
    { "purchasecomplete-pressed-animation", ":/animations/animation-purchasecomplete-pressed.png", 108 },
    { "dragonheader-animation", ":/animations/animation-dragonheader.png", 192 },
    { "resting-area-bonuses-levels", ":images/dailyreward/icon-restingareabonuseslevels.png", SquareFrames },
    { "monster-bonus-effects", ":images/monster-bonus-effects.png", SquareFrames },
    { "monster-classifications", ":images/monster-classifications.png", SquareFrames },
    { "store-description-icons", ":images/store-icons-inline.png", SquareFrames },
    { "map-layers", ":images/automap-indicator-maplayers.png", 14 },
    { "skills-icons", ":images/icons-skills.png", SquareFrames },
    { "containerslot-glowingborders", ":images/containerslot-glowingborders.png", SquareFrames },
    { "containerslot-coloredges", ":images/containerslot-coloredges.png", SquareFrames },
    { "charactertrade-categories", ":images/icons-charactertrade-highlights.png", SquareFrames },
    { "upgrade-tiers", ":/images/tiers-strip.png", 9 },
    { "upgrade-tiers-big", ":/images/tiers-strip-big.png", 18 },
    { BorderProviderName, nullptr, SquareFrames },
    { "icons-skillwheel-mediumperks", ":/images/skillwheel/icons-skillwheel-mediumperks.png", SquareFrames },
    { "icons-skillwheel-smallperks", ":/images/skillwheel/icons-skillwheel-smallperks.png", SquareFrames },
    { "icons-skillwheel-largeperks", ":/images/skillwheel/icons-skillwheel-largeperks.png", SquareFrames },
    { "icons-skillwheel-gemvariants", ":/images/skillwheel/icons-gematelier-gemvariants.png", SquareFrames },
    { "icons-skillwheel-sockets", ":/images/skillwheel/icons-skillwheel-sockets.png", SquareFrames },
    { "icons-skillwheel-gem-domainaffinity", ":/images/skillwheel/icons-gematelier-domainaffinity.png",
        SquareFrames },
    { "icons-skillwheel-gem-basicmods", ":/images/skillwheel/icons-skillwheel-basicmods.png", SquareFrames },
    { "icons-skillwheel-gem-suprememods", ":/images/skillwheel/icons-skillwheel-suprememods.png",
        SquareFrames },
    { "backdrop-mod-grade", ":/images/skillwheel/backdrop_modgrades.png", SquareFrames },
    { "overlay-mod-grade-potential", ":/images/skillwheel/icons-modgrades-potential.png", SquareFrames },
    { "backdrop-grades-circle-bottom", ":/images/skillwheel/backdrop_grades_circle_bottom_anim.png",
        SquareFrames },
    { "backdrop-grades-circle-mid", ":/images/skillwheel/backdrop_grades_circle_mid_anim.png", SquareFrames },
    { "backdrop-grades-circle-top", ":/images/skillwheel/backdrop_grades_circle_top_anim.png", SquareFrames },
    { "backdrop-grades-line", ":/images/skillwheel/backdrop_grades_line_anim.png", 4 },
};

} // namespace

// Has to run before documents that show these images are loaded, because an image source that
// names an unregistered provider fails in QML. The engine takes ownership in addImageProvider, so
// nothing here may delete a provider afterwards.
void registerImageProviders(QQmlEngine *pEngine)
{
    for (const TImageProviderRow &row : ImageProviderRows) {
        const QString name = QString::fromLatin1(row.name);
        if (row.resourcePath == nullptr) {
            pEngine->addImageProvider(name, new shared::TOptimized1PixelBorderImageProvider);
            continue;
        }
        // Decoded when QML first asks for a frame: most strips belong to the game screen, not the login form.
        std::unique_ptr<shared::TImagestripImageProvider> pProvider =
            shared::TImagestripImageProvider::fromFile(QString::fromLatin1(row.resourcePath), row.frameWidth);
        // Read before release() below empties the unique pointer. The row is found by its name and
        // not by its position, so rows can be reordered without touching the loop.
        if (name == QLatin1String(SpellIcon20Name))
            spellIcon20FrameCount = pProvider->frameCount();
        // release() gives up ownership in the same call in which the engine takes it; with get()
        // both would delete the provider.
        pEngine->addImageProvider(name, pProvider.release());
    }
}

} // namespace dravo::client
