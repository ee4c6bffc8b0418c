/// Named notes in a file, shared by the test and the process that it kills. A note is one write, so a kill
/// never leaves half of one.
#pragma once

#include <map>
#include <sstream>
#include <string>

#include "platform/files.h"

namespace support {

class Ledger {
public:
    explicit Ledger(std::string path) : path(std::move(path)) {}

    void Set(const std::string& name, const std::string& value) const {
        platform::AppendToFile(path, name + "=" + value + "\n");
    }

    /// The latest value of each name that starts so, by the rest of the name.
    std::map<std::string, std::string> All(const std::string& prefix) const {
        std::map<std::string, std::string> notes;
        std::istringstream lines(platform::ReadFile(path).value_or(""));
        for (std::string name, value; std::getline(lines, name, '=') && std::getline(lines, value);) {
            if (name.starts_with(prefix)) notes[name.substr(prefix.size())] = value;
        }
        return notes;
    }

    /// Empty when it was never set.
    std::string Get(const std::string& name) const { return All(name)[""]; }

private:
    std::string path;
};

}  // namespace support
