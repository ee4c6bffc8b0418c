/// The readers of outside bytes, each with what must hold whatever it is given. libFuzzer drives them from
/// tools/fuzz/, and the tests replay the inputs that once found a fault.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fuzz {

class Target {
public:
    virtual ~Target() = default;

    /// Sound inputs to start from.
    virtual std::vector<std::string> Samples() = 0;
    /// Inputs to start from as well, that must be refused.
    virtual std::vector<std::string> Refusals() { return {}; }
    /// Answers whether the input was taken as sound, and throws at a fault.
    virtual bool Try(const std::string& input) = 0;
};

/// By name. Only one target can exist at a time, since each has a device.
const std::map<std::string, std::function<std::unique_ptr<Target>()>>& Targets();

}  // namespace fuzz
