#pragma once

#include <QObject>
#include <QTimer>

namespace shared {

// Keeps a user-interface element highlighted for a fixed time. A protected
// highlight survives ordinary stop requests and ends only when its time runs
// out or a forced stop comes.
class THighlightTimer : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ isHighlighted NOTIFY changed)

public:
    explicit THighlightTimer(int intervalMilliseconds);

    bool isHighlighted() const;

public slots:
    void start(bool isProtected);
    void stop(bool force);

signals:
    void changed();
    void timeout(bool Protected);

private:
    QTimer m_timer;
    bool m_protected = false;
};

} // namespace shared
