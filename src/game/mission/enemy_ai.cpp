#include "game/mission/enemy_ai.hpp"
