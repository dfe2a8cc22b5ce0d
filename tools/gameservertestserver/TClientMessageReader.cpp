/*
 * Decodes a client message by walking one offset forward through its bytes: every read goes
 * through take(), which checks the remaining length first. Composite reads are built from the
 * small ones, so the order of the calls is the order of the fields on the wire. Coordinates are
 * then sorted into map, inventory or container places.
 */
#include "gameservertestserver/TClientMessageReader.h"

#include <QtEndian>

#include <stdexcept>
#include <utility>

namespace dravo::testserver {

namespace {
// The x of a coordinate that names no field: the y then says what it is.
constexpr int NotOnTheMap = 0xFFFF;
// A y from this on names an open container, counted from here.
constexpr int FirstContainer = 0x40;
} // namespace

// With x 0xFFFF, y 0x42 and z 3 give slot 3 of container 2, while y 5 gives inventory slot 5. The
// position keeps its default for both.
TObjectPlace TObjectPlace::fromWire(const TWorldPosition &coordinate)
{
    TObjectPlace place;
    if (coordinate.x != NotOnTheMap) {
        place.position = coordinate;
        return place;
    }
    if (coordinate.y >= FirstContainer) {
        place.kind = Container;
        place.containerID = static_cast<quint8>(coordinate.y - FirstContainer);
        place.slot = static_cast<quint8>(coordinate.z);
    } else {
        place.kind = Inventory;
        place.slot = static_cast<quint8>(coordinate.y);
    }
    return place;
}

TClientMessageReader::TClientMessageReader(const QByteArray &message, QString textTag)
    : m_Message(message)
    , m_TextTag(std::move(textTag))
{
}

const char *TClientMessageReader::take(int size)
{
    // Checked before the offset moves, so a failed read consumes nothing.
    if (m_Offset + size > m_Message.size())
        throw std::out_of_range("the client message ends early");
    const char *pData = m_Message.constData() + m_Offset;
    m_Offset += size;
    return pData;
}

quint8 TClientMessageReader::u8()
{
    return static_cast<quint8>(*take(1));
}

quint16 TClientMessageReader::u16()
{
    return qFromLittleEndian<quint16>(take(2));
}

quint32 TClientMessageReader::u32()
{
    return qFromLittleEndian<quint32>(take(4));
}

quint64 TClientMessageReader::u64()
{
    return qFromLittleEndian<quint64>(take(8));
}

QString TClientMessageReader::string()
{
    // The length counts Latin-1 bytes on the wire, before the tag is removed.
    const quint16 length = u16();
    QString text = QString::fromLatin1(take(length), length);
    if (!m_TextTag.isEmpty())
        text.remove(m_TextTag);
    return text;
}

TWorldPosition TClientMessageReader::position()
{
    const int x = u16();
    const int y = u16();
    return { x, y, u8() };
}

TClientMessageReader::TObjectReference TClientMessageReader::objectReference()
{
    TObjectReference reference;
    reference.place = TObjectPlace::fromWire(position());
    reference.typeID = u16();
    reference.stackPosition = u8();
    return reference;
}

} // namespace dravo::testserver
