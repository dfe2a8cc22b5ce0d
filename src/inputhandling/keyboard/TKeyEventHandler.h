#pragma once

#include <QObject>

#include <memory>

namespace dravo::input {

class TKeyboardStatusStorage;

// Reports every key press and release to the keyboard status storage and
// never consumes a key. Arrow keys arrive alike from the keypad and the main
// block; every other key keeps its keypad flag.
class TKeyEventHandler : public QObject {
    Q_OBJECT

public:
    explicit TKeyEventHandler(std::shared_ptr<TKeyboardStatusStorage> pKeyboardStatusStorage);
    ~TKeyEventHandler() override;

    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    std::shared_ptr<TKeyboardStatusStorage> m_pKeyboardStatusStorage;
};

} // namespace dravo::input
