#pragma once

#include <QObject>
#include <QTimer>

#include <memory>

namespace dravo::chat {

class TChatChannelIdentifierBase;

// The look of a tab; the QML reads the numbers.
enum class EChatChannelTabHighlight : unsigned {
    NONE = 0,
    CURRENT = 1,
    FLASH_NEW_ENTRY = 2,
    NEW_ENTRY = 3,
};

// One tab of the console: its channel, its highlight, and the timer that
// ends the flash a second after the channel's latest line.
class TChatChannelTabRenderInfo : public QObject {
    Q_OBJECT

public:
    static constexpr int FlashMilliseconds = 1000;

    explicit TChatChannelTabRenderInfo(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier);

    const std::shared_ptr<TChatChannelIdentifierBase> &getIdentifier() const { return m_pIdentifier; }
    EChatChannelTabHighlight getHighlight() const { return m_Highlight; }
    // Stops a running flash and announces the change; an equal value does nothing.
    void setHighlight(EChatChannelTabHighlight highlight);
    void restartFlashTimer() { m_FlashTimer.start(); }
    void stopFlashTimer() { m_FlashTimer.stop(); }
    bool isFlashTimerActive() const { return m_FlashTimer.isActive(); }

signals:
    void tabHighlightChanged(std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> pIdentifiere);

private slots:
    void onFlashTimerTimeout();

private:
    std::shared_ptr<TChatChannelIdentifierBase> m_pIdentifier;
    EChatChannelTabHighlight m_Highlight = EChatChannelTabHighlight::NONE;
    QTimer m_FlashTimer;
};

} // namespace dravo::chat
