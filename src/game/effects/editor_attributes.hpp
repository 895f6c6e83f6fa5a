#pragma once
// Field annotations that only change how fields are shown while editing scenes; nothing reads
// them at run time.
#include <string>
#include <utility>

namespace salvo {

struct vBarDisplayAttribute {
    std::string maxValueProperty;
    bool showJuntInPlayMode = false;
    vBarDisplayAttribute(std::string maxValueProperty, bool showJuntInPlayMode = false)
        : maxValueProperty(std::move(maxValueProperty)), showJuntInPlayMode(showJuntInPlayMode) {}
};

struct vHelpBoxAttribute {
    std::string text;
    int lineSpace = 0;
    int messageType = 0;
    vHelpBoxAttribute(std::string text, int messageType = 0)
        : text(std::move(text)), messageType(messageType) {}
};

struct vMinMaxAttribute {
    float minLimit = 0.0f;
    float maxLimit = 1.0f;
};

}  // namespace salvo
