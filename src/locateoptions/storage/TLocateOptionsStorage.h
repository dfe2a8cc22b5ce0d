#pragma once

#include <QObject>

#include <memory>

namespace dravo::locateoptions {

// Who may locate the character by spell.
class TLocateOptionsStorage : public QObject {
    Q_OBJECT

public:
    TLocateOptionsStorage() = default;
};

} // namespace dravo::locateoptions
