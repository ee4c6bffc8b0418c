/// quillory-host: the game's API and content host, on loopback.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "host/listener.h"
#include "host/service.h"
#include "platform/options.h"

namespace {

constexpr int CANNOT_LISTEN = 1;
constexpr int BAD_USAGE = 2;

int Fail(const std::exception& error, int status) {
    fmt::print(stderr, "quillory-host: {}\n", error.what());
    return status;
}

int ServeUntilSignalled(host::Service& service, int port) try {
    // Blocked before any thread starts, so that only sigwait hears them.
    sigset_t stops;
    sigemptyset(&stops);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, signal);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const host::Listener listener(port, std::bind_front(&host::Service::Answer, &service));
    fmt::print("Listening on http://127.0.0.1:{}/\n", listener.Port());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stops, &signal);
    return 0;
} catch (const std::exception& error) {
    return Fail(error, CANNOT_LISTEN);
}

}  // namespace

int main(int argc, char** argv) try {
    std::string settingsFile;
    host::ServiceOptions chosen;

    CLI::App options("Serves Quillory's API and content on this machine.");
    options.add_option("--settings", settingsFile, "The game's settings file")->required();
    options.add_option("--content", chosen.contentFolder, "The baked \"host\" folder")->required();
    options.add_option("--state", chosen.stateFolder, "Where the players' accounts are kept")->required();
    try {
        options.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return options.exit(error) == 0 ? 0 : BAD_USAGE;
    }

    chosen.deployment = host::Deployment::From(platform::ReadSettingsFile(settingsFile));
    host::Service service(chosen);
    return ServeUntilSignalled(service, chosen.deployment.port);
} catch (const std::exception& error) {
    return Fail(error, BAD_USAGE);
}
