/*
 * Keeps a process-wide table of held connections behind one mutex: a `HeldAnswer` enters its port
 * pair when made and erases it when destroyed, and `HasAll` looks pairs up.
 */
#include "platform/held_answers.h"

#include <map>
#include <mutex>
#include <utility>

namespace platform {
namespace {

std::mutex mutex;
/// By server and client port: the body bytes sent before the hold.
std::map<std::pair<int, int>, std::size_t> held;

}  // namespace

HeldAnswer::HeldAnswer(int serverPort, int clientPort, std::size_t bodyBytes)
    : serverPort(serverPort), clientPort(clientPort) {
    const std::lock_guard lock(mutex);
    held[{serverPort, clientPort}] = bodyBytes;
}

HeldAnswer::~HeldAnswer() {
    const std::lock_guard lock(mutex);
    held.erase({serverPort, clientPort});
}

bool HeldAnswer::HasAll(int serverPort, int clientPort, std::size_t bodyBytes) {
    // An exchange's ports are 0 until the worker reports them, and such a connection matches no
    // entry.
    if (serverPort <= 0 || clientPort <= 0) return false;
    const std::lock_guard lock(mutex);
    const auto found = held.find({serverPort, clientPort});
    return found != held.end() && bodyBytes >= found->second;
}

}  // namespace platform
