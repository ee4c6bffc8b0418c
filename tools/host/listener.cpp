#include "host/listener.h"

#include <httplib.h>

#include <atomic>
#include <list>
#include <mutex>
#include <stdexcept>
#include <system_error>

namespace host {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
/// The store asks for a screenful of covers at once.
constexpr std::size_t THREADS = 24;
constexpr std::size_t LARGEST_BODY = 256 * 1024;

/// The library's own choice, SO_REUSEPORT, would quietly share the port with a host that is already there.
void ReuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

int Bind(httplib::Server& server, int port) {
    socket_t listening = INVALID_SOCKET;
    server.set_socket_options([&](socket_t socket) { ReuseAddressOnly(listening = socket); });
    const int bound = port == Listener::ANY_PORT            ? server.bind_to_any_port(LOOPBACK)
                      : server.bind_to_port(LOOPBACK, port) ? port
                                                            : -1;
    server.set_socket_options(nullptr);
    if (bound < 0) throw std::runtime_error("port " + std::to_string(port) + " is taken");
    // The library queues five connections; a sixth would wait a second to try again.
    listen(listening, SOMAXCONN);
    return bound;
}

/// A thread for every connection, joined once it has answered, or at the latest when the server stops. Where
/// the system can start no thread, the connection is answered on the listening one, and the next waits.
class ThreadEach : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> work) override {
        if (!Start(work)) work();
    }

    void shutdown() override {
        const std::lock_guard lock(mutex);
        for (Running& running : threads) running.thread.join();
        threads.clear();
    }

private:
    struct Running {
        std::thread thread;
        std::atomic<bool> finished = false;
    };

    /// The work is copied, so that it is still there when no thread took it.
    bool Start(const std::function<void()>& work) {
        const std::lock_guard lock(mutex);
        JoinFinished();
        Running& running = threads.emplace_back();
        try {
            running.thread = std::thread([work, &running] {
                work();
                running.finished = true;
            });
            return true;
        } catch (const std::system_error&) {
            threads.pop_back();
            return false;
        }
    }

    void JoinFinished() {
        std::erase_if(threads, [](Running& running) {
            if (!running.finished) return false;
            running.thread.join();
            return true;
        });
    }

    std::mutex mutex;
    /// A list, so that a thread's own entry stays where it is while others come and go.
    std::list<Running> threads;
};

}  // namespace

Listener::Listener(int wantedPort, Handler handler, Threads threads)
    : server(std::make_unique<httplib::Server>()) {
    server->new_task_queue = [threads]() -> httplib::TaskQueue* {
        if (threads == Threads::OneEach) return new ThreadEach;
        return new httplib::ThreadPool(THREADS);
    };
    // An idle connection would hold a thread, and hold up stopping.
    server->set_keep_alive_max_count(1);
    server->set_keep_alive_timeout(1);
    server->set_tcp_nodelay(true);
    server->set_payload_max_length(LARGEST_BODY);
    server->Get(".*", handler).Post(".*", handler);
    port = Bind(*server, wantedPort);

    thread = std::thread([this] { server->listen_after_bind(); });
    // Until then, stop() would do nothing.
    while (!server->is_running()) std::this_thread::yield();
}

Listener::~Listener() {
    server->stop();
    thread.join();
}

}  // namespace host
