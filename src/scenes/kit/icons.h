/// The icons in use, by their code points in the icon font.
#pragma once

namespace quillory {

// Names the glyphs that the scenes may ask for; Glyph turns a value into UTF-8 and draws it with
// the icon font, so a new entry needs a code point which that font holds, while the order of the
// entries has no effect.
enum class Icon : char32_t {
    Archive = 0xE149,
    Back = 0xE5C4,
    Check = 0xE5CA,
    ChevronLeft = 0xE5CB,
    Close = 0xE5CD,
    Delete = 0xE872,
    Collect = 0xE168,
    Dice = 0xEB40,
    Download = 0xE2C4,
    Edges = 0xE232,
    Eye = 0xE8F4,
    FitScreen = 0xE5D0,
    Heart = 0xE87D,
    Home = 0xE88A,
    Lock = 0xE897,
    Mail = 0xE158,
    Menu = 0xE5D2,
    Music = 0xE405,
    Next = 0xE044,
    Palette = 0xE40A,
    Pan = 0xE89F,
    Pause = 0xE034,
    Person = 0xE7FD,
    Picture = 0xE3F4,
    Piece = 0xE87B,
    Play = 0xE037,
    Previous = 0xE045,
    Restart = 0xE5D5,
    Rotate = 0xE41A,
    Search = 0xE8B6,
    Settings = 0xE8B8,
    Share = 0xE80D,
    Shop = 0xE8D1,
    Sound = 0xE050,
    Star = 0xE838,
    Timer = 0xE425,
    Warning = 0xE645,
    ZoomIn = 0xE8FF,
};

}  // namespace quillory
