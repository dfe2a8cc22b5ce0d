#pragma once

#include <QObject>

#include <memory>

namespace dravo::input {

// Turns the keys the player presses into the actions bound to them.
class TKeyboardShortcutHandler : public QObject {
    Q_OBJECT

public:
    TKeyboardShortcutHandler() = default;
};

} // namespace dravo::input
