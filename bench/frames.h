/// Frames of the real game, run and timed as a window would run them.
#pragma once

#include <string>
#include <vector>

#include "support/player.h"

namespace bench {

/// An HD device whose screen is the default window.
inline constexpr platform::Screen WINDOW{1600, 900, 96};

/// One frame, painted, and followed by a rest until the next is due. Answers the milliseconds of its work.
double PacedFrame(support::Player& player);

/// The real time that frames take up to their painting, so waiting for another thread counts.
class TimesBeforePainting {
public:
    /// Runs a frame and paints it.
    void Run(support::Player& player);
    /// The mean beside the target, and the slowest frames for information.
    void Report(const std::string& name, double atMost);

private:
    std::vector<double> milliseconds;
};

}  // namespace bench
