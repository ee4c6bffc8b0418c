/*
 * Runs the desktop services inside a temporary home folder, with small scripts in place of the
 * desktop's programs. The fixture points the environment there, Install adds a script that records
 * its arguments, and TakeArguments waits for the programs to end and returns the record. Relaunch
 * builds a new device on the same data folder, so what it still knows must have come from disk.
 */
#include "platform/desktop/services.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "platform/headless/headless_device.h"
#include "scoped_variable.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::Field;
using testing::UnorderedElementsAre;

class Services : public testing::Test {
protected:
    Services() { Relaunch(0); }

    // The old device is gone before the new one opens the data folder. The clock takes
    // milliseconds, hence the factor.
    void Relaunch(std::int64_t unixSeconds) {
        device.reset();
        device.emplace(DeviceOptions{.dataFolder = home / "data", .screen = {320, 240}});
        device->SetClock(unixSeconds * 1000);
    }

    /// Puts a program on the path that writes down its arguments.
    void Install(const std::string& program) const {
        // Ends every argument with a bar, so spaces within one can't be mistaken for a boundary,
        // and appends, so several runs add up. The path holds nothing but the home folder, so the
        // script relies on printf being built into the shell.
        ReplaceFile(home / program, "#!/bin/sh\nprintf '%s|' \"$@\" >>\"$HOME/arguments\"\n");
        chmod((home / program).c_str(), S_IRWXU);
    }

    /// Waits until every program has ended and been collected; a zombie would keep it waiting.
    std::string TakeArguments() const {
        // WNOWAIT only looks at a child and leaves it to be collected by the code under test. The
        // call keeps returning 0 while any child exists and fails once none is left, which ends
        // the loop.
        for (siginfo_t child; waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) == 0;)
            std::this_thread::yield();
        std::string arguments = ReadFile(home / "arguments").value_or("");
        // Clears the record, so the next call sees only programs run after this one.
        RemoveFile(home / "arguments");
        return arguments;
    }

    // The order of these members matters: the variables need the folder's path, and the device
    // starts under those variables. Destruction runs the other way, so the folder goes last.
    const TempFolder home;
    const ScopedVariable variables[3]{{"HOME", home.Path()}, {"PATH", home.Path()}, {"XDG_CONFIG_HOME", ""}};
    std::optional<HeadlessDevice> device;
};

TEST_F(Services, LinksAndMailReachTheDesktopWordForWord) {
    const auto sharing = CreateDesktopSharing();
    // No program is installed yet, so this must simply come to nothing.
    sharing->OpenUrl("https://no.program.test/");
    Install("xdg-open");
    Install("xdg-email");

    // Not a link but an option to the program: it must not be passed on, so the record below holds
    // the second link alone. That link keeps its quotes and $(id), which a shell would have
    // changed.
    sharing->OpenUrl("--help");
    sharing->OpenUrl("https://a.test/?q=$(id); 'b'");
    EXPECT_EQ(TakeArguments(), "https://a.test/?q=$(id); 'b'|");
    sharing->MailPicture("My puzzle", "/a b.jpg");
    EXPECT_EQ(TakeArguments(), "--utf8|--subject|My puzzle|--attach|/a b.jpg|");
}

TEST_F(Services, TheGalleryUsesPlainNamesAndReplacesNothing) {
    ReplaceFile(home / ".config/user-dirs.dirs",
                "# made by the desktop\nXDG_PICTURES_DIR=\"$HOME/My Bilder\"\n");
    const auto sharing = CreateDesktopSharing();
    const auto add = [&](const char* picture, const std::string& name) {
        ReplaceFile(home / "picture", picture);
        return sharing->AddToGallery(home / "picture", name);
    };
    // A taken name with other content gets a number, while the same content again is a success
    // without another copy. Three calls therefore leave two files.
    EXPECT_TRUE(add("one", "Art1.jpg") && add("two", "Art1.jpg") && add("two", "Art1.jpg"));
    // Awkward names are made plain: the path becomes _up.jpg, a bare extension gets the name
    // Picture, and 300 letters are cut to 64 before the extension.
    EXPECT_TRUE(add("one", "../up.jpg") && add("one", ".jpg") && add("one", std::string(300, 'a') + ".jpg"));
    EXPECT_FALSE(add("", "empty.jpg"));

    EXPECT_THAT(ListFiles(home / "My Bilder"),
                UnorderedElementsAre("Art1.jpg", "Art1 (2).jpg", "_up.jpg", "Picture.jpg",
                                     std::string(64, 'a') + ".jpg"));
    EXPECT_EQ(ReadFile(home / "My Bilder/Art1.jpg"), "one");
}

