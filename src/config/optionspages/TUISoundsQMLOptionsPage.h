/*
 * Exposes the sound settings to QML as properties that sit directly on the private fields. A write
 * from QML goes through the Qt property and emits changed when the value differs, whereas
 * readOptions fills the fields from C++ and emits the signal itself. The page holds its own copy
 * of the settings, and writeOptions carries that copy into a TClientOptions object.
 */
#pragma once

#include "config/optionspages/TOptionPageQMLWrapperBase.h"

#include <vector>

namespace dravo::config {

// The interface sounds and the sounds of arriving messages, by channel.
class TUISoundsQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT

    Q_PROPERTY(int uiVolume MEMBER m_uiVolume NOTIFY changed)
    Q_PROPERTY(bool uiInteractionsEnabled MEMBER m_uiInteractionsEnabled NOTIFY changed)
    Q_PROPERTY(bool partyEnabled MEMBER m_partyEnabled NOTIFY changed)
    Q_PROPERTY(bool vipEnabled MEMBER m_vipEnabled NOTIFY changed)
    Q_PROPERTY(bool chatEnabled MEMBER m_chatEnabled NOTIFY changed)
    Q_PROPERTY(bool partyMessagesEnabled MEMBER m_partyMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool guildMessagesEnabled MEMBER m_guildMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool privateMessagesWithoutTabEnabled MEMBER m_privateMessagesWithoutTabEnabled NOTIFY changed)
    Q_PROPERTY(bool privateMessagesEnabled MEMBER m_privateMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool npcMessageseEnabled MEMBER m_npcMessageseEnabled NOTIFY changed)
    Q_PROPERTY(bool globalMessagesEnabled MEMBER m_globalMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool teamFinderMessagesEnabled MEMBER m_teamFinderMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool raidMessagesEnabled MEMBER m_raidMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool systemMessagesEnabled MEMBER m_systemMessagesEnabled NOTIFY changed)

public:
    void readOptions(const TClientOptions &options) override;
    void writeOptions(TClientOptions &options) const override;

signals:
    // Shared by all the properties, so one emission makes QML evaluate the bindings on each of
    // them again, even where the value stayed the same.
    void changed();

private:
    static const std::vector<TOptionPageMember<TUISoundsQMLOptionsPage>> &members();

    // The initial values hold until readOptions replaces them. The volume is the one int among the
    // fields; the rest are switches.
    int m_uiVolume = 100;
    bool m_uiInteractionsEnabled = true;
    bool m_partyEnabled = true;
    bool m_vipEnabled = true;
    bool m_chatEnabled = true;
    bool m_partyMessagesEnabled = true;
    bool m_guildMessagesEnabled = true;
    bool m_privateMessagesWithoutTabEnabled = true;
    bool m_privateMessagesEnabled = true;
    bool m_npcMessageseEnabled = true;
    bool m_globalMessagesEnabled = true;
    bool m_teamFinderMessagesEnabled = true;
    bool m_raidMessagesEnabled = true;
    bool m_systemMessagesEnabled = true;
};

} // namespace dravo::config
