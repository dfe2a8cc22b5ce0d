#pragma once

class QByteArray;

namespace dravo::assets {

// Takes the contents of the static map file that the asset handler hands
// over; the cyclopedia's map storage implements it.
class IMapDataConsumer {
public:
    virtual ~IMapDataConsumer() = default;
    virtual void loadStaticMapData(const QByteArray &fileContents) = 0;
};

} // namespace dravo::assets
