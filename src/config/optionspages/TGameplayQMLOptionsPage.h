#pragma once

#include "config/optionspages/TOptionPageQMLWrapperBase.h"

#include <vector>

namespace dravo::config {

// Who may inspect the character, chasing and quick looting.
class TGameplayQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT

    Q_PROPERTY(bool allowAllToInspectPlayer MEMBER m_allowAllToInspectPlayer NOTIFY changed)
    Q_PROPERTY(bool quickLootAllCorpsesInArea MEMBER m_quickLootAllCorpsesInArea NOTIFY changed)
    Q_PROPERTY(bool autoChaseOff READ autoChaseOff WRITE setAutoChaseOff NOTIFY changed)

public:
    void readOptions(const TClientOptions &options) override;
    void writeOptions(TClientOptions &options) const override;

    bool allowAllToInspectPlayer() const { return m_allowAllToInspectPlayer; }
    // The option says whether chasing is on; the page asks whether it is off.
    bool autoChaseOff() const { return !m_autoChaseEnabled; }
    void setAutoChaseOff(bool off);

signals:
    void changed();

private:
    static const std::vector<TOptionPageMember<TGameplayQMLOptionsPage>> &members();

    bool m_allowAllToInspectPlayer = false;
    bool m_quickLootAllCorpsesInArea = true;
    bool m_autoChaseEnabled = false;
};

} // namespace dravo::config
