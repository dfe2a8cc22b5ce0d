/*
 * Holds the chat console switches as plain members that QML reads and sets through properties.
 * They are a working copy: readOptions fills it, and edits reach the client options through
 * writeOptions.
 */
#pragma once

#include "config/optionspages/TOptionPageQMLWrapperBase.h"

#include <vector>

namespace dravo::config {

// The chat console: which messages it shows and how.
class TConsoleQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT

    Q_PROPERTY(bool showInfoMessages MEMBER m_showInfoMessages NOTIFY changed)
    Q_PROPERTY(bool showEventMessages MEMBER m_showEventMessages NOTIFY changed)
    Q_PROPERTY(bool showStatusMessages MEMBER m_showStatusMessages NOTIFY changed)
    Q_PROPERTY(bool showStatusMessagesOfOthers MEMBER m_showStatusMessagesOfOthers NOTIFY changed)
    Q_PROPERTY(bool showTimestamps MEMBER m_showTimestamps NOTIFY changed)
    Q_PROPERTY(bool showTimestampsSeconds MEMBER m_showTimestampsSeconds NOTIFY changed)
    Q_PROPERTY(bool showLevels MEMBER m_showLevels NOTIFY changed)
    Q_PROPERTY(bool openNewPrivateMessagesInNewTab MEMBER m_openNewPrivateMessagesInNewTab NOTIFY changed)

public:
    void readOptions(const TClientOptions &options) override;
    void writeOptions(TClientOptions &options) const override;

signals:
    // Emitted by readOptions even if the loaded values equal the old ones, whereas setting a
    // property to the value it already has emits nothing.
    void changed();

private:
    static const std::vector<TOptionPageMember<TConsoleQMLOptionsPage>> &members();

    bool m_showInfoMessages = true;
    bool m_showEventMessages = true;
    bool m_showStatusMessages = true;
    bool m_showStatusMessagesOfOthers = true;
    bool m_showTimestamps = true;
    // Independent of m_showTimestamps in this class: switching timestamps off does not reset the
    // choice about seconds.
    bool m_showTimestampsSeconds = false;
    bool m_showLevels = true;
    bool m_openNewPrivateMessagesInNewTab = false;
};

} // namespace dravo::config
