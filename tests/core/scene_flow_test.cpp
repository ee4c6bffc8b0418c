/*
 * Checks what outlives a change of scene and what does not: the puzzle and menu scenes replace
 * each other, the services stay single when their scene is loaded again, and singletons end with
 * the game. The pool test follows its copies through taking, returning and growing. A frame is run
 * after each load before the result is looked at.
 */
#include <set>

#include "core/navigation_helper.h"
#include "core/object_pool.h"
#include "core/stage.h"

namespace quillory {
namespace {

using SceneFlow = Stage;

TEST_F(SceneFlow, APuzzleIsAddedOverInkAndLeftTheSameWay) {
    Director().RunPuzzleScene();
    player->Frame();

    EXPECT_TRUE(player.Has("/Puzzle"));
    EXPECT_FALSE(player.Has("/Canvas"));
    EXPECT_TRUE(NavigationHelper::Instance()->IsGamePlay());
    EXPECT_FALSE(QLConstants::IS_WON);
    // The stage's puzzle scene draws nothing itself, so this pixel shows the background behind it.
    EXPECT_EQ(player->Capture().At(5, 5), theme::INK.ToPixel());

    LoadScene(QLConstants::EMPTY_SCENE_1);
    player->Frame();

    EXPECT_TRUE(player.Has("/Menus"));
    EXPECT_FALSE(player.Has("/Puzzle"));
    EXPECT_FALSE(NavigationHelper::Instance()->IsGamePlay());
}

TEST_F(SceneFlow, LoadingTheFirstSceneAgainKeepsTheFirstServices) {
    const Ref<GameDirector> first = GameDirector::Instance();
    const std::size_t objects = ActiveObjects().size();
    const int launches = player.Count("analytics", "Game Launched");

    LoadScene(FIRST_SCENE);
    player->Frame();

    // A second set of services would show as another director, as more objects or as a second
    // launch event.
    EXPECT_EQ(&Director(), first.Get());
    EXPECT_EQ(ActiveObjects().size(), objects);
    EXPECT_EQ(player.Count("analytics", "Game Launched"), launches);
}

TEST_F(SceneFlow, ASingletonIsMadeOnDemandButNotWhileQuitting) {
    NavigationHelper::Instance()->HomeShowed = true;
    EXPECT_TRUE(player.Has("/NavigationHelper (Singleton)"));

    player->Quit();
    // While quitting, the accessor gives null instead of making a new object; after the relaunch
    // it makes a fresh one, without the flag set above.
    EXPECT_FALSE(NavigationHelper::Instance());

    player.KillAndRelaunch();
    EXPECT_FALSE(NavigationHelper::Instance()->HomeShowed);
}

TEST_F(SceneFlow, APoolGrowsByFiveAndHandsEachCopyToOneUserAtATime) {
    int built = 0;
    DefineTemplate("Cell", [&](Object&) { ++built; });
    auto& pool = CreateObject("Pool").Add<QLObjectPool>();
    pool.templateName = "Cell";
    std::set<Object*> taken;
    for (int i = 0; i < 10; ++i) taken.insert(&pool.GetObject());
    player->Frame();
    ASSERT_EQ(taken.size(), 10u);
    EXPECT_EQ(built, 10);

    Object &returned = **taken.begin(), &renamed = **taken.rbegin();
    returned.SetScale(0);
    renamed.SetName("Other");
    // One copy is returned twice and one under another name. The pool must keep the first only
    // once and leave the renamed one alone, still active.
    for (Object* object : {&returned, &returned, &renamed}) pool.PoolObject(*object);
    EXPECT_FALSE(returned.ActiveSelf());
    EXPECT_TRUE(renamed.ActiveSelf());

    EXPECT_EQ(&pool.GetObject(), &returned);
    EXPECT_EQ(returned.Scale(), Vec2(1));
    // The returned copy is out again, so the pool is empty and has to grow: 10 built before, 5
    // more now. A copy from the old ten here would mean one object with two users.
    EXPECT_FALSE(taken.contains(&pool.GetObject()));
    EXPECT_EQ(built, 15);
}

}  // namespace
}  // namespace quillory
