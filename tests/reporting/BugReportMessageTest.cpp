/*
 * Fills one protobuf message twice through fillBugReportMessage and checks that the second fill
 * replaces the first, and that a zero category and an empty text are still written as set fields.
 */
#include "reporting/handlers/BugReportMessage.h"

#include "proto/ClientFeatureMessages.pb.h"

#include <gtest/gtest.h>

namespace {

using dravo::protobuf::protocol::GameclientMessageBugReport;

TEST(BugReportMessageTest, CategoryAndTextAreAlwaysOnTheWireAndReplaceEarlierValues)
{
    GameclientMessageBugReport message;
    dravo::reporting::fillBugReportMessage(message, 2, QStringLiteral("Der Bär läuft"));
    EXPECT_EQ(message.category(), 2);
    EXPECT_EQ(message.text_2(), "Der B\xc3\xa4r l\xc3\xa4uft") << "UTF-8";

    // Even a null QString has to set text_2, just as an empty one would.
    dravo::reporting::fillBugReportMessage(message, 0, QString());
    EXPECT_TRUE(message.has_category());
    EXPECT_TRUE(message.has_text_2());
    // Field 1 with 0 and field 2 with no bytes.
    EXPECT_EQ(message.SerializeAsString(), std::string("\x08\x00\x12\x00", 4));
}

} // namespace
