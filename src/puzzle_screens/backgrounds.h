/// The picture behind the board and its tint, and the strip and swatches that choose them. A choice applies
/// at once and is kept in the preferences.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/ui/image.h"

namespace quillory {

/// On the board's background.
class QLSetGameBackground : public Component {
public:
    /// Its object's tag, by which a thumbnail finds it.
    static constexpr const char* TAG = "Background";

    Ref<Image> texture;
    /// After the player has chosen a picture or a tint.
    Event<> onChosen;

    /// The name of the chosen picture.
    static std::string StoredName();

    void Awake() override;
};

/// One thumbnail. Its object is named after its picture.
class QLBackgroundCellScript : public Component {
public:
    Ref<Image> _image;

    QLBackgroundCellScript();

    void PopulateCell();
    void Click();
};

/// One swatch, of the colour of its object's graphic.
class BackgroundImageColorButton : public Component {
public:
    void ChangeColor();
};

class QLBackgroundScrollViewController : public Component {
public:
    static constexpr const char* CELL_TEMPLATE = "Cell - Background";

    /// The strip's content.
    Ref<Object> panel;
    float horrizontalSpacing = 200;
    /// How far left of its anchor the first cell lies.
    float startPosition = 1200;
    float initialOffset = 100;

    void InitializeListView();
    /// Scrolls the strip to the picture on the table.
    void ShowChosen();
    static std::vector<std::string> GetAllThumbnails(std::vector<std::string> list, int count);

private:
    void AddCell(const std::string& name);
    void SetScrollPositionAndSize();

    std::vector<Ref<Object>> _array;
};

}  // namespace quillory
