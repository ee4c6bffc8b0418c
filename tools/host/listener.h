/// An HTTP server on loopback that runs, on threads of its own, for as long as this object lives.
#pragma once

#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace host {

class Listener {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    static constexpr int ANY_PORT = 0;

    enum class Threads {
        /// A fixed number answer, and further connections wait for one of them.
        Pooled,
        /// Each connection has its own, so that one whose handler holds its answer back keeps no other
        /// waiting.
        OneEach,
    };

    /// Throws std::runtime_error when the port is taken.
    Listener(int port, Handler handler, Threads threads = Threads::Pooled);
    ~Listener();

    int Port() const { return port; }

private:
    std::unique_ptr<httplib::Server> server;
    int port;
    std::thread thread;
};

}  // namespace host
