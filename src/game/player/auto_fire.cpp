#include "game/player/auto_fire.hpp"
