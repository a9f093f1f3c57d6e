#pragma once
// BuildFlags: what kind of build is running. A development build (the debug build the tests run in)
// writes extra diagnostic lines; the optimised play build does not. Tests switch it to see both.

namespace host {

class BuildFlags {
public:
    // On in a debug build, off in an optimised one, unless set.
    static bool isDevelopmentBuild();
    static void SetDevelopmentBuild(bool on);
};

}  // namespace host
