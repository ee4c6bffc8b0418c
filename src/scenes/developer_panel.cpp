/*
 * Builds the developer tool and, when an opening combination is set, the panel that drives it. Two
 * corner buttons report their taps, while the panel itself starts hidden and holds a card with two
 * columns of controls. A Column hands out rows from the top down, so the order of the calls is the
 * order on the card. Texts and fields that the tool must reach later are stored in its members as
 * they are made, and the buttons call its methods.
 */
#include "scenes/developer_panel.h"

#include "app/dev_tool.h"
#include "scenes/kit/kit.h"
#include "scenes/message_popup.h"

namespace quillory {

using namespace kit;

namespace {

constexpr Vec2 CARD_SIZE{1952, 1472};
constexpr float GAP = theme::STEP;
constexpr float GUTTER = 4 * theme::STEP;
// Two columns and one gutter fill the card exactly between its side margins.
constexpr float COLUMN_WIDTH = (CARD_SIZE.x - 2 * CARD_MARGIN - GUTTER) / 2;
constexpr float HEADING_HEIGHT = 4 * theme::STEP;
constexpr float CAPTION_WIDTH = 14 * theme::STEP;
constexpr float SET_WIDTH = 9 * theme::STEP;

// What a button says and does. `run` takes the tool as its argument, so a plain DevTool method
// fits as well as a lambda.
struct Action {
    std::string caption;
    std::function<void(DevTool&)> run;
    Tone tone = tone::ON_PAPER;
};

/// Lays rows one below the other down one half of the card.
class Column {
public:
    // Keeps references to the card and the tool, so both must outlive the column. `left` is the
    // column's distance from the card's left edge.
    Column(Object& card, DevTool& tool, float left) : card(card), tool(tool), left(left) {}

    void Heading(const std::string& text) {
        Label(card, "Heading - " + text, Next(HEADING_HEIGHT), text, theme::STRONG, theme::TEAL,
              anchor::LEFT);
    }

    /// Of equal width. Answers the caption of the last.
    Text& Buttons(const std::vector<Action>& actions) {
        // Takes a single row however many actions there are. The list must hold at least one,
        // since the count is a divisor and the last caption is dereferenced.
        Object& row = Group(card, "Row", Next(theme::FINGER));
        // One gap is added before dividing because the last button has none after it. Two buttons
        // are each (COLUMN_WIDTH - GAP) / 2 wide, and the second ends right at the column's edge.
        const float pitch = (COLUMN_WIDTH + GAP) / static_cast<float>(actions.size());
        Text* caption = nullptr;
        for (float x = 0; const Action& action : actions) {
            caption = &AddButton(row, Left(pitch - GAP, {.left = x}), action);
            x += pitch;
        }
        return *caption;
    }

    InputField& Input(const std::string& caption) {
        return Field(CaptionedRow(caption), "Input - " + caption, Whole({.left = CAPTION_WIDTH}), "not set");
    }

    InputField& KeyInput(const std::string& caption) {
        InputField& input = Input(caption);
        // Used for the id and the key, so that they are not readable on the screen.
        input.SetMasked(true);
        return input;
    }

    /// A value as it stands, over a field and the button that takes a new one from it.
    void Editor(const std::string& caption, Ref<Text>& shown, Ref<InputField>& input,
                void (DevTool::*apply)()) {
        shown = Label(CaptionedRow(caption, HEADING_HEIGHT), "Value - " + caption,
                      Whole({.left = CAPTION_WIDTH + 2 * theme::STEP}), "", theme::STRONG, theme::INK,
                      anchor::LEFT);
        Object& row = Group(card, "Row", Next(theme::FINGER));
        input = Field(row, "Input - " + caption, Whole({.right = SET_WIDTH + GAP}), caption);
        // Named after the caption because the button of each editor says "Set", and the names
        // would otherwise be the same.
        AddButton(row, Right(SET_WIDTH), {"Set", apply, tone::MAIN}, "Set " + caption);
    }

private:
    Spot Next(float height) {
        // Uses the old `top` for this row and moves it on for the next. The first heading lies at
        // CARD_HEADER - GAP below the card's top, and the row after it at CARD_HEADER +
        // HEADING_HEIGHT. Each call uses up room, so call it once a row.
        return At(anchor::TOP_LEFT, {left, -std::exchange(top, top + height + GAP)}, {COLUMN_WIDTH, height});
    }

    Object& CaptionedRow(const std::string& caption, float height = theme::FINGER) {
        Object& row = Group(card, "Row", Next(height));
        Label(row, "Caption", Left(CAPTION_WIDTH), caption, theme::BODY, theme::INK_SOFT, anchor::LEFT);
        return row;
    }

