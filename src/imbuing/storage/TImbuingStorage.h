#pragma once

#include <QObject>

#include <memory>

namespace dravo::imbuing {

// The imbuing dialog's object, slots and choices.
class TImbuingStorage : public QObject {
    Q_OBJECT

public:
    TImbuingStorage() = default;
};

} // namespace dravo::imbuing
