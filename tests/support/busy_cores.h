/// Threads that keep cores busy for as long as they live, as other programs on a loaded machine do.
#pragma once

#include <thread>
#include <vector>

namespace support {

class BusyCores {
public:
    explicit BusyCores(int count) {
        for (int i = 0; i < count; ++i) {
            threads.emplace_back([](const std::stop_token& stop) {
                for (volatile unsigned spin = 0; !stop.stop_requested();) spin = spin + 1;
            });
        }
    }

private:
    std::vector<std::jthread> threads;
};

}  // namespace support
