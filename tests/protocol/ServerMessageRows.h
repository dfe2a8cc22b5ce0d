#pragma once

#include "proto/GameserverMessageExtensions.pb.h"

#include <QByteArray>

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

// Rows of server message bytes for the message readers, shared by the test
// files of the message families. Each family instantiates the suites below
// with its own rows.

// An opcode and its whole body, and the typed message it must give (the
// type field is set from the opcode by the suite).
struct TMessageRow {
    const char *label;
    std::string hex;
    std::function<void(dravo::protobuf::protocol::GameserverMessage &)> expected;
};

// Bytes that must end the packet with exactly this error.
struct TFailureRow {
    const char *label;
    std::string hex;
    const char *error;
};

inline void PrintTo(const TMessageRow &row, std::ostream *os)
{
    *os << row.label;
}

inline void PrintTo(const TFailureRow &row, std::ostream *os)
{
    *os << row.label;
}

class ServerMessageBodyTest : public ::testing::TestWithParam<TMessageRow> { };

class ServerMessageFailureTest : public ::testing::TestWithParam<TFailureRow> { };

// A string16 of Latin-1 text as hex, for rows that carry names.
inline QByteArray fromHex(const std::string &hex)
{
    return QByteArray::fromHex(QByteArray::fromStdString(hex));
}

inline std::string text16(const std::string &text)
{
    const QByteArray bytes = QByteArray::fromStdString(text);
    QByteArray length(2, '\0');
    length[0] = static_cast<char>(bytes.size() & 0xFF);
    length[1] = static_cast<char>(bytes.size() >> 8);
    return QByteArray(length).append(bytes).toHex().toStdString();
}
