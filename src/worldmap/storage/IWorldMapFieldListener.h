#pragma once

namespace dravo::worldmap {

class TWorldMapField;

// Hears every change of a field, before the field's signal: the storage that
// holds the field, which would otherwise connect to every field it makes.
class IWorldMapFieldListener {
public:
    virtual void onFieldAppearanceInstancesChanged(const TWorldMapField *pWorldMapField) = 0;

protected:
    ~IWorldMapFieldListener() = default;
};

} // namespace dravo::worldmap
