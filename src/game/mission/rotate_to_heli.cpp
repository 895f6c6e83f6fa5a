#include "game/mission/rotate_to_heli.hpp"
