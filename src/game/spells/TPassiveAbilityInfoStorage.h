#pragma once

#include <QObject>

namespace dravo::game {

// What the client knows about passive abilities for the whole run.
class TPassiveAbilityInfoStorage : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
};

} // namespace dravo::game
