/// Text in an object's rectangle, which it never overflows. It is rendered at the display's resolution.
#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Text : public Graphic {
public:
    Text(std::string text, TextStyle style, Color color)
        : Graphic(color), text(std::move(text)), style(std::move(style)) {}

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);
    const TextStyle& Style() const { return style; }
    void SetStyle(TextStyle newStyle);
    /// One of the `anchor` places; centred unless set.
    void SetAlignment(Vec2 place) { Change(alignment, place); }

    /// The room that the text would take at its full size, wrapped at `width`.
    Vec2 PreferredSize(float width = UNLIMITED) const;

    void Draw(Painter& painter, const Rect& rect) const override;
    void CopyTo(Object& copy) const override;

private:
    static constexpr float UNLIMITED = 1e6f;

    /// The lines as last drawn, and what they were made for.
    struct Rendering {
        Vec2 box{-1};
        float pixelsPerUnit = 0;
        float lineHeight = 0;
        std::vector<TexturePtr> lines;
    };

    Rendering Render(Vec2 box, float pixelsPerUnit) const;

    std::string text;
    TextStyle style;
    Vec2 alignment = anchor::CENTRE;
    mutable Rendering rendering;
};

}  // namespace engine
