// The web-reply fuzz target's seeds, replayed in every regular build.
#include "SelectedCorpusReplay.h"
#include "WebReplyCorpus.h"
#include "WebReplyReading.h"

namespace {

TEST(WebReplyCorpusReplayTest, EveryReplyIsTakenOrRefusedAsTheClientDoes)
{
    expectSeedsReadAsTheClientDoes(webReplySeeds(), readWebReply, WebReplyKindCount);
}

} // namespace
