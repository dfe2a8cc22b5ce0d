// The option pages of the interface, console, game window, HUD, misc and
// gameplay, the sounds, graphics, effects, controls, button bar and screenshots: each value read from and
// written to its own option, the pages' conversions, and damaged values read from the file.
#include "config/clientoptions/TClientOptions.h"
#include "config/optionspages/TBattleSoundsQMLOptionsPage.h"
#include "config/optionspages/TButtonBarQMLOptionsPage.h"
#include "config/optionspages/TConsoleQMLOptionsPage.h"
#include "config/optionspages/TControlsQMLOptionsPage.h"
#include "config/optionspages/TEffectsQMLOptionsPage.h"
#include "config/optionspages/TGameWindowQMLOptionsPage.h"
#include "config/optionspages/TGameplayQMLOptionsPage.h"
#include "config/optionspages/TGraphicsQMLOptionsPage.h"
#include "config/optionspages/THudQMLOptionsPage.h"
#include "config/optionspages/TInterfaceQMLOptionsPage.h"
#include "config/optionspages/TMiscQMLOptionsPage.h"
#include "config/optionspages/TScreenshotsQMLOptionsPage.h"
#include "config/optionspages/TSoundQMLOptionsPage.h"
#include "config/optionspages/TUISoundsQMLOptionsPage.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace dravo::config;

// Pairs a label for failure messages with a way to build the page. A maker is kept instead of an
// instance because the tests need fresh pages, and one of them needs two of the same class side by
// side.
struct TPageFactory {
    const char *name;
    std::function<std::unique_ptr<TOptionPageQMLWrapperBase>()> make;
};

// The lambda captures nothing and builds the page with its default constructor, so only pages that
// have one can be listed. The result converts to a pointer to the base class, and the page is
// later deleted through that base.
template<typename Page>
TPageFactory factory(const char *name)
{
    return { name, [] { return std::make_unique<Page>(); } };
}

// The two tests that loop over all pages see only what is listed here; a page left out is skipped
// without any failure.
const TPageFactory Pages[] { factory<TConsoleQMLOptionsPage>("console"),
    factory<TGameWindowQMLOptionsPage>("game window"), factory<TInterfaceQMLOptionsPage>("interface"),
    factory<THudQMLOptionsPage>("hud"), factory<TMiscQMLOptionsPage>("misc"),
    factory<TGameplayQMLOptionsPage>("gameplay"), factory<TSoundQMLOptionsPage>("sound"),
    factory<TBattleSoundsQMLOptionsPage>("battle sounds"), factory<TUISoundsQMLOptionsPage>("ui sounds"),
    factory<TGraphicsQMLOptionsPage>("graphics"), factory<TEffectsQMLOptionsPage>("effects"),
    factory<TControlsQMLOptionsPage>("controls"), factory<TButtonBarQMLOptionsPage>("button bar"),
    factory<TScreenshotsQMLOptionsPage>("screenshots") };

// Starts at propertyOffset(), so only properties the page class itself declares are returned, not
// those inherited from its base classes. The descriptors belong to the class rather than the
// object, which lets callers use them on another instance of the same class.
std::vector<QMetaProperty> writableBoolProperties(const QObject &page)
{
    std::vector<QMetaProperty> properties;
    const QMetaObject *pMeta = page.metaObject();
    for (int i = pMeta->propertyOffset(); i < pMeta->propertyCount(); ++i) {
        if (pMeta->property(i).isWritable() && pMeta->property(i).type() == QVariant::Bool)
            properties.push_back(pMeta->property(i));
    }
    return properties;
}

// Flipping one box on a page changes exactly one option, and reading the
// options again shows that box flipped and every other as it was.
TEST(OptionPagesTest, EveryBoxHasAnOptionOfItsOwn)
{
    for (const TPageFactory &factory : Pages) {
        std::unique_ptr<TOptionPageQMLWrapperBase> pPage = factory.make();
        // The page object is shared by all rounds of this loop, but the options are new in each
        // one. Reading them first therefore clears the flip left by the round before.
        for (const QMetaProperty &property : writableBoolProperties(*pPage)) {
            SCOPED_TRACE(std::string(factory.name) + " " + property.name());
            TClientOptions options;
            pPage->readOptions(options);
            const bool before = property.read(pPage.get()).toBool();
            property.write(pPage.get(), !before);
            // Both spies are created after the read and just before the write, so they count only
            // what writeOptions causes.
            QSignalSpy optionChanged(&options, &TClientOptions::optionChanged);
            QSignalSpy windowChanged(&options, &TClientOptions::clientWindowOptionsChanged);
            pPage->writeOptions(options);
            // An option may be announced by either signal, so the two counts are added. A box that
            // is never written gives 0, and one that changes two options gives 2.
            EXPECT_EQ(optionChanged.count() + windowChanged.count(), 1);

            // A second page is filled from the options alone. If a box were written to one option
            // and read from another, the first page would still look right, and only this copy
            // would differ.
            std::unique_ptr<TOptionPageQMLWrapperBase> pReread = factory.make();
            pReread->readOptions(options);
            for (const QMetaProperty &other : writableBoolProperties(*pPage))
                EXPECT_EQ(other.read(pReread.get()), other.read(pPage.get())) << other.name();
        }
    }
}

