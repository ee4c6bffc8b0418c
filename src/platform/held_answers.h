/// Where a server in this process says that it holds an answer back on purpose, and how much of it went out
/// first. A driven game waits for every transfer to get as far as its pace allows; this tells it when a
/// transfer will get no further, so that the game's own time limits, kept in game time, judge it, and that
/// the server has taken the request in, so that the next may go.
#pragma once

#include <cstddef>

namespace platform {

/// Lasts as long as the answer is held.
class HeldAnswer {
public:
    /// The connection goes from `clientPort` to the server's `serverPort`, both on loopback; `bodyBytes` of
    /// the body, and the headers if any of it, have been sent.
    HeldAnswer(int serverPort, int clientPort, std::size_t bodyBytes);
    ~HeldAnswer();
    HeldAnswer(const HeldAnswer&) = delete;
    HeldAnswer& operator=(const HeldAnswer&) = delete;

    /// Whether the connection's answer is held, and `bodyBytes` bytes of its body, an error's as a success's,
    /// are all that was sent.
    static bool HasAll(int serverPort, int clientPort, std::size_t bodyBytes);

private:
    const int serverPort, clientPort;
};

}  // namespace platform
