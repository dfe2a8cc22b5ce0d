#pragma once

#include <QObject>

#include <memory>

namespace dravo::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}

namespace dravo::minimap {

// Published to QML as "MinimapManager": the map renderer items reach the
// map's static data, with the player's markers, through it.
class TMinimapManager : public QObject, public std::enable_shared_from_this<TMinimapManager> {
    Q_OBJECT

public:
    explicit TMinimapManager(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStaticDataStorage);
    ~TMinimapManager() override;

    const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> &
    getCyclopediaMapStaticDataStorage() const
    {
        return m_pCyclopediaMapStaticDataStorage;
    }

private:
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStaticDataStorage;
};

} // namespace dravo::minimap
