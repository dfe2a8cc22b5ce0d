#pragma once

#include <QObject>

#include <memory>

namespace dravo::container {

// What the server has told about single objects (name, description, value).
class TObjectAppearanceInstanceInfoStorage : public QObject {
    Q_OBJECT

public:
    TObjectAppearanceInstanceInfoStorage() = default;
};

} // namespace dravo::container
