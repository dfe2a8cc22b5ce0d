#include "questlog/questtracking/TQuestLogStorage.h"

namespace dravo::questlog {

TQuestLogStorage::TQuestLogStorage()
    : TJsonObjectCharacterConfiguration(QStringLiteral("questtracking"))
{
}

} // namespace dravo::questlog
