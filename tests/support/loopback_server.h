/// A real HTTP or HTTPS server on a free loopback port, which gives every request to one handler.
#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

namespace support {

class LoopbackServer {
public:
    /// `handler` runs on the server's threads. Pass an httplib::SSLServer for HTTPS.
    explicit LoopbackServer(const httplib::Server::Handler& handler,
                            std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>());
    ~LoopbackServer();

    std::string Url(const std::string& path) const;

private:
    std::unique_ptr<httplib::Server> server;
    int port;
    std::thread thread;
};

}  // namespace support
