#include "kits/hudnav/hud_navigation.hpp"
