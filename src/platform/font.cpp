/*
 * Measures and paints single lines of text with HarfBuzz and FreeType. Shape cuts a line into runs
 * by typeface, and Append shapes each run and places its glyphs one after another in ems. Width
 * stops there, while Render scales the places to pixels, has each glyph drawn and adds its
 * coverage to one bitmap. All calls on a font share one HarfBuzz buffer and FreeType's one glyph
 * slot per face, so two threads must not use the same font at once.
 */
#include "platform/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ranges>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/owned.h"

namespace platform {
namespace {

constexpr std::string_view FALLBACK_FONT = "DejaVuSans.ttf";
/// FreeType measures in 64ths of a pixel.
constexpr int SUBPIXELS = 64;

// A variable that is set but empty counts as unset, so an empty XDG_DATA_DIRS still gives the
// default folders.
std::string Environment(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

/// The player's own data folder first. The system's usual one is searched whatever the list says.
std::string FindFontFile(std::string_view fileName) {
    const std::string folders = Environment("XDG_DATA_HOME", Environment("HOME", "") + "/.local/share") +
                                ":" + Environment("XDG_DATA_DIRS", "/usr/local/share") + ":/usr/share";
    // The first match wins. A folder that is missing or can't be read sets `error`, which skips
    // its loop and moves on to the next one.
    for (const auto folder : std::views::split(folders, ':')) {
        namespace fs = std::filesystem;
        std::error_code error;
        fs::recursive_directory_iterator entry(std::string(folder.begin(), folder.end()) + "/fonts",
                                               fs::directory_options::skip_permission_denied, error);
        for (; !error && entry != fs::end(entry); entry.increment(error)) {
            if (entry->path().filename() == fileName) return entry->path();
        }
    }
    throw std::runtime_error("The font " + std::string(fileName) + " is not installed; ./run installs it");
}

/// One font file: HarfBuzz places its glyphs and FreeType draws them. Lengths are at size 1.
class Typeface {
public:
    explicit Typeface(std::string_view fileName) {
        const std::string path = FindFontFile(fileName);
        FT_Library newLibrary = nullptr;
        FT_Face newFace = nullptr;
        FT_Init_FreeType(&newLibrary);
        library.reset(newLibrary);
        if (FT_New_Face(newLibrary, path.c_str(), 0, &newFace))
            throw std::runtime_error("Damaged font " + path);
        outlines.reset(newFace);

        // HarfBuzz counts references: the font keeps the face and the face keeps the file's bytes,
        // so these two handles may go at the end of the constructor.
        const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
        const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(file.get(), 0));
        shaper.reset(hb_font_create(tables.get()));
    }

    // HarfBuzz's default scale is the font's own units, so its lengths can be converted here as
    // well. With 1000 units per em, an advance of 600 is 0.6, or 12 pixels at size 20.
    float ToEms(int fontUnits) const { return static_cast<float>(fontUnits) / outlines->units_per_EM; }
    float Ascent() const { return ToEms(outlines->ascender); }
    // The descender is negative below the baseline: 800 and -200 of 1000 units make a height of 1.
    float Height() const { return ToEms(outlines->ascender - outlines->descender); }
    hb_font_t* Shaper() const { return shaper.get(); }

    bool Has(hb_codepoint_t character) const {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(shaper.get(), character, &glyph);
    }

    /// How far a glyph's ink reaches left of where it is placed, as the tail of a "j" does.
    float Overhang(hb_codepoint_t glyph) const {
        hb_glyph_extents_t ink{};
        hb_font_get_glyph_extents(shaper.get(), glyph, &ink);
        // A negative bearing means ink left of the origin: -50 of 1000 units gives 0.05, and a
        // positive one gives 0.
        return ToEms(std::max(0, -ink.x_bearing));
    }

    /// Unhinted, and `shift` of a pixel to the right. It lasts until the next call; null on failure.
    FT_GlyphSlot Draw(hb_codepoint_t glyph, int pixelSize, float shift) {
        if (outlines->size->metrics.y_ppem != pixelSize) FT_Set_Pixel_Sizes(outlines.get(), 0, pixelSize);
        // Embedded bitmaps are refused because only an outline can be shifted by part of a pixel.
        if (FT_Load_Glyph(outlines.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return nullptr;
        // Has to come before rendering, which turns the outline into pixels. A shift of 0.25 is 16
        // of the 64 steps.
        FT_Outline_Translate(&outlines->glyph->outline, std::lround(shift * SUBPIXELS), 0);
        return FT_Render_Glyph(outlines->glyph, FT_RENDER_MODE_NORMAL) ? nullptr : outlines->glyph;
    }

private:
    // Members are destroyed in reverse order, so the face goes before the library that it belongs
    // to. Keep this one first.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
};

struct PlacedGlyph {
    Typeface* typeface;
    hb_codepoint_t id;
    /// From the start of the baseline, y upwards.
    float x, y;
};

struct ShapedLine {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
};

// Clips the glyph to the line's bitmap, as `left` and `top` may be negative. Coverage is added
// because neighbours can share pixels, and it stops at 255: 200 and 100 give 255.
void AddCoverage(Bitmap& line, const FT_Bitmap& glyph, int left, int top) {
    const int right = std::min(line.width, left + static_cast<int>(glyph.width));
    const int bottom = std::min(line.height, top + static_cast<int>(glyph.rows));
    for (int y = std::max(top, 0); y < bottom; ++y) {
        for (int x = std::max(left, 0); x < right; ++x) {
            std::uint8_t& alpha = line.At(x, y).a;
            alpha = std::min(255, alpha + glyph.buffer[(y - top) * glyph.pitch + x - left]);
        }
    }
}

class InstalledFont final : public Font {
public:
    explicit InstalledFont(std::string_view fileName) : own(fileName) {}

    float Width(std::string_view line) override { return Shape(line).width; }
    float LineHeight() const override { return own.Height(); }

    Bitmap Render(std::string_view line, int pixelSize) override {
        if (line.empty() || pixelSize <= 0) return {};
        const ShapedLine shaped = Shape(line);
        // Rounds up so that a partly covered last column or row is kept, and gives at least one
        // pixel even for a line without width.
        const auto pixels = [&](float ems) {
            return std::max(1, static_cast<int>(std::ceil(ems * pixelSize)));
        };
        Bitmap bitmap(pixels(shaped.width), pixels(LineHeight()), {255, 255, 255, 0});
        for (const PlacedGlyph& glyph : shaped.glyphs) {
            // The whole pixels choose the column and the rest goes into the drawing: 12.25 becomes
            // column 12 and a shift of 0.25, which keeps the spacing even.
            const float x = glyph.x * pixelSize, column = std::floor(x);
            // Uses the ascent of the font's own typeface for fallback glyphs too, so that all runs
            // stand on one baseline. Glyph heights count upwards and bitmap rows downwards, hence
            // the subtraction.
            const int baseline = static_cast<int>(std::lround((own.Ascent() - glyph.y) * pixelSize));
            const FT_GlyphSlot drawn = glyph.typeface->Draw(glyph.id, pixelSize, x - column);
            if (!drawn) continue;
            AddCoverage(bitmap, drawn->bitmap, static_cast<int>(column) + drawn->bitmap_left,
                        baseline - drawn->bitmap_top);
        }
        return bitmap;
    }

private:
    Typeface& TypefaceFor(hb_codepoint_t character) {
        if (own.Has(character)) return own;
        // Opened at the first character that needs it, so measuring or rendering can throw when
        // the fallback font is not installed.
        if (!fallback) fallback = std::make_unique<Typeface>(FALLBACK_FONT);
        return *fallback;
    }

    // Clearing also forgets the direction and script of the last run. The items then hold
    // characters, each with its byte offset in `text` as its cluster.
    void Load(std::string_view text) {
        hb_buffer_clear_contents(buffer.get());
        hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    }

    // Characters after Load, glyphs after hb_shape. The span points into the buffer and is void
    // once that changes.
    std::span<const hb_glyph_info_t> Loaded() const {
        unsigned count = 0;
        const hb_glyph_info_t* items = hb_buffer_get_glyph_infos(buffer.get(), &count);
        return {items, count};
    }

    /// Cuts the line into runs of characters that come from the same typeface.
    ShapedLine Shape(std::string_view line) {
        // All runs are found before the first is shaped, because Append loads the same buffer
        // again. If only the three-byte middle character of a five-byte line is lacking, the runs
        // start at 0, 1 and 4.
        std::vector<std::pair<Typeface*, std::size_t>> runStarts;
        Load(line);
        for (const hb_glyph_info_t& character : Loaded()) {
            Typeface* typeface = &TypefaceFor(character.codepoint);
            if (runStarts.empty() || runStarts.back().first != typeface) {
                runStarts.emplace_back(typeface, character.cluster);
            }
        }
        ShapedLine shaped;
        for (std::size_t i = 0; i < runStarts.size(); ++i) {
            const auto [typeface, start] = runStarts[i];
            const std::size_t end = i + 1 < runStarts.size() ? runStarts[i + 1].second : line.size();
            Append(shaped, *typeface, line.substr(start, end - start));
        }
        return shaped;
    }

    void Append(ShapedLine& shaped, Typeface& typeface, std::string_view run) {
        Load(run);
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(typeface.Shaper(), buffer.get(), nullptr, 0);
        const hb_glyph_position_t* place = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        for (const hb_glyph_info_t& glyph : Loaded()) {
            // Starts the line far enough right for the first glyph's overhang to stay inside the
            // bitmap. Later runs carry on from the width so far.
            if (shaped.glyphs.empty()) shaped.width = typeface.Overhang(glyph.codepoint);
            shaped.glyphs.push_back({&typeface, glyph.codepoint,
                                     shaped.width + typeface.ToEms(place->x_offset),
                                     typeface.ToEms(place->y_offset)});
            shaped.width += typeface.ToEms(place->x_advance);
            ++place;
        }
    }

    Typeface own;
    std::unique_ptr<Typeface> fallback;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

}  // namespace

std::shared_ptr<Font> Font::Open(const std::string& fileName) {
    return std::make_shared<InstalledFont>(fileName);
}

}  // namespace platform
