/*
 * Defines the session interface's defaulted constructor and destructor outside its header.
 */
#include "game/IGameSession.h"

namespace dravo::game {

IGameSession::IGameSession() = default;

IGameSession::~IGameSession() = default;

} // namespace dravo::game
