#include "game/mission/time_scale_controller.hpp"
