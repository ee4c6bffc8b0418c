/*
 * Queues popups through the popup controller, answers them by taps or by the back key, and checks
 * which messages are up and which answers the delegate heard. Ask and Tell put popups in the queue
 * with one shared Asker as delegate, which notes its callbacks in order of arrival. Showing lets
 * the game run for a second before it looks, so a test that wants to act in the middle of a slide
 * must do so before calling it.
 */
#include <gmock/gmock.h>

#include "core/popup_view_controller.h"
#include "core/stage.h"
#include "engine/input/input.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Asker : public Component, public IQLPopupViewDelegate {
public:
    std::vector<std::string> answers;

    void OKButtonPressed() override { Note("ok"); }
    void CloseButtonPressed() override { Note("close"); }
    void CancelButtonPressed() override { Note("cancel"); }

private:
    // The notes pile up over the whole test, so a popup answered twice would show as an extra
    // entry.
    void Note(const char* answer) {
        AnswerPopup();
        answers.emplace_back(answer);
    }
};

class Popups : public Stage {
protected:
    static QLPopupController& Service() { return *QLPopupController::Instance(); }

    // YES reaches the delegate as "ok" and NO as "cancel".
    void Ask(const std::string& message) {
        Service().ShowTwoButtonPopup(asker, message, "ALERT!", "YES", "NO");
    }
    void Tell(const std::string& message, bool high = true) {
        Service().ShowSingleButtonPopup(asker, message, "NEWS", "OK", true, high);
    }

    /// The messages of the popups that are up once all sliding is over, the topmost last.
    std::vector<std::string> Showing() {
        // This moves the game on, so a popup waiting in the queue may come up during the call.
        player->Wait(1);
        std::vector<std::string> messages;
        for (const Object* object : ActiveObjects()) {
            // Active objects that carry no popup view are passed over.
            if (auto* view = object->Get<QLPopupViewController>())
                messages.push_back(view->popupMessage->GetText());
        }
        return messages;
    }

    Ref<Asker> asker = CreateObject("Asker").Add<Asker>();
};

TEST_F(Popups, WaitTheirTurnAndReportTheButtonTapped) {
    Ask("first");
    Ask("second");
    Tell("third");
    EXPECT_THAT(Showing(), ElementsAre("first"));
    // The two-button popup offers no close button, unlike the third popup, which is closed by it
    // below.
    EXPECT_FALSE(player.Has("Button - Close"));

    player.TapText("YES");
    EXPECT_THAT(Showing(), ElementsAre("second"));
    player.TapText("NO");
    EXPECT_THAT(Showing(), ElementsAre("third"));
    player.Tap("Button - Close");

    EXPECT_THAT(Showing(), IsEmpty());
    EXPECT_THAT(asker->answers, ElementsAre("ok", "cancel", "close"));
}

// A low popup does not hold back a high one: "question" comes up over "low", while "notice" waits
// for "question" to go. The back key answers "cancel" for two buttons and "ok" for one, and
// returns false once only the low popup is left.
TEST_F(Popups, TheBackKeyCancelsOrConfirmsButLeavesLowPriorityAlone) {
    Tell("low", false);
    Ask("question");
    Tell("notice");
    EXPECT_THAT(Showing(), ElementsAre("low", "question"));

    EXPECT_TRUE(Service().BackButtonPressed());
    EXPECT_THAT(Showing(), ElementsAre("low", "notice"));
    EXPECT_TRUE(Service().BackButtonPressed());
    EXPECT_THAT(Showing(), ElementsAre("low"));

    EXPECT_FALSE(Service().BackButtonPressed());
    EXPECT_THAT(asker->answers, ElementsAre("cancel", "ok"));
}

TEST_F(Popups, OnlyTheFirstAnswerCounts) {
    Ask("first");
    Ask("second");
    player.TapText("YES");

    // No time is waited after YES, so the answered popup is still there to be hit by a second tap
    // and by the back key. The key counts as handled, yet neither adds an answer.
    player->Tap(support::CentreOf(*FindObject("Button - Cancel")));
    EXPECT_TRUE(Service().BackButtonPressed());

    EXPECT_THAT(Showing(), ElementsAre("second"));
    EXPECT_THAT(asker->answers, ElementsAre("ok"));
}

TEST_F(Popups, OneThatArrivesDuringASlideOutIsNotTakenForTheAnsweredOne) {
    Tell("low", false);
    player.TapText("OK");
    // Asked for while "low" is on its way out: the end of that slide must not take the new popup
    // down with it.
    Ask("urgent");

    EXPECT_THAT(Showing(), ElementsAre("urgent"));
}

TEST_F(Popups, OneThatDiedWithItsSceneBlocksNothing) {
    Ask("old");
    LoadScene(QLConstants::EMPTY_SCENE_1);
    // The frame lets the scene change happen, which takes the popup away unanswered. The
    // controller must then neither claim the back key nor keep "new" waiting.
    player->Frame();
    EXPECT_FALSE(Service().BackButtonPressed());

    Ask("new");
    EXPECT_THAT(Showing(), ElementsAre("new"));
}

TEST_F(Popups, OneWhoseDelegateIsGoneJustCompletes) {
    Ask("first");
    Ask("second");
    // The delegate goes while its popup is up, so the tap on YES has nobody to tell and must still
    // bring up the next one.
    asker->Owner().Destroy();

    player.TapText("YES");

    EXPECT_THAT(Showing(), ElementsAre("second"));
}

TEST_F(Popups, OneWhoseHandlerFailsDoesNotBlockTheNext) {
    struct Failing : Component, IQLPopupViewDelegate {
        void OKButtonPressed() override { throw std::runtime_error("the handler failed"); }
    };
    Service().ShowSingleButtonPopup(Canvas().Add<Failing>(), "first", "NEWS", "OK");
    Ask("second");

    player.TapText("OK");

    // The exception comes out of the frames that follow, not out of the tap, and the queue has to
    // move on all the same.
    EXPECT_ANY_THROW(player->Wait(1));
    EXPECT_THAT(Showing(), ElementsAre("second"));
}

TEST_F(Popups, ALongMessageGetsRoomAndTheScreenBehindIsOutOfReach) {
    const Button& behind = kit::TapArea(Canvas(), "Behind");
    std::string message;
    for (int i = 0; i < 6; ++i) message += QLConstants::DISK_FULL_ERROR;
    Tell(message.substr(0, 600));
    player->Wait(1);

    const auto& view = *FindComponent<QLPopupViewController>();
    const Vec2 room = view.popupMessage->Owner().Size();
    EXPECT_LE(view.popupMessage->PreferredSize(room.x).y, room.y);
    EXPECT_LT(view.parent->Size().y, WORLD_HEIGHT);
    // A point near the corner of the screen, away from the box, must no longer hit the button that
    // lay there before.
    EXPECT_NE(GraphicAt({10, 10}), &behind.Owner());
}

}  // namespace
}  // namespace quillory
