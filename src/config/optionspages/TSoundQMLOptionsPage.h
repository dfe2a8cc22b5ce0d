#pragma once

#include "config/optionspages/TOptionPageQMLWrapperBase.h"

#include <functional>
#include <vector>

namespace dravo::config {

// The master volume and the volumes of music, ambience, objects and events, in percent; and
// whether sound can play at all.
class TSoundQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT

    Q_PROPERTY(int masterVolume MEMBER m_masterVolume NOTIFY changed)
    Q_PROPERTY(int musicVolume MEMBER m_musicVolume NOTIFY changed)
    Q_PROPERTY(bool anthemEnabled MEMBER m_anthemEnabled NOTIFY changed)
    Q_PROPERTY(int ambienceVolume MEMBER m_ambienceVolume NOTIFY changed)
    Q_PROPERTY(int itemsVolume MEMBER m_itemsVolume NOTIFY changed)
    Q_PROPERTY(bool eatingEnabled MEMBER m_eatingEnabled NOTIFY changed)
    Q_PROPERTY(bool moveItemEnabled MEMBER m_moveItemEnabled NOTIFY changed)
    Q_PROPERTY(int eventsVolume MEMBER m_eventsVolume NOTIFY changed)
    Q_PROPERTY(bool soundEnabled READ soundEnabled NOTIFY changed)
    Q_PROPERTY(bool soundEngineInitialized READ soundEngineInitialized NOTIFY changed)

public:
    void readOptions(const TClientOptions &options) override;
    void writeOptions(TClientOptions &options) const override;

    // The audio output belongs to the sound; the dialog says how to ask it.
    void setSoundEngineCheck(std::function<bool()> isSoundEngineInitialized);
    bool soundEngineInitialized() const;
    bool soundEnabled() const { return soundEngineInitialized() && m_masterVolume != 0; }

signals:
    void changed();

private:
    static const std::vector<TOptionPageMember<TSoundQMLOptionsPage>> &members();

    int m_masterVolume = 100;
    int m_musicVolume = 50;
    bool m_anthemEnabled = true;
    int m_ambienceVolume = 100;
    int m_itemsVolume = 100;
    bool m_eatingEnabled = true;
    bool m_moveItemEnabled = true;
    int m_eventsVolume = 100;
    std::function<bool()> m_isSoundEngineInitialized;
};

} // namespace dravo::config
