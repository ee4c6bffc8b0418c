/// What the device, the calendar and the network do to the monkey's game.
#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "flows/random_play/monkey.h"

namespace support {

using namespace quillory;

namespace {

constexpr std::int64_t HOUR = 3'600'000;
constexpr std::int64_t DAY = 24 * HOUR;
// Repeats add weight: three draws in eight go on by one day. The last entry goes back a day.
constexpr std::int64_t DAYS_AHEAD[] = {1, 1, 1, 2, 9, 31, 280, -1};
constexpr int LONGEST_HOLD_ACTIONS = 12;

constexpr const char* PATH_PARTS[] = {"/", "/api/", "/files/", ".zip", "thumb", ".jpg", "/Metadata/"};
constexpr Fault FAULTS[] = {Fault::Refused,  Fault::Dropped, Fault::Silent, Fault::ServerError,
                            Fault::CutShort, Fault::Stalled, Fault::Garbage};

}  // namespace

void Monkey::PauseAndResume() {
    player->Pause();
    if (OneIn(2)) LiftStrayFinger();
    // These frames pass while the game is paused.
    Linger();
    player->Resume();
}

void Monkey::OpenPush() {
    // Early in a launch there may be no catalogue yet, so the ids then come from a fixed list.
    const bool knowsPacks = GameDirector::Instance() && Director().MetaDataModel;
    const std::string pack = knowsPacks && !OneIn(8)
                                 ? AnyOf(Director().MetaDataModel->_subCategoryModelList)->SubCatId
                                 : AnyOf(std::array{"woodland", "no-such-pack", ""});
    trail.back() += " " + pack;
    const bool inBackground = OneIn(2);
    if (inBackground) player->Pause();
    player->Push(pack);
    if (inBackground) player->Resume();
}

void Monkey::SpoilNetwork() {
    if (!host) return;
    if (OneIn(5)) {
        trail.back() += ": the host stops";
        // Stopping sets no countdown of its own.
        return host->Stop();
    }
    const char* part = AnyOf(PATH_PARTS);
    const Fault fault = AnyOf(FAULTS);
    trail.back() += fmt::format(" {} of \"{}\"", static_cast<int>(fault), part);
    host->Break(part, fault, OneIn(2) ? LocalHost::ALWAYS : random.Range(1, 6));
    // These two hold the answer back, so a mend is due after 1 to 11 actions.
    if (fault == Fault::Silent || fault == Fault::Stalled)
        actionsUntilMend = random.Range(1, LONGEST_HOLD_ACTIONS);
}

void Monkey::MendNetwork() {
    // An early mend also cancels the countdown.
    actionsUntilMend = 0;
    if (!host) return;
    host->Mend();
    host->Start();
    host->ForgetRequests();
}

/// While the game is in the background, and often to the last seconds of a day, so that it sees midnight.
void Monkey::ChangeDay() {
    // Division cuts the date to midnight UTC. The first date is noon of day 22365; one day on
    // gives noon of day 22366, or 1 to 20 seconds before that day ends.
    date = (date / DAY + AnyOf(DAYS_AHEAD)) * DAY + (OneIn(2) ? DAY - random.Range(1000, 20'000) : 12 * HOUR);
    trail.back() += fmt::format(" to {}", date);
    player->Pause();
    SetClocks(player->device);
    player->Resume();
}

// The player's prepare hook calls this as well, so date and host must be declared before the
// player.
void Monkey::SetClocks(platform::HeadlessDevice& device) {
    device.SetClock(date);
    if (host) host->SetTime(date);
}

void Monkey::WarnOfLowMemory() {
    player->Frame({{platform::InputEvent::Kind::LowMemory}});
}

void Monkey::Relaunch() {
    if (OneIn(2)) player->Quit();
    // Forgotten without a lift, as the new launch knows nothing of the press.
    strayFinger.reset();
    player.KillAndRelaunch();
    player->Frame();
}

}  // namespace support