TEST_F(Services, RemindersSurviveARelaunchAndShowOnceWhenDue) {
    Install("notify-send");
    // Due at 50, between the launches at 0 and 100, so it is neither shown late nor kept.
    device->reminders->Schedule({.id = 1, .title = "Missed", .fireUnixSeconds = 50});
    device->reminders->Schedule({.id = 2, .title = "Replaced", .fireUnixSeconds = 110});
    device->reminders->Schedule({.id = 2,
                                 .title = "-Come back",
                                 .text = "<b>\nnow",
                                 .largeIcon = "icon_192",
                                 .fireUnixSeconds = 120});
    device->reminders->Schedule({.id = 3, .title = "Cancelled", .fireUnixSeconds = 120});
    device->reminders->Schedule({.id = 4, .title = "Later", .fireUnixSeconds = 999});
    device->reminders->Cancel(3);

    Relaunch(100);
    const auto reminders = CreateDesktopReminders(*device->data, *device->clock);
    // Polls at seconds 100 to 129. The reminder due at 120 must appear once, although nine more
    // polls follow. Its title starts with a dash, so it has to stand after the -- that ends the
    // options, and the text is escaped as markup.
    for (int second = 0; second < 30; ++second, device->AdvanceClock(1)) reminders->Poll();
    EXPECT_EQ(TakeArguments(), "--app-name|Quillory|--urgency|low|--icon|" + ContentFolder() +
                                   "/builtin/art/icon_192.png|--|-Come back|&lt;b&gt;\nnow|");

    Relaunch(130);
    EXPECT_THAT(device->reminders->Pending(), ElementsAre(Field(&Reminders::Reminder::title, "Later")));
}

TEST_F(Services, AnalyticsKeepTheNewestEventsAsTypedJson) {
    constexpr std::uint64_t CAP = 2000;
    const std::string path = device->data->Path("analytics.jsonl");
    const auto analytics = CreateAnalyticsLog(*device->data, *device->clock, CAP);
    for (int n = 0; n < 100; ++n) {
        analytics->Record(Analytics::Service::Product, "Search",
                          {{"n", n}, {"shown", false}, {"text", "\"\\\n\xff"}});
        // Checked after every event, as the cap must hold throughout and not just at the end. Old
        // events make way, so the last one read back must be number 99.
        ASSERT_LE(FileSize(path), CAP);
    }

    std::istringstream lines(*ReadFile(path));
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
    ASSERT_GT(events.size(), 3U);
    EXPECT_EQ(events.back()["properties"],
              (nlohmann::json{{"n", 99}, {"shown", false}, {"text", "\"\\\n\uFFFD"}}));
}

TEST_F(Services, AnOpenedPushWaitsForTheServiceAndArrivesOnce) {
    device->push->Open({{"packId", "art"}});
    // Nobody has started the service yet, so this poll must keep the data. Of the two polls after
    // Start, the first delivers it and the second must not repeat it.
    device->push->Poll();
    std::vector<Properties> delivered;
    device->push->Start("", "", [&](const Properties& data) { delivered.push_back(data); });
    device->push->Poll();
    device->push->Poll();
    EXPECT_THAT(delivered, ElementsAre(Properties{{"packId", "art"}}));
}

}  // namespace
}  // namespace platform
