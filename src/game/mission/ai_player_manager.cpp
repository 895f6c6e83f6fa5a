#include "game/mission/ai_player_manager.hpp"