TEST(OptionPagesTest, ReadingAnnouncesOnceEachTimeAndWritingTheSameValuesChangesNothing)
{
    const TClientOptions defaults;
    for (const TPageFactory &factory : Pages) {
        SCOPED_TRACE(factory.name);
        std::unique_ptr<TOptionPageQMLWrapperBase> pPage = factory.make();
        // The pointer has the base type, so the signal is named as text and looked up at run time
        // in the actual page's meta object.
        QSignalSpy changed(pPage.get(), SIGNAL(changed()));
        pPage->readOptions(defaults);
        pPage->readOptions(defaults);
        // The second read brings the same values as the first and is still announced: reading does
        // not compare, it announces once per call.
        EXPECT_EQ(changed.count(), 2);
        // Setters, unlike reading, must compare: each box is given the value it already has, and
        // the count has to stay at 2.
        for (const QMetaProperty &property : writableBoolProperties(*pPage))
            property.write(pPage.get(), property.read(pPage.get()));
        EXPECT_EQ(changed.count(), 2);

        // These options hold the same defaults the page was read from, so any announcement here
        // means that a value was altered on its way through the page.
        TClientOptions options;
        QSignalSpy optionChanged(&options, &TClientOptions::optionChanged);
        pPage->writeOptions(options);
        EXPECT_EQ(optionChanged.count(), 0);
    }
}

TEST(OptionPagesTest, TheLootColouringEntryIsTheStyleAndAnythingElseIsNone)
{
    TInterfaceQMLOptionsPage page;
    TClientOptions options;
    // A style the file should not hold is read as none and written back so.
    options.setColorizeLootStyle(7);
    page.readOptions(options);
    EXPECT_EQ(page.colorizeLootStyleIndex(), 0);
    page.writeOptions(options);
    EXPECT_EQ(options.getColorizeLootStyle(), 0);

    struct Row {
        int index;
        int style;
    };
    // The list has three entries, so 3 and -1 lie just outside it and must give style 0. Each
    // follows a row with a nonzero style (1 before the 3, 2 before the -1), so a setter that
    // merely ignored a bad index would leave that style behind and fail.
    for (const Row &row : { Row { 2, 2 }, Row { 1, 1 }, Row { 3, 0 }, Row { 2, 2 }, Row { -1, 0 } }) {
        page.setColorizeLootStyleIndex(row.index);
        page.writeOptions(options);
        EXPECT_EQ(options.getColorizeLootStyle(), row.style) << row.index;
    }
    EXPECT_EQ(page.colorizeLootStyleListModel().size(), 3);
}

