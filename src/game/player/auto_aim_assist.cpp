#include "game/player/auto_aim_assist.hpp"
