/// Frames of the real game, run and timed as a window would run them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/player.h"

namespace bench {

/// An HD device whose screen is the default window.
inline constexpr platform::Screen WINDOW{1600, 900, 96};

/// What a frame may take at 60 frames a second.
inline constexpr double FRAME_BUDGET_MILLISECONDS = 16;

/// One frame, painted, and followed by a rest until the next is due. Answers the milliseconds of its work.
/// The touches are heard at its start.
double PacedFrame(support::Player& player, const std::vector<platform::InputEvent>& touches = {});

/// The whole frames of one scenario on the real clock, painting included. Its mean and its slowest frame
/// are printed side by side, and not one frame may miss the budget.
class FrameTable {
public:
    void Add(double milliseconds) { this->milliseconds.push_back(milliseconds); }
    /// Answers the milliseconds of `frame`.
    template <class Frame>
    double Time(Frame&& frame);
    /// As "`name`, mean" and "`name`, slowest", the slowest beside `atMost` if there is one.
    void Report(const std::string& name, std::optional<double> atMost = FRAME_BUDGET_MILLISECONDS) const;

private:
    std::vector<double> milliseconds;
};

/// A finger goes down, moves over some frames in a straight line, rests there for `restingFrames` and lifts,
/// all in paced frames, which are added to `frames`. Positions are screen pixels from the top left.
void PacedDrag(support::Player& player, engine::Vec2 from, engine::Vec2 to, FrameTable& frames,
               int restingFrames = 0);

/// The real time that frames take up to their painting, so waiting for another thread counts.
class TimesBeforePainting {
public:
    /// Runs a frame and paints it.
    void Run(support::Player& player);
    /// The mean beside the target, and the slowest frames for information; then the whole frames.
    void Report(const std::string& name, double atMost);

private:
    std::vector<double> milliseconds;
    FrameTable whole;
};

}  // namespace bench

#include "figures.h"

template <class Frame>
double bench::FrameTable::Time(Frame&& frame) {
    const double took = Milliseconds(frame);
    Add(took);
    return took;
}
