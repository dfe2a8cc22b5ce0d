// The prefixes of a typed line, read on their own.
#include "chat/view/console/ChatInputPrefix.h"

#include <gtest/gtest.h>

namespace {

using dravo::chat::EChatInputMode;
using dravo::chat::parseChatInputPrefix;

// The text is what remains to be sent once the prefix is off. The name is filled for the two
// private modes alone.
struct TPrefixCase {
    const char *typed;
    EChatInputMode mode;
    const char *text;
    const char *name;
};

// Only the first letter behind the hash counts, in either case, so "#yolo x" yells and "#I Tomas"
// invites. A hash word needs something behind it: "#y" alone stays plain text as typed. A private
// name must end with the sign it began with and must not be empty, otherwise the mode is NONE and
// the line comes back whole.
TEST(ChatInputPrefixTest, EachPrefixSelectsItsModeAndLeavesTheRest)
{
    const TPrefixCase cases[] = {
        { "", EChatInputMode::PLAIN, "", "" },
        { "hello #y", EChatInputMode::PLAIN, "hello #y", "" },
        { "#b  all", EChatInputMode::BROADCAST, "all", "" },
        { "#c x", EChatInputMode::CHANNEL_HIGHLIGHTED, "x", "" },
        { "#I Tomas", EChatInputMode::INVITE, "Tomas", "" },
        { "#say x", EChatInputMode::SAY, "x", "" },
        { "#w x", EChatInputMode::WHISPER, "x", "" },
        { "#x Tomas", EChatInputMode::EXCLUDE, "Tomas", "" },
        { "#yolo x", EChatInputMode::YELL, "x", "" },
        { "#\tx", EChatInputMode::PLAIN, "x", "" },
        { "#z x", EChatInputMode::PLAIN, "x", "" },
        { "#y", EChatInputMode::PLAIN, "#y", "" },
        { "*Al ice* hi there", EChatInputMode::PRIVATE, "hi there", "Al ice" },
        { "@Tomas@hi", EChatInputMode::PRIVATE_FLAGGED, "hi", "Tomas" },
        { "*Tomas@ hi", EChatInputMode::NONE, "*Tomas@ hi", "" },
        { "@@ hi", EChatInputMode::NONE, "@@ hi", "" },
    };
    for (const TPrefixCase &c : cases) {
        const auto input = parseChatInputPrefix(QString::fromUtf8(c.typed));
        // The typed line is added to each message, since all cases share one test.
        EXPECT_EQ(input.mode, c.mode) << c.typed;
        EXPECT_EQ(input.text, QString::fromUtf8(c.text)) << c.typed;
        EXPECT_EQ(input.name, QString::fromUtf8(c.name)) << c.typed;
    }
}

} // namespace
