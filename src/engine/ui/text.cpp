/*
 * Lays text out into lines and draws each as a texture of its own. Draw keeps the result and makes
 * it again when the box or the display's resolution changes, while the setters for text and style
 * throw it away. Colour and alignment are applied at drawing, so changing them costs no new
 * layout.
 */
#include "engine/ui/text.h"

#include "engine/render/painter.h"
#include "engine/scene/object.h"
#include "platform/font.h"

namespace engine {

void Text::SetText(std::string newText) {
    // An empty rendering has a box of -1, which no drawn rectangle matches, so the next Draw makes
    // a new one.
    if (Change(text, std::move(newText))) rendering = {};
}

void Text::SetStyle(TextStyle newStyle) {
    if (Change(style, std::move(newStyle))) rendering = {};
}

Vec2 Text::PreferredSize(float width) const {
    // A smallest size of 0 turns shrinking off, so the answer is for the full size.
    const TextLayout layout =
        LayOutText(text, {style.font, style.size, 0, style.capitals}, {width, UNLIMITED});
    Vec2 size{0, style.font->LineHeight() * static_cast<float>(layout.lines.size())};
    for (const std::string& line : layout.lines) size.x = std::max(size.x, style.font->Width(line));
    // Widths and line height were in units of the size until here.
    return size * style.size;
}

Text::Rendering Text::Render(Vec2 box, float pixelsPerUnit) const {
    const TextLayout layout = LayOutText(text, style, box);
    // Rounding down keeps a line that just fits inside the box.
    const int pixelSize = std::max(1, static_cast<int>(layout.size * pixelsPerUnit));
    Rendering made{box, pixelsPerUnit, layout.size * style.font->LineHeight()};
    for (const std::string& line : layout.lines) {
        // The lambda holds its own copy of the line, as it may run after the layout is gone.
        made.lines.push_back(
            Texture::Lazy([font = style.font, line, pixelSize] { return font->Render(line, pixelSize); }));
    }
    return made;
}

void Text::Draw(Painter& painter, const Rect& rect) const {
    if (text.empty() || Alpha() <= 0 || rect.Empty()) return;
    if (rendering.box != rect.Size() || rendering.pixelsPerUnit != painter.PixelsPerUnit()) {
        rendering = Render(rect.Size(), painter.PixelsPerUnit());
    }
    const float height = rendering.lineHeight * static_cast<float>(rendering.lines.size());
    // The pen starts at the middle of the top line. Three lines of 20, centred, are 60 high, so it
    // starts 30 - 10 = 20 above the centre and goes down by 20 a line.
    Vec2 pen = rect.At(alignment) + Vec2{0, height * (1 - alignment.y) - rendering.lineHeight / 2};
    for (const TexturePtr& line : rendering.lines) {
        const Vec2 size = line->Size() / rendering.pixelsPerUnit;
        // Left alignment, 0, moves the centre half a width to the right; 1 moves it as far to the
        // left.
        const Vec2 centre = pen + Vec2{size.x * (0.5f - alignment.x), 0};
        painter.Draw(
            {.texture = line.get(), .rect = Rect::Around(centre, size), .color = GetColor(), .snap = true});
        pen.y -= rendering.lineHeight;
    }
}

void Text::CopyTo(Object& copy) const {
    auto& label = copy.Add<Text>(text, style, GetColor());
    label.raycastTarget = raycastTarget;
    label.alignment = alignment;
}

}  // namespace engine
