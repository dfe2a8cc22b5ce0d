// The option pages of the interface, console, game window, HUD, misc and
// gameplay and the sounds: each value read from and written to its own option, the pages'
// conversions, and damaged values read from the file.
#include "config/clientoptions/TClientOptions.h"
#include "config/optionspages/TBattleSoundsQMLOptionsPage.h"
#include "config/optionspages/TConsoleQMLOptionsPage.h"
#include "config/optionspages/TGameWindowQMLOptionsPage.h"
#include "config/optionspages/TGameplayQMLOptionsPage.h"
#include "config/optionspages/THudQMLOptionsPage.h"
#include "config/optionspages/TInterfaceQMLOptionsPage.h"
#include "config/optionspages/TMiscQMLOptionsPage.h"
#include "config/optionspages/TSoundQMLOptionsPage.h"
#include "config/optionspages/TUISoundsQMLOptionsPage.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace dravo::config;

struct TPageFactory {
    const char *name;
    std::function<std::unique_ptr<TOptionPageQMLWrapperBase>()> make;
};

template<typename Page>
TPageFactory factory(const char *name)
{
    return { name, [] { return std::make_unique<Page>(); } };
}

const TPageFactory Pages[] { factory<TConsoleQMLOptionsPage>("console"),
    factory<TGameWindowQMLOptionsPage>("game window"), factory<TInterfaceQMLOptionsPage>("interface"),
    factory<THudQMLOptionsPage>("hud"), factory<TMiscQMLOptionsPage>("misc"),
    factory<TGameplayQMLOptionsPage>("gameplay"), factory<TSoundQMLOptionsPage>("sound"),
    factory<TBattleSoundsQMLOptionsPage>("battle sounds"), factory<TUISoundsQMLOptionsPage>("ui sounds") };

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
        for (const QMetaProperty &property : writableBoolProperties(*pPage)) {
            SCOPED_TRACE(std::string(factory.name) + " " + property.name());
            TClientOptions options;
            pPage->readOptions(options);
            const bool before = property.read(pPage.get()).toBool();
            property.write(pPage.get(), !before);
            QSignalSpy optionChanged(&options, &TClientOptions::optionChanged);
            pPage->writeOptions(options);
            EXPECT_EQ(optionChanged.count(), 1);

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
        QSignalSpy changed(pPage.get(), SIGNAL(changed()));
        pPage->readOptions(defaults);
        pPage->readOptions(defaults);
        EXPECT_EQ(changed.count(), 2);
        for (const QMetaProperty &property : writableBoolProperties(*pPage))
            property.write(pPage.get(), property.read(pPage.get()));
        EXPECT_EQ(changed.count(), 2);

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
    EXPECT_TRUE(page.autoChaseOff());
    page.setAutoChaseOff(false);
    page.writeOptions(options);
    EXPECT_TRUE(options.getBoolOption(EClientOption::autoChaseEnabled));
    page.setAutoChaseOff(true);
    page.writeOptions(options);
    EXPECT_FALSE(options.getBoolOption(EClientOption::autoChaseEnabled));
}

TEST(OptionPagesTest, MutingKeepsTheMasterVolumeToComeBackTo)
{
    TSoundQMLOptionsPage page;
    TClientOptions options;
    options.setIntOption(EClientOption::soundMasterVolumeOld, 60);
    page.readOptions(options);
    page.setProperty("masterVolume", 0);
    page.writeOptions(options);
    EXPECT_EQ(options.getIntOption(EClientOption::soundMasterVolume), 0);
    EXPECT_EQ(options.getIntOption(EClientOption::soundMasterVolumeOld), 60);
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
    page.setSoundEngineCheck([] { return true; });
    EXPECT_TRUE(page.soundEnabled());
    QSignalSpy changed(&page, &TSoundQMLOptionsPage::changed);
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
