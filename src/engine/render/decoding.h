/// A picture, in a file or in memory, being made ready to paint on a pool of worker threads, so that the
/// frame which first shows it need not. What a frame shows never depends on how far the workers have got.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/geometry.h"
#include "platform/display.h"
#include "platform/pacing.h"

namespace engine {

class Decoding {
public:
    struct Result {
        /// None when the picture is missing or damaged. Nothing has been logged about it.
        std::unique_ptr<platform::Surface> surface;
        Vec2 size{0};
        /// Why there is no surface.
        std::string failure;
    };

    /// What the worker does with the pixels before they are uploaded, such as keep them in another form. It
    /// must share nothing with the frame loop that is not read only after `Finish`.
    using WithPixels = std::function<void(const platform::Bitmap&)>;

    /// Joins the worker's queue, and leaves it again if it is dropped before its turn.
    static std::shared_ptr<Decoding> Start(std::string path);
    /// The same for the bytes of a JPEG or PNG, which the worker reads where they lie and then lets go.
    static std::shared_ptr<Decoding> StartInMemory(std::shared_ptr<const std::string> bytes,
                                                   WithPixels withPixels = nullptr);

    Decoding(std::string path, std::shared_ptr<const std::string> bytes, WithPixels withPixels,
             platform::Display& display)
        : path(std::move(path)),
          bytes(std::move(bytes)),
          withPixels(std::move(withPixels)),
          display(display) {}

    /// Has a worker let go of what `held` keeps alive. Freeing a large buffer can wait for a worker's own
    /// allocations to end, which the frame must not.
    static void LetGo(std::shared_ptr<const void> held);

    /// Whether `Finish` need not wait. A driven game answers so from the next frame on, when `Finish` may
    /// still decode the picture itself, so that the frame that takes it in does not hang on the workers.
    bool IsDone() const { return due.IsPaced() ? due.Reached() : done.load(); }
    /// Waits for the worker if it has begun, and otherwise decodes here and now.
    Result Finish();
    /// The worker's side: does nothing if the frame loop got there first.
    void TryToRun();

private:
    static std::shared_ptr<Decoding> Queue(std::shared_ptr<Decoding> decoding);
    void Run();

    /// Empty for a picture in memory, and otherwise none.
    const std::string path;
    std::shared_ptr<const std::string> bytes;
    WithPixels withPixels;
    platform::Display& display;
    std::mutex running;
    std::atomic<bool> done = false;
    const platform::Due due = platform::Due::In(0);
    Result result;
};

}  // namespace engine
