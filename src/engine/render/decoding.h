/// A picture, in a file or in memory, being made ready to paint on a pool of worker threads, so that the
/// frame which first shows it need not. What a frame shows never depends on how far the workers have got.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "platform/display.h"
#include "platform/pacing.h"

namespace engine {

class Decoding {
public:
    struct Result {
        /// None when the picture is missing or damaged. Nothing has been logged about it.
        std::unique_ptr<platform::Surface> surface;
        /// The picture's own, in pixels.
        Vec2 size{0};
        /// The surface's, which is the picture's halved `halvings` times.
        Vec2 surfaceSize{0};
        int halvings = 0;
        /// What the encoding made of the picture, if it was asked to.
        std::shared_ptr<const std::string> encoded;
        /// Why there is no surface.
        std::string failure;
    };

    /// Turns the whole picture into the form in which it is kept, such as a JPEG of a PNG. The picture shown
    /// is then read from that form, so that it looks the same when it is read again from where it is kept.
    /// It must share nothing with the frame loop.
    using Encoding = std::function<std::string(const platform::Bitmap&)>;

    /// Joins the worker's queue, and leaves it again if it is dropped before its turn. The picture is made no
    /// larger than painting it `shownAt` display pixels needs, on each axis; without a size, as large as the
    /// display.
    static std::shared_ptr<Decoding> Start(std::string path, Vec2 shownAt = {});
    /// The same for the bytes of a JPEG or PNG, which the worker reads where they lie and then lets go.
    static std::shared_ptr<Decoding> StartInMemory(std::shared_ptr<const std::string> bytes,
                                                   Vec2 shownAt = {}, Encoding encoding = nullptr);
    /// Replaces a cache's file with the bytes of a picture, since a large one takes a frame to write. Its
    /// result holds no surface, and the reason where the file could not be written. Saves to one file land in
    /// the order that they began, so that an older picture never replaces a newer one; one dropped before
    /// its turn writes nothing.
    static std::shared_ptr<Decoding> StartSaving(std::shared_ptr<const std::string> bytes, std::string path);
    /// How often a picture of `size` is halved to be shown `shownAt` display pixels large: its whole width
    /// and height, on a display of `displaySize` where the place is not known.
    static int HalvingsFor(Vec2 size, Vec2 shownAt, Vec2 displaySize);

    Decoding(std::string path, std::shared_ptr<const std::string> bytes, Vec2 shownAt, Encoding encoding,
             platform::Display& display)
        : path(std::move(path)),
          bytes(std::move(bytes)),
          encoding(std::move(encoding)),
          display(display),
          shownAt(shownAt),
          displaySize{display.Width(), display.Height()} {}

    /// Has a worker let go of what `held` keeps alive. Freeing a large buffer can wait for a worker's own
    /// allocations to end, which the frame must not.
    static void LetGo(std::shared_ptr<const void> held);

    /// Whether `Finish` need not wait. A driven game answers so from the next frame on, when `Finish` may
    /// still decode the picture itself, so that the frame that takes it in does not hang on the workers.
    bool IsDone() const { return due.IsPaced() ? due.Reached() : done.load(); }
    /// Whether it is held to a driven game's time, which waits for it rather than show what the workers
    /// happen to have done.
    bool IsPaced() const { return due.IsPaced(); }
    /// Waits for the worker if it has begun, and otherwise decodes here and now.
    Result Finish();
    /// The worker's side: does nothing if the frame loop got there first.
    void TryToRun();

private:
    static std::shared_ptr<Decoding> Queue(std::shared_ptr<Decoding> decoding);
    /// Runs it unless it is done, and leaves its result to whoever finishes it.
    void Complete();
    void Run();
    void Decode(std::string_view source);
    void MakeReady();

    /// The file read, or the one written when saving; empty for a picture in memory that is decoded.
    const std::string path;
    std::shared_ptr<const std::string> bytes;
    /// The bytes are written to `path` rather than decoded.
    bool isSaving = false;
    /// The saves to the same file that began before this one and were not done then, which land first.
    std::vector<std::weak_ptr<Decoding>> earlierSaves;
    Encoding encoding;
    platform::Display& display;
    /// Read on the frame loop, which the display's size follows.
    const Vec2 shownAt, displaySize;
    std::mutex running;
    std::atomic<bool> done = false;
    const platform::Due due = platform::Due::In(0);
    Result result;
};

}  // namespace engine
