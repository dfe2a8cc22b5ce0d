#include "config/ClientOptionsTestSupport.h"
#include "config/clientoptions/TClientOptions.h"
#include "renderer/creaturehud/TCreatureHUDRenderProvider.h"

#include <gtest/gtest.h>

namespace {

using dravo::config::EClientOption;
using dravo::config::TClientOptions;
using dravo::worldmap::TCreatureHUDRenderProvider;

// The provider as the session wires it: made with the options and told of
// every change of their HUD group.
struct WiredProvider {
    explicit WiredProvider(std::shared_ptr<TClientOptions> pOptions)
        : provider(nullptr, nullptr, nullptr, nullptr, nullptr, pOptions)
    {
        QObject::connect(pOptions.get(), &TClientOptions::creatureHUDRenderProviderOptionsChanged, &provider,
            [this] { provider.applyClientOptions(); });
    }
    TCreatureHUDRenderProvider provider;
};

TEST(CreatureHUDRenderProviderTest, MirrorsTheHUDOptionsFromTheStart)
{
    auto pOptions = std::make_shared<TClientOptions>();
    pOptions->setBoolOption(EClientOption::playerHudShowArcs, true);
    pOptions->setFloatOption(EClientOption::playerHudArcHeight, 0.5F);
    WiredProvider wired(pOptions);
    const auto &options = wired.provider.getOptions();
    EXPECT_TRUE(options.playerHudShowArcs);
    EXPECT_FLOAT_EQ(options.arcHeight, 0.5F);
    EXPECT_FLOAT_EQ(options.arcDistance, 0.25F);
    EXPECT_EQ(options.arcWidth, 10);

    // The options announce a changed group once per turn of the event loop.
    pOptions->setBoolOption(EClientOption::creatureShowName, false);
    ASSERT_TRUE(passEventLoop());
    EXPECT_FALSE(options.creatureShowName);
    EXPECT_TRUE(options.creatureShowHealth);
    pOptions->setBoolOption(EClientOption::creatueShowNpcIcon, false);
    pOptions->setIntOption(EClientOption::playerHudArcWidth, 400);
    ASSERT_TRUE(passEventLoop());
    EXPECT_FALSE(options.creatureShowNpcIcon);
    EXPECT_EQ(options.arcWidth, 400);
}

} // namespace
