#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/render/decoding.h"
#include "engine/render/draw_order.h"
#include "engine/stage.h"
#include "platform/files.h"
#include "platform/font.h"

namespace engine {
namespace {

using Drawing = Stage;

TEST_F(Drawing, RepaintingOnlyWhatChangedGivesThePixelsOfAFullRepaint) {
    const auto anywhere = [] { return Vec2{RandomRange(-900.0f, 900.0f), RandomRange(-700.0f, 700.0f)}; };
    for (int i = 0; i < 40; ++i) {
        const Color color = Color::Hex(static_cast<std::uint32_t>(RandomRange(0, 0xFFFFFF))).WithAlpha(0.7f);
        kit::Rounded(canvas, "Shape", kit::Centred({160, 120}, anywhere()), color);
    }
    for (int step = 0; step < 100; ++step) {
        Object& shape = canvas.Child(RandomRange(0, canvas.ChildCount()));
        switch (step % 4) {
            case 0: shape.SetLocalPosition(anywhere()); break;
            case 1: shape.SetSiblingIndex(RandomRange(0, canvas.ChildCount())); break;
            case 2: shape.SetActive(!shape.ActiveSelf()); break;
            default: shape.SetRotation(RandomRange(0.0f, 360.0f));
        }
        player->app.Draw();
    }
    const platform::Bitmap patched = player->Capture();

    const platform::Area whole{0, 0, patched.width, patched.height};
    player->device.display->Paint(player->app.GetRenderer().Quads(), {&whole, 1});
    EXPECT_TRUE(player->device.Offscreen().Capture().pixels == patched.pixels);
}

/// The walk passes over hidden and empty objects on what their parents keep of them, and over objects far out
/// of view on what it found at the last walk. Whatever becomes of the tree, it must find what a look at each
/// graphic finds: objects lie either well within a clipping window or far beyond the screen, so that no
/// graphic is near an edge.
TEST_F(Drawing, TheWalkFindsEveryGraphicInViewWhateverBecomesOfTheTree) {
    Object& window = kit::Group(canvas, "Window", kit::Centred({1200, 900}));
    window.Add<Clipper>();
    std::vector<Object*> objects{&canvas, &window};
    const auto near = [] { return Vec2{RandomRange(-30.0f, 30.0f), RandomRange(-30.0f, 30.0f)}; };
    const auto far = [] {
        return Vec2{RandomRange(0, 2) == 0 ? -3000.0f : 3000.0f, RandomRange(-900.0f, 900.0f)};
    };
    const auto inView = [&](const Graphic& graphic) {
        const Object& owner = graphic.Owner();
        if (!graphic.Enabled() || !owner.ActiveInHierarchy()) return false;
        Rect clip = Rect::Around({0, 0}, WorldSize());
        for (const Object* above = owner.Parent(); above; above = above->Parent()) {
            if (above->parts.clipper)
                clip = clip.Intersection(above->LocalToWorld().Bounds(above->LocalRect()));
        }
        return owner.LocalToWorld().Bounds(owner.LocalRect()).Overlaps(clip);
    };

    for (int step = 0; step < 1500; ++step) {
        Object& some = *objects[RandomRange(0, static_cast<int>(objects.size()))];
        Object& other = *objects[RandomRange(0, static_cast<int>(objects.size()))];
        const bool fixed = &some == &canvas || &some == &window;
        const kit::Spot spot = kit::Centred({40, 40}, near());
        switch (RandomRange(0, 9)) {
            case 0: objects.push_back(&kit::Group(some, "Holder", spot)); break;
            case 1: objects.push_back(&kit::Fill(some, "Shape", spot, BLACK).Owner()); break;
            case 2:
                if (!fixed) some.SetActive(!some.ActiveSelf());
                break;
            case 3:
                if (!fixed && !other.IsWithin(some)) some.SetParent(other);
                break;
            case 4:
                if (!fixed) some.SetSiblingIndex(RandomRange(0, some.Parent()->ChildCount()));
                break;
            case 5:
                if (!some.parts.graphic) some.Add<Image>(BLACK);
                break;
            case 6:
                if (!fixed) some.SetLocalPosition(std::abs(some.WorldPosition().x) > 1000 ? near() : far());
                break;
            case 7:
                if (fixed) break;
                std::erase_if(objects, [&](const Object* each) { return each->IsWithin(some); });
                some.Destroy();
                // A handler may go on to hide or show what it has just destroyed.
                if (RandomRange(0, 2) == 0) some.SetActive(!some.ActiveSelf());
                break;
            default:
                // Nothing changes: the walk goes on what it found the last time.
                break;
        }
        std::vector<const Graphic*> expected, placed;
        for (const Graphic* graphic : canvas.GetAllInChildren<Graphic>()) {
            if (inView(*graphic)) expected.push_back(graphic);
        }
        std::vector<Placement> placements;
        PlaceGraphics(placements);
        for (const Placement& each : placements) {
            if (each.graphic && each.graphic->Owner().IsWithin(canvas)) placed.push_back(each.graphic);
        }
        std::ranges::sort(expected);
        std::ranges::sort(placed);
        ASSERT_EQ(placed, expected) << "after step " << step;
    }
}

/// An object that is hidden or shown once it is destroyed has already left its parent, which must count it no
/// longer: the parent's other children are drawn on that count.
TEST_F(Drawing, HidingOrShowingADestroyedObjectLeavesWhatItsParentHoldsAsItWas) {
    struct Case {
        bool goneShown, siblingShown;
    };
    for (const auto [goneShown, siblingShown] : {Case{true, true}, Case{false, false}}) {
        Object& holder = kit::Group(canvas, "Holder", kit::Centred({400, 400}));
        Image& sibling = kit::Fill(holder, "Sibling", kit::Centred({40, 40}), BLACK);
        sibling.Owner().SetActive(siblingShown);
        Object& gone = kit::Group(holder, "Gone", kit::Centred({40, 40}));
        gone.SetActive(goneShown);
        gone.Destroy();
        gone.SetActive(!goneShown);

        std::vector<Placement> placements;
        PlaceGraphics(placements);
        const bool drawn =
            std::ranges::any_of(placements, [&](const Placement& each) { return each.graphic == &sibling; });
        EXPECT_EQ(drawn, siblingShown) << "gone shown " << goneShown;
        EXPECT_EQ(holder.HasActiveChildren(), siblingShown) << "gone shown " << goneShown;
        holder.Destroy();
    }
}

TEST_F(Drawing, ALazyPictureLoadsWhenItComesIntoViewAndAStillSceneIsNotRepainted) {
    int loads = 0;
    const TexturePtr texture = Texture::Lazy([&] {
        ++loads;
        return platform::Bitmap(4, 4, {255, 0, 0, 255});
    });
    Object& window = kit::Group(canvas, "Window", kit::Centred({200, 200}));
    window.Add<Clipper>();
    Object& picture = kit::Picture(window, "Picture", kit::Centred({400, 400}, {700, 0}), texture).Owner();
    player->app.Draw();
    EXPECT_EQ(loads, 0);

    picture.SetLocalX(0);
    const platform::Bitmap shot = player->Capture();
    EXPECT_EQ(shot.At(1024 + 95, 768).r, 255);
    EXPECT_EQ(shot.At(1024 + 105, 768).r, 0);
    player->Frame();
    EXPECT_FALSE(player->app.Draw());
    EXPECT_EQ(loads, 1);
}

TexturePtr RedFile(const std::string& path, int side = 4) {
    platform::ReplaceFile(path, platform::EncodePng({side, side, {255, 0, 0, 255}}),
                          platform::Durability::Cached);
    return Texture::FromFile(path);
}

TEST_F(Drawing, AFileNearTheViewIsDecodedAheadAndADistantOneIsNot) {
    const TexturePtr near = RedFile(player.File("near.png")), distant = RedFile(player.File("distant.png"));
    const TexturePtr shrunk = RedFile(player.File("shrunk.png"));
    Object& window = kit::Group(canvas, "Window", kit::Centred({200, 200}));
    window.Add<Clipper>();
    kit::Picture(window, "Distant", kit::Centred({200, 200}, {900, 0}), distant);
    Object& picture = kit::Picture(window, "Near", kit::Centred({200, 200}, {400, 0}), near).Owner();
    // Like a cell of a strip that grows as it comes to the front.
    kit::Picture(window, "Shrunk to nothing", kit::Centred({200, 200}, {-400, 0}), shrunk)
        .Owner()
        .SetScale(0);
    // The frame after the one that asked for it sees it decoded.
    for (int frames = 0; near->Serial() == 0 || shrunk->Serial() == 0; ++frames) {
        ASSERT_LT(frames, 2);
        LooksChanged();
        player->app.Draw();
        player->Frame();
    }
    EXPECT_EQ(distant->Serial(), 0);

    std::remove(player.File("near.png").c_str());
    picture.SetLocalX(0);
    EXPECT_EQ(player->Capture().At(1024, 768).r, 255);
}

/// A file that a reader waits in until its bytes are given, which then comes to its end.
class HeldFile {
public:
    explicit HeldFile(std::string path) : path(std::move(path)) {
        EXPECT_EQ(mkfifo(this->path.c_str(), 0600), 0);
    }
    /// Lets go of a reader that still waits, so that its thread can end.
    ~HeldFile() { close(open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)); }

