#include "engine/render/decoding.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <thread>
#include <vector>

#include "engine/statics.h"
#include "platform/device.h"
#include "platform/files.h"

namespace engine {
namespace {

constexpr unsigned MAX_THREADS = 4;

class Worker {
public:
    void Add(std::weak_ptr<Decoding> decoding) {
        const std::scoped_lock lock(mutex);
        queue.push_back(std::move(decoding));
        added.notify_one();
    }

    void LetGo(std::shared_ptr<const void> held) {
        const std::scoped_lock lock(mutex);
        unwanted.push_back(std::move(held));
        added.notify_one();
    }

private:
    void Work(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::shared_ptr<const void> held;
            if (const auto decoding = AwaitNext(stop, held)) decoding->TryToRun();
        }
    }

    /// Or else hands over something to let go of, outside the lock.
    std::shared_ptr<Decoding> AwaitNext(const std::stop_token& stop, std::shared_ptr<const void>& held) {
        std::unique_lock lock(mutex);
        if (!added.wait(lock, stop, [this] { return !queue.empty() || !unwanted.empty(); })) return nullptr;
        if (!unwanted.empty()) {
            held = std::move(unwanted.front());
            unwanted.pop_front();
            return nullptr;
        }
        auto next = queue.front().lock();
        queue.pop_front();
        return next;
    }

    static std::vector<std::jthread> StartThreads(Worker& worker) {
        std::vector<std::jthread> threads;
        for (unsigned i = 0; i < ThreadCount(); ++i)
            threads.emplace_back([&worker](const std::stop_token& stop) { worker.Work(stop); });
        return threads;
    }

    /// A row of pictures that scrolls into view at once is more than one thread decodes in the frames
    /// that it takes to get there.
    static unsigned ThreadCount() {
        return std::clamp(std::thread::hardware_concurrency() / 2, 1U, MAX_THREADS);
    }

    std::mutex mutex;
    std::condition_variable_any added;
    std::deque<std::weak_ptr<Decoding>> queue;
    std::deque<std::shared_ptr<const void>> unwanted;
    /// Last, so that they are joined before the rest goes.
    std::vector<std::jthread> threads = StartThreads(*this);
};

/// Ends with the game, and so before the display that it uploads to.
Static<std::shared_ptr<Worker>> worker;
/// By file, the saves that were not done when the last of them began. Used on the frame loop only.
Static<std::map<std::string, std::vector<std::weak_ptr<Decoding>>>> pendingSaves;

}  // namespace

std::shared_ptr<Decoding> Decoding::Start(std::string path, Vec2 shownAt) {
    return Queue(std::make_shared<Decoding>(std::move(path), nullptr, shownAt, nullptr,
                                            *platform::Device::Current().display));
}

std::shared_ptr<Decoding> Decoding::StartInMemory(std::shared_ptr<const std::string> bytes, Vec2 shownAt,
                                                  Encoding encoding) {
    return Queue(std::make_shared<Decoding>("", std::move(bytes), shownAt, std::move(encoding),
                                            *platform::Device::Current().display));
}

std::shared_ptr<Decoding> Decoding::StartSaving(std::shared_ptr<const std::string> bytes, std::string path) {
    auto saving = std::make_shared<Decoding>(std::move(path), std::move(bytes), Vec2{}, nullptr,
                                             *platform::Device::Current().display);
    saving->isSaving = true;
    // One let go before its turn writes nothing, and one done is already in its file.
    for (auto& [path, saves] : *pendingSaves) {
        std::erase_if(saves, [](const std::weak_ptr<Decoding>& each) {
            const std::shared_ptr<Decoding> save = each.lock();
            return !save || save->done;
        });
    }
    std::erase_if(*pendingSaves, [](const auto& entry) { return entry.second.empty(); });
    std::vector<std::weak_ptr<Decoding>>& pending = (*pendingSaves)[saving->path];
    saving->earlierSaves = pending;
    pending.push_back(saving);
    return Queue(std::move(saving));
}

int Decoding::HalvingsFor(Vec2 size, Vec2 shownAt, Vec2 displaySize) {
    const Vec2 place = shownAt.x > 0 && shownAt.y > 0 ? shownAt : displaySize;
    // Both sides at once: the one that the place shows the larger decides.
    return std::min(platform::HalvingsToPaint(size.x, place.x), platform::HalvingsToPaint(size.y, place.y));
}

std::shared_ptr<Decoding> Decoding::Queue(std::shared_ptr<Decoding> decoding) {
    if (!*worker) worker = std::make_shared<Worker>();
    (*worker)->Add(decoding);
    return decoding;
}

void Decoding::LetGo(std::shared_ptr<const void> held) {
    // Without workers, as when the game is torn down, there is no frame to spare.
    if (*worker) (*worker)->LetGo(std::move(held));
}

Decoding::Result Decoding::Finish() {
    const std::scoped_lock lock(running);
    Run();
    return std::move(result);
}

void Decoding::Complete() {
    const std::scoped_lock lock(running);
    Run();
}

void Decoding::TryToRun() {
    if (const std::unique_lock lock(running, std::try_to_lock); lock) Run();
}

void Decoding::Run() {
    if (done) return;
    try {
        if (isSaving) {
            // Still held, an earlier save may be on another worker or not yet begun: it lands first. Once
            // let go before its turn, it writes nothing.
            for (const std::weak_ptr<Decoding>& each : std::exchange(earlierSaves, {})) {
                if (const std::shared_ptr<Decoding> earlier = each.lock()) earlier->Complete();
            }
            platform::ReplaceFile(path, *bytes, platform::Durability::Cached);
        } else {
            MakeReady();
        }
    } catch (const std::exception& failure) {
        result = {.failure = failure.what()};
    }
    bytes.reset();
    encoding = nullptr;
    done = true;
}

void Decoding::MakeReady() {
    const std::string file = bytes ? "" : platform::ReadFile(path).value_or("");
    const std::string_view source = bytes ? std::string_view(*bytes) : file;
    if (encoding) {
        auto encoded = std::make_shared<const std::string>(encoding(platform::DecodePictureOrThrow(source)));
        Decode(*encoded);
        result.encoded = std::move(encoded);
    } else {
        Decode(source);
    }
}

void Decoding::Decode(std::string_view source) {
    platform::HalvedPicture picture = platform::DecodeHalvedOrThrow(source, [this](int width, int height) {
        return HalvingsFor({width, height}, shownAt, displaySize);
    });
    result.size = {picture.width, picture.height};
    result.surfaceSize = {picture.bitmap.width, picture.bitmap.height};
    result.halvings = picture.halvings;
    result.surface = display.Upload(std::move(picture.bitmap));
    result.surface->Prepare();
}

}  // namespace engine
