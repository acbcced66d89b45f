// Textures after shutdown: Game::clean destroys the renderer, and SDL releases every texture of a
// renderer with it. Sprites and labels that outlive it (the globals are destroyed at exit) must not
// destroy their textures a second time, which would read freed memory.
//
// This file defines SDL_DestroyTexture for the whole test program: the game's calls bind to it at
// link time, ahead of SDL's own, and it hands every call on to SDL's function, except while a test
// has said that the renderer is gone. Then it only counts the call, so a fault shows as a count
// rather than as an invalid read.

#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "ECS/SpriteComponent.h"
#include "ECS/UIlabel.h"
#include "Game.h"
#include "common/GameFixture.h"

namespace {

int destroyCalls = 0;
bool rendererGone = false;

} // namespace

extern "C" void SDL_DestroyTexture(SDL_Texture* texture) {
    ++destroyCalls;
    if (rendererGone) return;
    using Destroy = void (*)(SDL_Texture*);
    static const Destroy sdlDestroy = reinterpret_cast<Destroy>(dlsym(RTLD_NEXT, "SDL_DestroyTexture"));
    if (sdlDestroy != nullptr) sdlDestroy(texture);
}

// Every kind of texture owner stands when the game shuts down: the fixed sprites and counters, the
// room's tiles, the enemies, a shot, an explosion and both kinds of text box. After Game::clean none
// of them destroys a texture, whether it is deleted, changes its picture or gets a new text.
TEST_F(GameTest, AfterCleanSpritesAndLabelsLeaveTheirTexturesToTheRenderer) {
    frame();
    ASSERT_TRUE(maploaded);
    Game::createTextBox("sign", "box");
    Game::itemtb("item", "box");
    Game::explosion(100, 100, 1);
    Game::shyoot(200, 200, 1, 0, true, "res/img/orb.png");
    frame();

    // The game's calls do come here: a new picture destroys the old one.
    const int before = destroyCalls;
    frontground.getComponent<SpriteComponent>().changeTexture("res/img/fg/fg1.png");
    ASSERT_EQ(destroyCalls, before + 1) << "the game's calls of SDL_DestroyTexture are not seen";

    game.clean();
    rendererGone = true;
    destroyCalls = 0;
    frontground.getComponent<SpriteComponent>().changeTexture("res/img/fg/ch1.png");
    starUI.getComponent<UILabel>().SetLabelText("12", "sans2");
    EXPECT_EQ(destroyCalls, 0) << "a new picture or text after shutdown";
    // Deleting every entity but the five fixed ones deletes sprites and labels as exit does.
    for (std::size_t i = 5; i < manager.entityCount(); ++i) manager.entityAt(i).destroy();
    manager.refresh();
    EXPECT_EQ(manager.entityCount(), 5u);
    EXPECT_EQ(destroyCalls, 0) << "sprites and labels deleted after shutdown";
    rendererGone = false;
}
