/*
 * Serves one handler for GET and POST on any path, from a thread that lives as long as the object.
 * The port is bound before that thread starts, and the constructor returns once the server runs,
 * so `Url` can be used straight away.
 */
#include "support/loopback_server.h"

#include <stdexcept>

namespace support {

LoopbackServer::LoopbackServer(const httplib::Server::Handler& handler,
                               std::unique_ptr<httplib::Server> given)
    : server(std::move(given)), port(server->bind_to_any_port("127.0.0.1")) {
    if (port < 0) throw std::runtime_error("cannot listen on loopback");
    // An idle connection would hold up the destructor.
    server->set_keep_alive_max_count(1);
    server->Get(".*", handler).Post(".*", handler);
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Ends `listen_after_bind`, without which the join would never return.
    server->stop();
    thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    const std::string scheme = dynamic_cast<httplib::SSLServer*>(server.get()) ? "https" : "http";
    return scheme + "://127.0.0.1:" + std::to_string(port) + path;
}

}  // namespace support
