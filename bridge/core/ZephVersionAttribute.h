#pragma once
// Describes what a bridge build needs of the device; informational only, nothing reads it at run time.
#include <string>

namespace Zeph {

struct ZephVersionAttribute {
    std::string MinULMAndroidVersion;
    double MinAndroidOSVersion = 0;
    std::string WebGLMethod;
    bool IsSupportWebGL = false;
};

}  // namespace Zeph
