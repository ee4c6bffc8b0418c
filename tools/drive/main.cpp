/// quillory-drive: plays the game by commands on standard input, and answers on standard output.
#include <cstdlib>
#include <iostream>

#include "drive/commands.h"
#include "platform/files.h"
#include "platform/options.h"

namespace {

/// After the game has quit by itself its events can still be read; the command "quit" ends the driver too.
void AnswerCommands(platform::DeviceOptions options) {
    drive::Driver driver(std::move(options));
    for (std::string line; std::getline(std::cin, line);) {
        if (line.ends_with('\r')) line.pop_back();
        std::cout << drive::Execute(driver, line) << std::endl;
        if (driver.app.HasQuit() && line.starts_with("quit")) return;
    }
    driver.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    platform::DeviceOptions options =
        platform::ParseOptionsOrExit(platform::Program::Driver, argc, argv).device;
    // Without a folder of its own the driver must not play in the player's.
    const bool scratch = options.dataFolder.empty();
    int status = EXIT_SUCCESS;
    try {
        if (scratch) options.dataFolder = platform::MakeTemporaryFolder();
        AnswerCommands(options);
    } catch (const std::exception& failure) {
        std::cerr << "quillory-drive: " << failure.what() << '\n';
        status = EXIT_FAILURE;
    }
    if (scratch && !options.dataFolder.empty()) platform::RemoveFolder(options.dataFolder);
    return status;
}
