/*
 * Presents the game window's display switches to QML, each bound to its own member. The frame and
 * the highlight of the target can be set one by one as properties or together through the
 * invokable method; both ways end in the same members and the same signal. Nothing reaches the
 * client options until writeOptions is called.
 */
#pragma once

#include "config/optionspages/TOptionPageQMLWrapperBase.h"

#include <vector>

namespace dravo::config {

// What the game window shows: texts, messages, spells and the frames around creatures.
class TGameWindowQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT

    Q_PROPERTY(bool showTextualEffects MEMBER m_showTextualEffects NOTIFY changed)
    Q_PROPERTY(bool showMessages MEMBER m_showMessages NOTIFY changed)
    Q_PROPERTY(bool showPrivateMessages MEMBER m_showPrivateMessages NOTIFY changed)
    Q_PROPERTY(bool showBoostedCreatureMessages MEMBER m_showBoostedCreatureMessages NOTIFY changed)
    Q_PROPERTY(bool showOfflineTrainingMessages MEMBER m_showOfflineTrainingMessages NOTIFY changed)
    Q_PROPERTY(bool showStoreMessages MEMBER m_showStoreMessages NOTIFY changed)
    Q_PROPERTY(bool showPotionMessages MEMBER m_showPotionMessages NOTIFY changed)
    Q_PROPERTY(bool showHotkeyUsageMessages MEMBER m_showHotkeyUsageMessages NOTIFY changed)
    Q_PROPERTY(bool showLootMessages MEMBER m_showLootMessages NOTIFY changed)
    Q_PROPERTY(bool showLootHighlighting MEMBER m_showLootHighlighting NOTIFY changed)
    Q_PROPERTY(bool showOwnSpells MEMBER m_showOwnSpells NOTIFY changed)
    Q_PROPERTY(bool showOthersSpells MEMBER m_showOthersSpells NOTIFY changed)
    Q_PROPERTY(bool showFrames MEMBER m_showFrames NOTIFY changed)
    Q_PROPERTY(bool showFramesPvp MEMBER m_showFramesPvp NOTIFY changed)
    Q_PROPERTY(bool showTargetFrame MEMBER m_showTargetFrame NOTIFY changed)
    Q_PROPERTY(bool showTargetHighlight MEMBER m_showTargetHighlight NOTIFY changed)

public:
    void readOptions(const TClientOptions &options) override;
    // Const, so saving cannot alter the page and may be repeated.
    void writeOptions(TClientOptions &options) const override;

    // Both target values at once, as the page's one combo box shows them.
    Q_INVOKABLE void setShowTargetFrameHighlight(bool ShowFrame, bool ShowHighlight);

signals:
    void changed();

private:
    // Private and static: the table is the same for all objects, and being a member function lets
    // its definition name the private members.
    static const std::vector<TOptionPageMember<TGameWindowQMLOptionsPage>> &members();

    bool m_showTextualEffects = true;
    // The switches for single kinds of messages below are separate values. Turning this one off
    // does not change them, so this class does not itself combine them into one answer.
    bool m_showMessages = true;
    bool m_showPrivateMessages = true;
    bool m_showBoostedCreatureMessages = true;
    bool m_showOfflineTrainingMessages = true;
    bool m_showStoreMessages = true;
    bool m_showPotionMessages = true;
    bool m_showHotkeyUsageMessages = true;
    bool m_showLootMessages = true;
    bool m_showLootHighlighting = true;
    bool m_showOwnSpells = true;
    bool m_showOthersSpells = true;
    bool m_showFrames = true;
    bool m_showFramesPvp = true;
    // Forms a pair with m_showTargetHighlight. All four combinations can be stored, as neither
    // setter ties one value to the other.
    bool m_showTargetFrame = true;
    bool m_showTargetHighlight = true;
};

} // namespace dravo::config
