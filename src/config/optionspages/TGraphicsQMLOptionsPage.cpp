/*
 * Keeps the graphics page's working copy in step with the client options and turns combo box
 * positions into option values. readOptions fills the copy and brings unknown renderer and
 * antialiasing values back into range, the setters edit it and announce real changes, and
 * writeOptions stores it. Plain values travel through the member table, while the borderless flag
 * and the renderer are handled by hand. The renderer chosen on the page and the one in use are
 * separate values, and the tooltip and the vertical synchronisation rules depend on the second.
 */
#include "config/optionspages/TGraphicsQMLOptionsPage.h"

#include "config/optionspages/OptionPageMembers.h"

#include <algorithm>
#include <array>

namespace dravo::config {

namespace {

// The renderers offered, by position; the emulator and both ANGLE versions
// are not offered and show as automatic.
constexpr std::array<int, 3> OfferedRenderers { 0, 1, TGraphicsQMLOptionsPage::SoftwareRenderer };
// Bounds the values accepted from the options, 0 to 5, which is wider than the list offered: a
// stored 4 is kept although no entry stands for it.
constexpr int RendererCount = 6;
constexpr int AntialiasingModeCount = 3;

} // namespace

TGraphicsQMLOptionsPage::TGraphicsQMLOptionsPage(int activeRenderer)
    : m_activeRenderer(activeRenderer)
{
}

// Built on the first call and shared by all pages, since it holds pointers to members and no
// values.
const TOptionPageMembers<TGraphicsQMLOptionsPage> &TGraphicsQMLOptionsPage::members()
{
    static const TOptionPageMembers<TGraphicsQMLOptionsPage> table {
        { EClientOption::gameWindowScaleOnlyByEvenMultiples,
            &TGraphicsQMLOptionsPage::m_scaleOnlyByEvenMultiples },
        { EClientOption::antialiasingMode, &TGraphicsQMLOptionsPage::m_antialiasingMode },
        { EClientOption::vSyncEnabled, &TGraphicsQMLOptionsPage::m_vSync },
        { EClientOption::frameRateLimitEnabled, &TGraphicsQMLOptionsPage::m_frameRateLimitEnabled },
        { EClientOption::frameRateLimit, &TGraphicsQMLOptionsPage::m_fpsLimit },
    };
    return table;
}

void TGraphicsQMLOptionsPage::readOptions(const TClientOptions &options)
{
    // The borderless flag is part of the window options, so it has no row in the table.
    m_borderlessWindow = options.getClientWindowOptions().borderless;
    readOptionPageMembers(*this, members(), options);
    // A value the file should not hold is read as the first of its list.
    const int renderer = options.getRendererIndex();
    m_renderer = renderer >= 0 && renderer < RendererCount ? renderer : 0;
    const int mode = options.getAntialiasingMode();
    // Replaces what the table has just read, so this has to come after readOptionPageMembers: a
    // stored 7 becomes 0.
    m_antialiasingMode = mode >= 0 && mode < AntialiasingModeCount ? mode : 0;
    emit changed();
}

void TGraphicsQMLOptionsPage::writeOptions(TClientOptions &options) const
{
    // Starts from the current window options so that their other fields survive the write.
    TClientWindowOptions window = options.getClientWindowOptions();
    window.borderless = m_borderlessWindow;
    options.setClientWindowOptions(window);
    writeOptionPageMembers(*this, members(), options);
    // Written as kept, not as shown: a stored 4 appears as entry 0 but goes back as 4 unless the
    // player picks another entry.
    options.setRendererIndex(m_renderer);
    options.setAntialiasingMode(m_antialiasingMode);
}

void TGraphicsQMLOptionsPage::setAntialiasingModeIndex(int index)
{
    const int mode = index >= 0 && index < AntialiasingModeCount ? index : 0;
    if (mode == m_antialiasingMode)
        return;
    m_antialiasingMode = mode;
    emit changed();
}

QStringList TGraphicsQMLOptionsPage::antialiasingModeListModel() const
{
    QStringList texts;
    for (int mode = 0; mode < AntialiasingModeCount; ++mode)
        texts.append(antialiasingModeDisplayName(mode));
    return texts;
}

// Searches the offered values for the stored one: 3 is found at position 2, while 2, 4 and 5 are
// not found and give position 0.
int TGraphicsQMLOptionsPage::rendererIndex() const
{
    const auto offered = std::find(OfferedRenderers.begin(), OfferedRenderers.end(), m_renderer);
    return offered == OfferedRenderers.end() ? 0 : static_cast<int>(offered - OfferedRenderers.begin());
}

void TGraphicsQMLOptionsPage::setRendererIndex(int index)
{
    // Position 2 becomes value 3; a position outside the list, such as the -1 of a combo box
    // without a selection, becomes 0.
    const int renderer =
        index >= 0 && index < static_cast<int>(OfferedRenderers.size()) ? OfferedRenderers[index] : 0;
    if (renderer == m_renderer)
        return;
    m_renderer = renderer;
    emit changed();
}

QStringList TGraphicsQMLOptionsPage::rendererListModel() const
{
    QStringList texts;
    for (int renderer : OfferedRenderers)
        texts.append(rendererDisplayName(renderer));
    return texts;
}

QString TGraphicsQMLOptionsPage::tooltipTextDisabledRenderers() const
{
    const QString notOffered =
        QLatin1Char('\n') + rendererDisplayName(5) + QLatin1Char('\n') + rendererDisplayName(4);
    QString text;
    // The first paragraph appears when the chosen value differs from the running one, for example
    // 0 chosen while 1 runs; otherwise the text starts with the help.
    if (m_renderer != m_activeRenderer)
        text = qtTrId("optionsmenu_engine_tooltip_auto").arg(rendererDisplayName(m_activeRenderer));
    if (!text.isEmpty())
        text += QStringLiteral("\n\n");
    text += qtTrId("optionsmenu_engine_tooltip_help");
    return text + QStringLiteral("\n\n") + qtTrId("optionsmenu_engine_tooltip_disabled") + QLatin1Char('\n') +
        notOffered;
}

void TGraphicsQMLOptionsPage::setVSync(bool enabled)
{
    // With the software renderer in use the request is dropped and the stored choice stays, ready
    // for a start with another renderer.
    if (enabled == m_vSync || rendererLimitationsActive())
        return;
    m_vSync = enabled;
    emit changed();
}

void TGraphicsQMLOptionsPage::setNoFpsLimitEnabled(bool noLimit)
{
    if (noLimit == noFpsLimitEnabled())
        return;
    // The property is the negation of the stored flag; the limit itself stays in m_fpsLimit and
    // returns when the limit is switched on again.
    m_frameRateLimitEnabled = !noLimit;
    emit changed();
}

} // namespace dravo::config
