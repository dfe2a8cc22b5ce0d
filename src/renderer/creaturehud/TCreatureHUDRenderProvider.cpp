#include "renderer/creaturehud/TCreatureHUDRenderProvider.h"

#include "config/clientoptions/TClientOptions.h"

#include <utility>

namespace dravo::worldmap {

TCreatureHUDRenderProvider::TCreatureHUDRenderProvider(std::shared_ptr<TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<TWorldMapViewport> pViewport,
    std::shared_ptr<TWorldMapRenderProvider> pWorldMapRenderProvider,
    std::shared_ptr<game::TPlayerData> pPlayerData, std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pViewport(std::move(pViewport))
    , m_pWorldMapRenderProvider(std::move(pWorldMapRenderProvider))
    , m_pPlayerData(std::move(pPlayerData))
    , m_pClientOptions(std::move(pClientOptions))
{
    applyClientOptions();
}

TCreatureHUDRenderProvider::~TCreatureHUDRenderProvider() = default;

void TCreatureHUDRenderProvider::applyClientOptions()
{
    using config::EClientOption;
    const config::TClientOptions &options = *m_pClientOptions;
    m_Options.playerHudEnabled = options.getBoolOption(EClientOption::playerHudEnabled);
    m_Options.playerHudShowBars = options.getBoolOption(EClientOption::playerHudShowBars);
    m_Options.playerHudShowArcs = options.getBoolOption(EClientOption::playerHudShowArcs);
    m_Options.arcDistance = options.getFloatOption(EClientOption::playerHudArcDistance);
    m_Options.arcOpacity = options.getFloatOption(EClientOption::playerHudArcOpacity);
    m_Options.arcHeight = options.getFloatOption(EClientOption::playerHudArcHeight);
    m_Options.arcWidth = options.getIntOption(EClientOption::playerHudArcWidth);
    m_Options.playerShowName = options.getBoolOption(EClientOption::playerShowName);
    m_Options.playerShowHealth = options.getBoolOption(EClientOption::playerShowHealth);
    m_Options.playerShowMana = options.getBoolOption(EClientOption::playerShowMana);
    m_Options.playerShowMarks = options.getBoolOption(EClientOption::playerShowMarks);
    m_Options.creatureHudEnabled = options.getBoolOption(EClientOption::creatureHudEnabled);
    m_Options.creatureShowName = options.getBoolOption(EClientOption::creatureShowName);
    m_Options.creatureShowHealth = options.getBoolOption(EClientOption::creatureShowHealth);
    m_Options.creatureShowMarks = options.getBoolOption(EClientOption::creatureShowMarks);
    m_Options.creatureShowNpcIcon = options.getBoolOption(EClientOption::creatueShowNpcIcon);
}

const TCreatureHUDOptions &TCreatureHUDRenderProvider::getOptions() const
{
    return m_Options;
}

} // namespace dravo::worldmap
