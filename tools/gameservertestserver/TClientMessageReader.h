#pragma once

#include "gameservertestserver/TServerMessageWriter.h"

#include <QByteArray>
#include <QString>

namespace dravo::testserver {

// Where a client message says an object is, as the protocol writes it: a
// field of the map, an inventory slot or a slot of an open container.
struct TObjectPlace {
    enum EKind { Map, Inventory, Container };
    EKind kind = Map;
    TWorldPosition position;
    quint8 slot = 0;
    quint8 containerID = 0;

    static TObjectPlace fromWire(const TWorldPosition &coordinate);
    // Inventory slot 0 names no slot: an object of an action bar or a
    // hotkey, wherever the player carries one.
    bool isAnywhereCarried() const { return kind == Inventory && slot == 0; }
};

// Reads the body of a client message after its opcode, little-endian as the
// client writes it. A message cut short throws std::out_of_range: the world
// then ignores it.
class TClientMessageReader {
public:
    // The tag of a world that tags its texts is taken off the texts the
    // client sends back.
    explicit TClientMessageReader(const QByteArray &message, QString textTag = QString());

    quint8 u8();
    quint16 u16();
    quint32 u32();
    quint64 u64();
    QString string();
    TWorldPosition position();
    // Coordinate, type id and stack position of an object, as many messages
    // name one.
    struct TObjectReference {
        TObjectPlace place;
        quint16 typeID = 0;
        quint8 stackPosition = 0;
    };
    TObjectReference objectReference();

private:
    const char *take(int size);

    QByteArray m_Message;
    QString m_TextTag;
    int m_Offset = 1;
};

} // namespace dravo::testserver
