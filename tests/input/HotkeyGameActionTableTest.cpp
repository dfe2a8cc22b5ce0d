#include "input/gameactions/HotkeyGameActionTable.h"
#include "input/gameactions/TGameActionActionButtonTriggered.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace dravo::input;

TEST(HotkeyGameActionTableTest, ActionButtonTriggersCarryTheirBarAndButton)
{
    initializeHotkeyGameActionTable();
    struct Row
    {
        const char *name;
        int bar;
        int button;
    };
    for (const Row row : {Row{"TriggerActionButton_1.1", 1, 1}, Row{"TriggerActionButton_4.7", 4, 7},
                          Row{"TriggerActionButton_9.50", 9, 50}}) {
        const auto &action = getHotkeyGameAction(QString::fromLatin1(row.name));
        ASSERT_EQ(action->getActionType(), 231) << row.name;
        const auto &trigger = dynamic_cast<const TGameActionActionButtonTriggered &>(*action);
        EXPECT_EQ(trigger.getActionBar(), row.bar) << row.name;
        EXPECT_EQ(trigger.getButton(), static_cast<std::uint32_t>(row.button)) << row.name;
    }
}

TEST(HotkeyGameActionTableTest, UnknownNamesFailTheLookup)
{
    for (const char *name : {"TriggerActionButton_10.1", "TriggerActionButton_1.51", "TriggerActionButton_0.1",
                             "triggeractionbutton_1.1", ""})
        EXPECT_THROW(getHotkeyGameAction(QString::fromLatin1(name)), std::out_of_range) << name;
}

} // namespace
