/*
 * Feeds the unjustified-points widget from the current game session. initializeWidget drops the
 * ties to the previous session and then connects the points storage, the player creature and the
 * sidebar options of the new one. Changes of the points or of the player's mark end in the single
 * signal displayDataChanged, upon which QML reads the properties again. The getters keep no
 * copies: they ask the storage or the creature at each call and fall back to zero or an empty
 * string when it is absent.
 */
#include "creatures/view/unjustifiedpoints/TUnjustifiedPointsWidgetController.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"
#include "config/sidebar/TSidebarOptions.h"
#include "creatures/creature/TCreature.h"
#include "creatures/unjustifiedpoints/TUnjustifiedPointsStorage.h"
#include "game/IGameSession.h"

namespace dravo::creatures {

namespace {

// The image group in which the mark's number selects the picture.
constexpr const char *PlayerKillerMarks = "creaturestateflags-playerkiller";
// The marks the unjustified kills lead to.
constexpr std::uint8_t RedSkull = 4;
constexpr std::uint8_t BlackSkull = 5;

} // namespace

TUnjustifiedPointsWidgetController::TUnjustifiedPointsWidgetController(
    QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlFile)), pGameWindowQuickItem, pEngine)
{
}

TUnjustifiedPointsWidgetController::~TUnjustifiedPointsWidgetController()
{
    // Cut here, while this class's part of the object still exists, so that no session signal
    // reaches a half-destroyed controller.
    m_SessionConnections.disconnectAll();
}

void TUnjustifiedPointsWidgetController::initializeWidget(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Comes before the pointers are replaced, so that nothing from the old session can arrive
    // while the members change. It also keeps a second call from doubling the connections.
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pStorage.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        m_pStorage = m_pGameSession->getUnjustifiedPointsStorage();
        if (m_pStorage) {
            m_SessionConnections.add(
                connect(m_pStorage.get(), &TUnjustifiedPointsStorage::unjustifiedPointsDataChanged, this,
                    &TUnjustifiedPointsWidgetController::displayDataChanged));
        }
        // The session may exist before its player creature does. In that case the mark cannot be
        // watched yet, and the connection is made once the creature is reported.
        if (hasPlayerCreature()) {
            connectPlayerKillerModeChangedToDisplayDataChanged();
        } else {
            m_SessionConnections.add(
                connect(m_pGameSession.get(), &game::IGameSession::playerCreatureAddedToCreatureStorage, this,
                    &TUnjustifiedPointsWidgetController::onPlayerCreatureAddedToCreatureStorage));
        }
        m_pSidebarOptions = gamewindow::sidebarOptionsOf(m_pGameSession.get());
        if (m_pSidebarOptions) {
            m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                &config::TSidebarOptions::unjustifiedPointsWidgetOptionsChanged, this,
                &TUnjustifiedPointsWidgetController::onWidgetOptionsChanged));
            // The signal covers later changes alone, so the options already stored are applied by
            // hand.
            onWidgetOptionsChanged();
        }
    }
    // Sent for a null session too, so that QML drops the old values and shows the empty defaults.
    emit displayDataChanged();
}

void TUnjustifiedPointsWidgetController::connectPlayerKillerModeChangedToDisplayDataChanged()
{
    if (!m_pGameSession)
        return;
    // The session hands out a weak pointer; locking it keeps the creature alive while the
    // connection is made.
    const std::shared_ptr<TCreature> pPlayer = m_pGameSession->getPlayerCreature().lock();
    if (!pPlayer)
        return;
    m_SessionConnections.add(connect(pPlayer.get(), &TCreature::playerKillerMarkChanged, this,
        &TUnjustifiedPointsWidgetController::displayDataChanged));
}

void TUnjustifiedPointsWidgetController::onPlayerCreatureAddedToCreatureStorage()
{
    // The mark is watched first and then announced, since the creature may arrive with a mark
    // already set.
    connectPlayerKillerModeChangedToDisplayDataChanged();
    emit displayDataChanged();
}

void TUnjustifiedPointsWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    config::TSidebarWidgetBaseOptions options;
    // The height is written as a fixed zero; what this widget saves and restores is whether it is
    // maximized.
    options.contentHeight = 0;
    options.contentMaximized = isMaximized();
    m_pSidebarOptions->setUnjustifiedPointsWidgetOptions(options);
}

void TUnjustifiedPointsWidgetController::onWidgetOptionsChanged()
{
    if (m_pSidebarOptions)
        setMaximized(m_pSidebarOptions->unjustifiedPointsWidgetOptions().contentMaximized);
}

float TUnjustifiedPointsWidgetController::progressDay() const
{
    // The storage holds whole percent, so 45 becomes 0.45. The week and month getters scale in the
    // same way.
    return m_pStorage ? m_pStorage->getProgressDay() * 0.01f : 0.0f;
}

float TUnjustifiedPointsWidgetController::progressWeek() const
{
    return m_pStorage ? m_pStorage->getProgressWeek() * 0.01f : 0.0f;
}

float TUnjustifiedPointsWidgetController::progressMonth() const
{
    return m_pStorage ? m_pStorage->getProgressMonth() * 0.01f : 0.0f;
}

uint TUnjustifiedPointsWidgetController::fullKillsToNextSkullDay() const
{
    return m_pStorage ? m_pStorage->getKillsToNextSkullDay() : 0;
}

uint TUnjustifiedPointsWidgetController::fullKillsToNextSkullWeek() const
{
    return m_pStorage ? m_pStorage->getKillsToNextSkullWeek() : 0;
}

uint TUnjustifiedPointsWidgetController::fullKillsToNextSkullMonth() const
{
    return m_pStorage ? m_pStorage->getKillsToNextSkullMonth() : 0;
}

uint TUnjustifiedPointsWidgetController::skullDuration() const
{
    return m_pStorage ? m_pStorage->getSkullDuration() : 0;
}

uint TUnjustifiedPointsWidgetController::openPvpSituationCount() const
{
    return m_pStorage ? m_pStorage->getOpenPvpSituationCount() : 0;
}

QString TUnjustifiedPointsWidgetController::currentSkullSource() const
{
    const std::uint8_t mark = playerKillerMark();
    // Marks other than 4 and 5 give an empty string, so the widget has no current picture for
    // them.
    return mark == RedSkull || mark == BlackSkull ? appearances::getResourceImageUrl(mark, PlayerKillerMarks)
                                                  : QString();
}

QString TUnjustifiedPointsWidgetController::nextSkullSource() const
{
    // Separates a missing character from one without a mark, since playerKillerMark returns 0 for
    // both. The first gets no picture, the second gets the red one.
    if (!hasPlayerCreature())
        return {};
    const std::uint8_t mark = playerKillerMark();
    // Mark 0 or 3 leads to red (4), while 4 and 5 both lead to black (5), the last step.
    return appearances::getResourceImageUrl(
        mark == RedSkull || mark == BlackSkull ? BlackSkull : RedSkull, PlayerKillerMarks);
}

std::uint8_t TUnjustifiedPointsWidgetController::playerKillerMark() const
{
    if (!m_pGameSession)
        return 0;
    const std::shared_ptr<TCreature> pPlayer = m_pGameSession->getPlayerCreature().lock();
    // The creature can be gone although the session is still there, hence the check after locking.
    return pPlayer ? pPlayer->getPlayerKillerMark() : 0;
}

bool TUnjustifiedPointsWidgetController::hasPlayerCreature() const
{
    return m_pGameSession && !m_pGameSession->getPlayerCreature().expired();
}

} // namespace dravo::creatures