TEST(OptionPagesTest, TheTargetFrameAndHighlightChangeTogetherWithOneAnnouncement)
{
    TGameWindowQMLOptionsPage page;
    page.readOptions(TClientOptions());
    QSignalSpy changed(&page, &TGameWindowQMLOptionsPage::changed);
    // Both values go in with one call so that listeners hear of the pair once. The second,
    // identical call must stay silent, which keeps the count at 1.
    page.setShowTargetFrameHighlight(false, true);
    page.setShowTargetFrameHighlight(false, true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(page.property("showTargetFrame").toBool());
    EXPECT_TRUE(page.property("showTargetHighlight").toBool());
}

TEST(OptionPagesTest, HudArcValuesAreWrittenAsTheNearestFloats)
{
    THudQMLOptionsPage page;
    TClientOptions options;
    page.readOptions(options);
    EXPECT_DOUBLE_EQ(page.property("playerHudArcDistance").toDouble(), static_cast<double>(0.25F));
    // 0.21 has no exact binary form, so the double set here differs from the float stored. The
    // check below is exact and holds only if the page narrows the value to the nearest float,
    // 0.21F.
    page.setProperty("playerHudArcHeight", 0.21);
    page.setProperty("playerHudArcWidth", 6);
    page.writeOptions(options);
    EXPECT_EQ(options.getFloatOption(EClientOption::playerHudArcHeight), 0.21F);
    EXPECT_EQ(options.getIntOption(EClientOption::playerHudArcWidth), 6);
}

TEST(OptionPagesTest, AutoChaseOffIsTheInverseOfTheOption)
{
    TGameplayQMLOptionsPage page;
    TClientOptions options;
    page.readOptions(options);
    // The page starts with the box ticked, so unticking it first makes a real change before the
    // way back is tested.
    EXPECT_TRUE(page.autoChaseOff());
    page.setAutoChaseOff(false);
    page.writeOptions(options);
    EXPECT_TRUE(options.getBoolOption(EClientOption::autoChaseEnabled));
    page.setAutoChaseOff(true);
    page.writeOptions(options);
    EXPECT_FALSE(options.getBoolOption(EClientOption::autoChaseEnabled));
}

TEST(OptionPagesTest, TheSoftwareRendererOffersNoVerticalSyncOrLightsAndKeepsWhatWasStored)
{
    TClientOptions options;
    // The option is switched on first so that the page has something to lose: it shows vertical
    // sync as off, and writing that shown value back would overwrite the stored true.
    options.setBoolOption(EClientOption::vSyncEnabled, true);
    TGraphicsQMLOptionsPage graphics(TGraphicsQMLOptionsPage::SoftwareRenderer);
    TEffectsQMLOptionsPage effects(TGraphicsQMLOptionsPage::SoftwareRenderer);
    graphics.readOptions(options);
    effects.readOptions(options);
    EXPECT_FALSE(graphics.vSync());
    EXPECT_FALSE(effects.lightEffects());
    QSignalSpy changed(&graphics, &TGraphicsQMLOptionsPage::changed);
    // Off is what the page already shows, so this is no change and must not count as the player's
    // choice; otherwise the write below would store it.
    graphics.setVSync(false);
    effects.setLightEffects(false);
    EXPECT_EQ(changed.count(), 0);
    QSignalSpy optionChanged(&options, &TClientOptions::optionChanged);
    graphics.writeOptions(options);
    effects.writeOptions(options);
    EXPECT_EQ(optionChanged.count(), 0);
}

TEST(OptionPagesTest, RenderersAndAntialiasingMapByPosition)
{
    // The argument is the renderer taken to be running. It decides which renderers are offered and
    // what the tooltip at the end names.
    TGraphicsQMLOptionsPage page(1);
    TClientOptions options;
    // A renderer not offered shows as automatic and is kept as it was.
    options.setRendererIndex(4);
    page.readOptions(options);
    EXPECT_EQ(page.rendererIndex(), 0);
    page.writeOptions(options);
    EXPECT_EQ(options.getRendererIndex(), 4);

    struct Row {
        int index;
        int renderer;
    };
    // List positions are not renderer numbers: position 2 stands for renderer 3. Positions 7 and
    // -1 are outside the list and give 0, and each comes after a nonzero renderer, so an ignored
    // index would be noticed.
    for (const Row &row : { Row { 2, 3 }, Row { 1, 1 }, Row { 7, 0 }, Row { 2, 3 }, Row { -1, 0 } }) {
        page.setRendererIndex(row.index);
        page.writeOptions(options);
        EXPECT_EQ(options.getRendererIndex(), row.renderer) << row.index;
    }
    page.setAntialiasingModeIndex(5);
    page.writeOptions(options);
    EXPECT_EQ(options.getAntialiasingMode(), 0);
    // A damaged renderer and mode in the file read as the first entries.
    options.setRendererIndex(17);
    // Compare 17 with the 4 above: both cannot be shown, but 4 survives a write untouched while 17
    // is replaced by 0. A renderer that is merely not offered is kept, and a number that is no
    // renderer is not.
    options.setAntialiasingMode(-3);
    page.readOptions(options);
    page.writeOptions(options);
    EXPECT_EQ(options.getRendererIndex(), 0);
    EXPECT_EQ(options.getAntialiasingMode(), 0);
    // Automatic stored while OpenGL runs: the tooltip names what runs first.
    EXPECT_TRUE(page.tooltipTextDisabledRenderers().startsWith(
        qtTrId("optionsmenu_engine_tooltip_auto").arg(rendererDisplayName(1))));
}

TEST(OptionPagesTest, LightLevelsInPercentReadBackWhatWasWritten)
{
    TEffectsQMLOptionsPage page;
    TClientOptions options;
    page.readOptions(options);
    EXPECT_EQ(page.ambientLightLevel(), 25);
    EXPECT_EQ(page.levelSeparatorLevel(), 80);
    EXPECT_EQ(page.lightAttenuationCloudsIndoor(), 50);
    // This level is stored at half scale: 100 percent on the page becomes 0.5 in the option, not
    // 1.0.
    page.setLightAttenuationCloudsIndoor(100);
    page.writeOptions(options);
    EXPECT_EQ(options.getFloatOption(EClientOption::lightAttenuationCloudsIndoor), 0.5F);
    // The values include ones where rounding matters. In floating point 0.29 * 100 comes out just
    // below 29 and 0.57 * 100 just below 57, so cutting off the fraction would read back 28 and
    // 56. The ends 0 and 100 are covered too.
    for (int percent : { 0, 29, 30, 57, 99, 100 }) {
        page.setAmbientLightLevel(percent);
        page.setLevelSeparatorLevel(percent);
        page.setLightAttenuationCloudsIndoor(percent);
        page.writeOptions(options);
        // A new page has to take its levels from the options; the one that was written from would
        // simply repeat the percentages it was given.
        TEffectsQMLOptionsPage reread;
        reread.readOptions(options);
        EXPECT_EQ(reread.ambientLightLevel(), percent);
        EXPECT_EQ(reread.levelSeparatorLevel(), percent);
        EXPECT_EQ(reread.lightAttenuationCloudsIndoor(), percent);
    }
}

TEST(OptionPagesTest, ControlSchemesMapByPositionAndDamagedValuesAreClamped)
{
    TControlsQMLOptionsPage page;
    TClientOptions options;
    page.readOptions(options);
    EXPECT_EQ(page.controlSchemeIndex(), 2);
    EXPECT_EQ(page.lootSchemeIndex(), 0);
    EXPECT_TRUE(page.property("useDefaultKeyboardDelay").toBool());
    EXPECT_EQ(page.property("keyboardDelayMillis").toInt(), 250);
    EXPECT_TRUE(page.rotateWithCtrl());
    EXPECT_FALSE(page.rotateWithAlt() || page.rotateWithShift());
    EXPECT_FALSE(page.ctrlToDragStacks());

    page.setControlSchemeIndex(0);
    // The box is stored inverted: dragging whole stacks only with Ctrl means that moving all is
    // not the default action, so true here becomes false in the option.
    page.setCtrlToDragStacks(true);
    page.writeOptions(options);
    EXPECT_EQ(options.getIntOption(EClientOption::controlSchemeIndex), 0);
    EXPECT_FALSE(options.getBoolOption(EClientOption::dragAndDropDefaultActionIsMoveAll));

    QSignalSpy changed(&page, &TControlsQMLOptionsPage::changed);
    // An index outside the list is ignored here and leaves the choice as it was, unlike the loot
    // colouring and renderer lists, where it selects the first entry.
    for (int index : { -1, 3, 99 }) {
        page.setControlSchemeIndex(index);
        page.setLootSchemeIndex(index);
    }
    EXPECT_EQ(changed.count(), 0);

    // Values read from the options are corrected rather than ignored. The page stood at control
    // scheme 0 before this read, so the 2 expected below comes from the stored 9 and is no
    // leftover.
    options.setIntOption(EClientOption::controlSchemeIndex, 9);
    options.setIntOption(EClientOption::lootSchemeIndex, -4);
    page.readOptions(options);
    EXPECT_EQ(page.controlSchemeIndex(), 2);
    EXPECT_EQ(page.lootSchemeIndex(), 0);
}

TEST(OptionPagesTest, TheButtonBarListsMoveButtonsByRow)
{
    using B = EControlButton;
    TButtonBarQMLOptionsPage page;
    TClientOptions options;
    page.readOptions(options);
    EXPECT_EQ(page.enabledButtonIds(),
        (std::vector<B> { B::skillsWidget, B::battleListWidget, B::spellListWidget, B::vipWidget,
            B::lenshelpFunction, B::questDialog, B::compendiumDialog, B::cyclopediaDialog,
            B::highscoresDialog }));
    ASSERT_EQ(page.disabledButtonIds().size(), 15U);
    // The disabled list is kept in the order of the enum values, while the enabled list keeps the
    // order the player gave it. The rows used below rely on both.
    EXPECT_TRUE(std::is_sorted(page.disabledButtonIds().begin(), page.disabledButtonIds().end()));
    EXPECT_EQ(page.enabledButtons().size(), 9);

    // The party button is the first disabled one.
    page.enableButton(0);
    EXPECT_EQ(page.enabledButtonIds().back(), B::partyWidget);
    // Enabling appended the button after the nine enabled ones, so it sits in row 9. Disabling it
    // sorts it back to the front instead of adding it at the end.
    page.disableButton(9);
    EXPECT_EQ(page.disabledButtonIds().front(), B::partyWidget);

    QSignalSpy changed(&page, &TButtonBarQMLOptionsPage::changed);
    // The first button cannot go up and the last of nine, row 8, cannot go down. Both calls must
    // do nothing and announce nothing.
    page.moveEnabledButtonUp(0);
    page.moveEnabledButtonDown(8);
    for (int row : { -1, 9, 100 }) {
        page.disableButton(row);
        page.moveEnabledButtonUp(row);
    }
    // Fifteen buttons are disabled, in rows 0 to 14, so 15 is the first row past the end.
    for (int row : { -1, 15, 100 })
        page.enableButton(row);
    EXPECT_EQ(changed.count(), 0);
    page.moveEnabledButtonDown(0);
    EXPECT_EQ(page.enabledButtonIds().front(), B::battleListWidget);
    EXPECT_EQ(changed.count(), 1);

    // A button in both lists shows as disabled; one twice enabled leaves with both.
    options.setButtonBarOptions({ { B::vipWidget, B::partyWidget, B::vipWidget }, { B::partyWidget } });
    page.readOptions(options);
    EXPECT_EQ(page.enabledButtonIds(), (std::vector<B> { B::vipWidget, B::vipWidget }));
    // Row 1 is the second of the two equal entries. Disabling works on the button and not just the
    // row, so both go, yet the button enters the disabled list only once.
    page.disableButton(1);
    EXPECT_TRUE(page.enabledButtonIds().empty());
    EXPECT_EQ(page.disabledButtonIds(), (std::vector<B> { B::partyWidget, B::vipWidget }));
    page.writeOptions(options);
    EXPECT_EQ(options.getButtonBarOptions().disabledButtons, page.disabledButtonIds());
}

TEST(OptionPagesTest, MutingKeepsTheMasterVolumeToComeBackTo)
{
    TSoundQMLOptionsPage page;
    TClientOptions options;
    // The remembered volume gets a value of its own, so the check after muting can tell that 60
    // was left alone.
    options.setIntOption(EClientOption::soundMasterVolumeOld, 60);
    page.readOptions(options);
    page.setProperty("masterVolume", 0);
    page.writeOptions(options);
    EXPECT_EQ(options.getIntOption(EClientOption::soundMasterVolume), 0);
    EXPECT_EQ(options.getIntOption(EClientOption::soundMasterVolumeOld), 60);
    // Any volume above zero is written to both options, which makes 35 the volume the next mute
    // will come back to.
    page.setProperty("masterVolume", 35);
    page.writeOptions(options);
    EXPECT_EQ(options.getIntOption(EClientOption::soundMasterVolume), 35);
    EXPECT_EQ(options.getIntOption(EClientOption::soundMasterVolumeOld), 35);
}

TEST(OptionPagesTest, SoundPlaysOnlyWithAnAudioDeviceAndAMasterVolume)
{
    TSoundQMLOptionsPage page;
    page.readOptions(TClientOptions());
    EXPECT_FALSE(page.soundEngineInitialized());
    EXPECT_FALSE(page.soundEnabled());
    // Until a check is set, the page reports no sound engine. Once it is set, the answer changes
    // without the options being read again.
    page.setSoundEngineCheck([] { return true; });
    EXPECT_TRUE(page.soundEnabled());
    QSignalSpy changed(&page, &TSoundQMLOptionsPage::changed);
    // The engine still counts as initialized at volume 0; only the combined answer, soundEnabled,
    // turns false.
    page.setProperty("masterVolume", 0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(page.soundEngineInitialized());
    EXPECT_FALSE(page.soundEnabled());
    // The defaults: music at half, every other volume full.
    page.readOptions(TClientOptions());
    EXPECT_EQ(page.property("musicVolume").toInt(), 50);
    for (const char *pVolume : { "masterVolume", "ambienceVolume", "itemsVolume", "eventsVolume" })
        EXPECT_EQ(page.property(pVolume).toInt(), 100) << pVolume;
}

} // namespace
