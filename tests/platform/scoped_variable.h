/// An environment variable that has a value until the end of the scope.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace support {

class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name(name) {
        if (const char* present = std::getenv(name)) before = present;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }
    ScopedVariable(const ScopedVariable&) = delete;

private:
    const char* name;
    std::optional<std::string> before;
};

}  // namespace support
