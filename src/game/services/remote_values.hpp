#pragma once
// Remote configuration entries, authored on the ads component: a name, the value in use and the
// default handed to the service.
#include <string>

namespace salvo {

struct FloatValues {
    std::string Name;
    float value = 0.0f;
    float defaultValue = 0.0f;
};

struct StringValues {
    std::string Name;
    std::string value;
    std::string defaultValue;
};

struct BoleanValues {
    std::string Name;
    bool value = false;
    bool defaultValue = false;
};

}  // namespace salvo
