#pragma once

#include <QByteArray>
#include <QtEndian>

#include <array>
#include <initializer_list>
#include <utility>

namespace clienttest {

constexpr quint8 ApplySkillWheelMessageOpcode = 98;

// The client's message that applies a wheel: the opcode, the points of the
// 36 slots as 16-bit little-endian numbers (the slots given, the others 0),
// then the vessels' part as it is given.
inline QByteArray applySkillWheelMessage(
    std::initializer_list<std::pair<int, quint16>> points, const QByteArray &vessels)
{
    std::array<quint16, 36> slotValues {};
    for (const auto &[slot, value] : points)
        slotValues[static_cast<std::size_t>(slot)] = value;
    QByteArray message(1, static_cast<char>(ApplySkillWheelMessageOpcode));
    for (const quint16 value : slotValues) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        message.append(bytes, 2);
    }
    return message + vessels;
}

} // namespace clienttest
