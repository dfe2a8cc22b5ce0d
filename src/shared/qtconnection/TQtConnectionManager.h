#pragma once

#include <QMetaObject>

#include <vector>

namespace shared {

// Keeps the connections an object has made so that they can be dropped as a
// set, when the object is attached to a new session or destroyed.
class TQtConnectionManager {
public:
    TQtConnectionManager() = default;
    virtual ~TQtConnectionManager();

    TQtConnectionManager(const TQtConnectionManager &) = delete;
    TQtConnectionManager &operator=(const TQtConnectionManager &) = delete;

    void add(const QMetaObject::Connection &connection);
    void disconnectAll();

private:
    std::vector<QMetaObject::Connection> m_connections;
};

} // namespace shared