    /// Waits for the reader.
    void Give(const std::string& bytes) const { std::ofstream(path, std::ios::binary) << bytes; }

    const std::string path;
};

/// As in a real window, where what the workers have done is seen as soon as it is there.
class Unpaced : public ::testing::Test {
protected:
    static void LoadCanvas() {
        DefineScene("Canvas", [](Object& root) { kit::Screen(root, "Canvas"); });
        LoadScene("Canvas");
    }

    support::Player unpaced{{.launch = LoadCanvas, .resultsAtOnce = true}};
    Object& window = *FindObject("Canvas");
};

TEST_F(Unpaced, APictureInAListShowsOnceItsFileIsDecodedAndNoFrameWaitsForIt) {
    constexpr platform::Pixel RED{255, 0, 0, 255};
    const HeldFile file(unpaced.File("slow.png"));
    const TexturePtr texture = Texture::InList(file.path);
    kit::Picture(window, "Tile", kit::Centred({400, 400}), texture);
    // The worker waits in the file, and the frame goes on without the picture.
    texture->Prepare();
    ASSERT_FALSE(texture->IsReadyToPaint());
    EXPECT_NE(unpaced->Capture().At(1024, 768), RED);

    file.Give(platform::EncodePng({4, 4, RED}));
    EXPECT_EQ(texture->Size(), Vec2(4));
    EXPECT_EQ(unpaced->Capture().At(1024, 768), RED);
}

TEST_F(Drawing, APictureTakenInWhileItIsPaintedChangesNoLooks) {
    const TexturePtr red = RedFile(player.File("red.png"));
    kit::Picture(canvas, "Picture", kit::Centred({200, 200}), red);
    player->Frame();
    // Decoded by the frame that paints it, which then has nothing left to compose.
    const std::uint64_t before = looksRevision;
    EXPECT_EQ(player->Capture().At(1024, 768).r, 255);
    EXPECT_EQ(looksRevision, before);
    EXPECT_NE(red->Serial(), 0);
}

TEST_F(Unpaced, SavesToOneFileLandInTheOrderThatTheyBegan) {
    // Every worker waits in a file, so that nothing runs but what this thread finishes.
    std::vector<std::unique_ptr<HeldFile>> held;
    std::vector<TexturePtr> waiting;
    for (int i = 0; i < 4; ++i) {
        held.push_back(std::make_unique<HeldFile>(unpaced.File(fmt::format("held{}.png", i))));
        waiting.push_back(Texture::InList(held.back()->path));
        waiting.back()->Prepare();
    }
    const std::string path = unpaced.File("cache.jpg");
    const auto bytes = [](std::string text) { return std::make_shared<const std::string>(std::move(text)); };
    std::shared_ptr<Decoding> older = Decoding::StartSaving(bytes("older"), path);
    std::shared_ptr<Decoding> dropped = Decoding::StartSaving(bytes("dropped"), path);
    dropped.reset();
    const std::shared_ptr<Decoding> newer = Decoding::StartSaving(bytes("newer"), path);
    EXPECT_EQ(newer->Finish().failure, "");
    EXPECT_EQ(platform::ReadFile(path), "newer");

    for (const auto& each : held) each->Give(platform::EncodePng({4, 4, {255, 0, 0, 255}}));
    for (const TexturePtr& each : waiting) EXPECT_EQ(each->Size(), Vec2(4));
    // The older one reports its own save, which was not undone.
    EXPECT_EQ(older->Finish().failure, "");
    EXPECT_EQ(platform::ReadFile(path), "newer");
}

TEST_F(Drawing, PicturesBeingDecodedCanBeUsedDroppedOrOutliveTheGame) {
    RedFile(player.File("red.png"), 500);
    std::vector<TexturePtr> textures;
    for (int i = 0; i < 30; ++i) {
        textures.push_back(Texture::FromFile(player.File("red.png")));
        textures.back()->Prepare();
        if (i % 3 == 0) textures.pop_back();
    }
    EXPECT_EQ(textures.front()->Size(), Vec2(500));
    EXPECT_EQ(textures.back()->Size(), Vec2(500));
    player.Kill();
}

TEST_F(Drawing, ADamagedFileIsReportedOnceAndOnlyWhenItIsNeeded) {
    platform::ReplaceFile(player.File("bad.png"), "no picture", platform::Durability::Cached);
    const TexturePtr texture = Texture::FromFile(player.File("bad.png"));
    player.log.clear();
    texture->Prepare();
    EXPECT_TRUE(player.log.empty());
    texture->Use();
    EXPECT_THAT(player.log, ElementsAre(::testing::HasSubstr("Cannot decode")));
}

TEST(TextLayout, WrapsThenShrinksThenEndsInAnEllipsis) {
    const TextStyle style{platform::Font::Open(quillory::theme::MEDIUM_FONT), 40, 30};
    const float width = style.font->Width("sunny café") * 40;
    struct Case {
        std::string text;
        float height;
        std::vector<std::string> lines;
        bool shrunk;
    };
    for (const Case& each : std::vector<Case>{{"sunny café sunny", 110, {"sunny café", "sunny"}, false},
                                              {"a\n\nb", 160, {"a", "", "b"}, false},
                                              {"sunny cafés", 50, {"sunny cafés"}, true}}) {
        const TextLayout layout = LayOutText(each.text, style, {width, each.height});
        EXPECT_EQ(layout.lines, each.lines);
        EXPECT_EQ(layout.size < 40, each.shrunk) << each.text;
    }
    const TextLayout cut = LayOutText("éééééééééééééééééééééééééééééééééééééééééééé", style, {width, 80});
    EXPECT_THAT(cut.lines, ElementsAre(::testing::EndsWith("é"), ::testing::EndsWith("é…")));
    for (const std::string& line : cut.lines) EXPECT_LE(style.font->Width(line) * cut.size, width + 1);
}

}  // namespace
}  // namespace engine
