/*
 * Loads, offers and stores the picture and tint behind the board. The strip builds a thumbnail for
 * each name in its list, and that name travels as the object's name: it selects the thumbnail
 * file, the full picture and the stored preference. Clicking a thumbnail or a swatch changes the
 * live background, writes the preference and then raises onChosen. At the next start Awake reads
 * the same preferences back.
 */
#include "puzzle_screens/backgrounds.h"

#include "core/constants.h"
#include "core/sound_fx_manager.h"
#include "core/utility.h"
#include "engine/ui/scroll_view.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "puzzle_screens/html_color.h"

namespace quillory {
namespace {

using platform::Prefs;

constexpr const char* PICTURE_KEY = "background";
constexpr const char* TINT_KEY = "backgroundColor";
constexpr const char* DEFAULT_PICTURE = "d";

TexturePtr BackgroundPicture(const std::string& name) {
    return Utility::RetriveImageTexture("Backgrounds/" + name + ".jpg");
}

}  // namespace

std::string QLSetGameBackground::StoredName() {
    const std::string name = Prefs().GetString(PICTURE_KEY);
    return name.empty() ? DEFAULT_PICTURE : name;
}

void QLSetGameBackground::Awake() {
    texture->SetTexture(BackgroundPicture(StoredName()));
    const std::string tint = Prefs().GetString(TINT_KEY);
    // Without a stored tint the picture is shown in white; a tint that cannot be parsed leaves the
    // image's present colour.
    texture->SetColor(tint.empty() ? WHITE : ParseHtmlColor(tint).value_or(texture->GetColor()));
}

QLBackgroundCellScript::QLBackgroundCellScript() {
    Accept("PopulateCell", &QLBackgroundCellScript::PopulateCell);
}

void QLBackgroundCellScript::PopulateCell() {
    _image->SetTexture(
        Utility::RetriveImageTexture("otherAssets/Background_thumbs/" + Owner().Name() + ".png"));
}

void QLBackgroundCellScript::Click() {
    PlayClick();
    const Ref<Object> background = FindWithTag(QLSetGameBackground::TAG);
    background->Require<Image>().SetTexture(BackgroundPicture(Owner().Name()));
    // Comes after the new texture is set, when the background no longer holds the old one.
    UnloadUnusedAssets();
    // Stored before the event, so a listener that calls StoredName gets the new picture.
    Prefs().SetString(PICTURE_KEY, Owner().Name());
    background->Require<QLSetGameBackground>().onChosen.Raise();
}

void BackgroundImageColorButton::ChangeColor() {
    PlayClick();
    const Color swatch = Owner().Require<Image>().GetColor();
    const Ref<QLSetGameBackground> background = FindComponent<QLSetGameBackground>();
    background->texture->SetColor(swatch);
    Prefs().SetString(TINT_KEY, ToHtmlColor(swatch));
    background->onChosen.Raise();
}

// Run it once per strip, as cells are appended to those already in _array. The cells must have
// their positions before ShowChosen can scroll to one.
void QLBackgroundScrollViewController::InitializeListView() {
    for (const std::string& name : GetAllThumbnails({}, QLConstants::BACKGROUNDS_COUNT)) AddCell(name);
    UnloadUnusedAssets();
    SetScrollPositionAndSize();
    ShowChosen();
}

void QLBackgroundScrollViewController::ShowChosen() {
    const std::string chosen = QLSetGameBackground::StoredName();
    for (const Ref<Object>& cell : _array) {
        if (cell->Name() == chosen) Owner().Require<ScrollView>().ScrollToShow(*cell);
    }
}

// Appends to the list it is given: an empty list and a count of 3 yield 0, 1, 2, c, d. The default
// picture is thus among the thumbnails, and ShowChosen finds it when nothing is stored.
std::vector<std::string> QLBackgroundScrollViewController::GetAllThumbnails(std::vector<std::string> list,
                                                                            int count) {
    for (int number = 0; number < count; ++number) list.push_back(std::to_string(number));
    list.insert(list.end(), {"c", "d"});
    return list;
}

void QLBackgroundScrollViewController::AddCell(const std::string& name) {
    Object& cell = Instantiate(CELL_TEMPLATE, *panel);
    // The name must be set before the message, because PopulateCell builds the file path from it.
    cell.SetName(name);
    cell.SendMessage("PopulateCell");
    _array.emplace_back(cell);
}

void QLBackgroundScrollViewController::SetScrollPositionAndSize() {
    const auto cells = static_cast<float>(_array.size());
    // With the default spacing and offset, ten cells give a width of 200 + 100 + 2000 = 2300. The
    // cells themselves start at -1200 and follow 200 apart.
    panel->SetSize({horrizontalSpacing + initialOffset + horrizontalSpacing * cells, Owner().Size().y});
    float x = -startPosition;
    for (const Ref<Object>& cell : _array) {
        cell->SetAnchoredPosition({x, 0});
        x += horrizontalSpacing;
    }
}

}  // namespace quillory
