#pragma once

#include <QHash>
#include <QObject>
#include <QVariant>

namespace dravo::game {

// What the client knows about spells for the whole run; emptied when a session ends.
class TSpellInfoStorage : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void clear() { m_spellInfos.clear(); }
    bool isEmpty() const { return m_spellInfos.isEmpty(); }

private:
    QHash<int, QVariant> m_spellInfos;
};

} // namespace dravo::game