    Text& AddButton(Object& row, const Spot& spot, const Action& action, const std::string& name = {}) {
        Button& button = TextButton(row, "Dev - " + (name.empty() ? action.caption : name), spot,
                                    action.caption, action.tone);
        // Captures the tool itself and a copy of the action, not `this` or `action`: the column
        // and the action list are gone by the time anyone taps.
        button.OnTap(tool, [&target = tool, run = action.run] { run(target); });
        // Changes the size in a copy of the style, which keeps the rest of what TextButton chose
        // for the tone.
        TextStyle style = Caption(button).Style();
        style.size = theme::STRONG.size;
        Caption(button).SetStyle(style);
        return Caption(button);
    }

    Object& card;
    DevTool& tool;
    float left;
    float top = CARD_HEADER - GAP;
};

void AddGameTools(Column column, DevTool& tool) {
    column.Heading("PLAYER");
    column.Editor("Name", tool.currentUserDisplayNameText, tool.currentUserDisplayNameInput,
                  &DevTool::UpdateUserDisplayDev);
    column.Editor("Groups", tool.featureRandomPuzzleForAdGroupsText, tool.featureRandomPuzzleForAdGroupsInput,
                  &DevTool::UpdateUserGroupsDev);
    column.Heading("GAME");
    // The row has one button, so the caption answered is that of Shuffle, which the tool keeps.
    tool.shuffleButtonText = column.Buttons({{"Shuffle", &DevTool::ShuffleSwitchOnOff}});
    column.Buttons(
        {{"Winner screen", &DevTool::FinishPuzzleButtonClick}, {"Next tune", &DevTool::TestItem17}});
    column.Buttons(
        {{"Test reminders", &DevTool::TestLocalNotification}, {"Test cipher", &DevTool::TestCryptDecript}});
    column.Buttons({{"Mail developer", &DevTool::EmailDev}, {"Log out", &DevTool::Logout}});
    column.Buttons({{"Close app", &DevTool::CloseApp}});
}

// Counts from 0 for the tool and from 1 for the reader: TestServer(0) is captioned "Server 1" and
// passes 0.
Action TestServer(int number) {
    return {fmt::format("Server {}", number + 1),
            [number](DevTool& tool) { tool.SetParseTestServer(number); }};
}

void AddServerTools(Column column, DevTool& tool) {
    column.Heading("LEGACY SERVER");
    column.Buttons({TestServer(0), TestServer(1), TestServer(2)});
    tool.ParseServerURLInput = column.Input("Server URL");
    tool.ParseAPIURLInput = column.Input("API URL");
    tool.ParseAppIdInput = column.KeyInput("App id");
    tool.ParseAPIKeyInput = column.KeyInput("API key");
    tool.awsNewBucketInput = column.Input("Bucket");
    column.Buttons({{"Record switch", &DevTool::SwitchServerVariables, tone::MAIN},
                    {"Reset switch", &DevTool::ResetServerMigration}});
    column.Heading("STORED ON THIS DEVICE");
    column.Buttons({{"Reset catalogue", &DevTool::ResetMetaVersion},
                    {"Delete preferences", &DevTool::ResetP, tone::DANGER}});
}

/// Side by side in the one corner where no screen has a control.
void AddOpeningButton(Object& canvas, const char* name, bool left) {
    Button& button =
        TapArea(canvas, name, At(anchor::BOTTOM_LEFT, {left ? 0 : theme::FINGER, 0}, Vec2(theme::FINGER)));
    // Each button has a reporter of its own on the same object, and `left` tells the two apart.
    auto& reporter = button.Owner().Add<DevButton>();
    button.OnTap(reporter, [&reporter, left] { reporter.OnClick(left); });
}

}  // namespace

void BuildDeveloperPanel(Object& object) {
    auto& tool = object.Add<DevTool>();
    // Without a combination the tool component still exists, but the panel and the fields bound
    // below are left unset.
    if (DevTool::openCombination().empty()) return;

    // One above the message popup, so the panel can be reached while a message is open.
    Object& canvas = Screen(object, "Canvas - Developer", MESSAGE_POPUP_SORTING_ORDER + 1);
    AddOpeningButton(canvas, "DevButton - Left", true);
    AddOpeningButton(canvas, "DevButton - Right", false);

    // The opening buttons are children of the canvas rather than of this panel, so they stay when
    // it is hidden.
    tool.DevPanel = Blocker(canvas, "DevPanel", Whole(), theme::INK).Owner();
    tool.ShowDevPanel(false);
    Object& card = Card(*tool.DevPanel, "Card", CARD_SIZE, "DEVELOPER");
    CloseButton(card).OnTap(tool, [&tool] { tool.ShowDevPanel(false); }).Owner().SetName("Dev - Hide");
    AddGameTools(Column(card, tool, CARD_MARGIN), tool);
    // Starts one column and one gutter further right, and so ends at the card's right margin.
    AddServerTools(Column(card, tool, CARD_MARGIN + COLUMN_WIDTH + GUTTER), tool);
}

}  // namespace quillory
