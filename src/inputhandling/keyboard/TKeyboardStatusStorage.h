#pragma once

#include "inputhandling/keyboard/TKeyIdentifier.h"

#include <QObject>

#include <list>
#include <optional>
#include <vector>

namespace dravo::input {

// Which tracked key is held, with the modifiers held with it. Walking
// follows the held key, not single presses: a newly pressed key replaces the
// one held before, and releasing the held key empties the state even while
// an earlier key is still down.
class TKeyboardStatusStorage : public QObject {
    Q_OBJECT

public:
    TKeyboardStatusStorage();
    ~TKeyboardStatusStorage() override;

    virtual bool isKeyPressed(TKeyIdentifier key) const;
    virtual void onKeyPressed(TKeyIdentifier key, Qt::KeyboardModifiers modifiers);
    virtual void onKeyReleased(TKeyIdentifier key);
    // The key held last of the given ones.
    virtual std::optional<TKeyIdentifier> findLastPressedKey(const std::vector<TKeyIdentifier> &keys) const;
    virtual void clearPressedKeys(bool keypadOnly);
    // Only these keys change the state; a new list forgets what was held.
    virtual void setTrackedKeys(const std::vector<TKeyIdentifier> &keys);

public slots:
    // Nothing is held while the client is not the active application.
    void onApplicationStateChanged(Qt::ApplicationState NewState);

signals:
    void changed();

private:
    bool isTracked(TKeyIdentifier key) const;

    std::list<TKeyIdentifier> m_PressedKeys;
    std::vector<TKeyIdentifier> m_TrackedKeys;
    bool m_IsApplicationActive = true;
};

} // namespace dravo::input
