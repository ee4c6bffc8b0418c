/// How a flag is spelt in log lines, analytics events and the profile.
#pragma once

namespace quillory {

constexpr const char* TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace quillory
