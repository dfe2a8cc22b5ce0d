#include "config/clientoptions/TClientOptions.h"
#include "screenshot/TScreenshotManager.h"
#include "support/TMockGameSession.h"

#include <gtest/gtest.h>

namespace {

using dravo::screenshot::TScreenshotManager;

struct TBacklogCase {
    const char *name;
    bool running;
    bool session;
    bool useBacklog;
    bool startsTimer;
};

void PrintTo(const TBacklogCase &row, std::ostream *pStream)
{
    *pStream << row.name;
}

class ScreenshotBacklogTest : public testing::TestWithParam<TBacklogCase> { };

// A new session works off the screenshots kept back only when the player
// wants them kept back.
TEST_P(ScreenshotBacklogTest, ANewSessionStartsTheBacklogTimerOnlyWhenItShould)
{
    const TBacklogCase &row = GetParam();
    auto pOptions = std::make_shared<dravo::config::TClientOptions>();
    pOptions->setBoolOption(dravo::config::EClientOption::screenshotsUseBacklog, row.useBacklog);
    TScreenshotManager manager(pOptions);
    manager.backlogTimer().setInterval(60000);
    if (row.running)
        manager.backlogTimer().start();
    if (row.session)
        manager.setGameSession(std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>());

    manager.startQueueTimerIfPending();
    EXPECT_EQ(manager.backlogTimer().isActive(), row.running || row.startsTimer);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreenshotBacklogTest,
    testing::Values(TBacklogCase { "SessionAndBacklog", false, true, true, true },
        TBacklogCase { "NoSession", false, false, true, false },
        TBacklogCase { "BacklogOff", false, true, false, false },
        TBacklogCase { "AlreadyRunning", true, true, true, false }),
    [](const testing::TestParamInfo<TBacklogCase> &info) { return std::string(info.param.name); });

} // namespace
