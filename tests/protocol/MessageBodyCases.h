#pragma once

#include "TranslatorFixture.h"
#include "proto/GameserverMessageExtensions.pb.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// One server message (opcode and body) and the typed message it must give.
// Every row is also read cut short at each byte: a body the translator reads
// completely from the full bytes must fail on any shorter prefix.
struct MessageBodyRow {
    const char *label;
    const char *hex;
    std::function<void(dravo::protobuf::protocol::GameserverMessage &)> expected;
};

inline void PrintTo(const MessageBodyRow &row, std::ostream *os)
{
    *os << row.label;
}

class MessageBodyTest : public ::testing::TestWithParam<MessageBodyRow> { };

// A body whose kind or branch is unknown: reading it fails with this text.
struct RejectedBodyRow {
    const char *label;
    const char *hex;
    const char *error;
};

inline void PrintTo(const RejectedBodyRow &row, std::ostream *os)
{
    *os << row.label;
}

class RejectedBodyTest : public ::testing::TestWithParam<RejectedBodyRow> { };
