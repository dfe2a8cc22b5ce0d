#pragma once

#include <QObject>

#include <memory>

namespace dravo::imbuing {

// The remaining durations of the character's imbuements.
class TImbuementDurationsStorage : public QObject {
    Q_OBJECT

public:
    TImbuementDurationsStorage() = default;
};

} // namespace dravo::imbuing
