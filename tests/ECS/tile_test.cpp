#include <gtest/gtest.h>

#include <string>

#include "ECS/ECS.h"
#include "ECS/SpriteComponent.h"
#include "ECS/TileComponent.h"
#include "ECS/TransformComponent.h"

namespace {

// The flags a tile component set, by name in declaration order, e.g. "colison bomb".
std::string flagsOf(const TileComponent& t) {
    std::string s;
    auto add = [&s](bool on, const std::string& name) {
        if (on) s += (s.empty() ? "" : " ") + name;
    };
    add(t.colison, "colison");
    add(t.animated, "animated");
    add(t.sign != 0, "sign=" + std::to_string(t.sign));
    add(t.damagePlayer, "damagePlayer");
    add(t.shooter != 0, "shooter=" + std::to_string(t.shooter));
    add(t.key != 0, "key=" + std::to_string(t.key));
    add(t.shop != 0, "shop=" + std::to_string(t.shop));
    add(t.coin, "coin");
    add(t.pill, "pill");
    add(t.hp, "hp");
    add(t.bomb, "bomb");
    add(t.item, "item");
    add(t.redkey, "redkey");
    add(t.apple, "apple");
    add(t.apple2, "apple2");
    return s;
}

struct TileRow {
    char id;
    const char* path;
    const char* flags;
};

const TileRow tileTable[] = {
    {'.', "", ""},
    {'A', "res/img/sign.png", "sign=1"},
    {'B', "res/img/sign.png", "sign=2"},
    {'C', "res/img/sign.png", "sign=3"},
    {'D', "res/img/sign.png", "sign=4"},
    {'a', "res/img/star.png", "animated coin"},
    {'b', "res/img/tex1.png", "colison"},
    {'c', " ", "colison"},
    {'d', "res/img/obst.png", "damagePlayer"},
    {'e', "res/img/flower.png", "shooter=1"},
    {'f', "res/img/flower.png", "shooter=2"},
    {'h', "res/img/flower.png", "shooter=3"},
    {'i', "res/img/flower.png", "shooter=4"},
    {'j', "res/img/flower.png", "shooter=5"},
    {'k', "res/img/pill.png", "pill"},
    {'l', "res/img/bear.png", "hp"},
    {'m', "res/img/key1.png", "redkey"},
    {'n', "res/img/key2.png", "key=2"},
    {'o', "res/img/key3.png", "key=3"},
    {'p', "res/img/keyblock1.png", "key=4"},
    {'q', "res/img/keyblock2.png", "key=5"},
    {'r', "res/img/keyblock3.png", "key=6"},
    {'s', "res/img/bear.png", "shop=1"},
    {'t', "res/img/pill.png", "shop=2"},
    {'u', "res/img/key1.png", "shop=3"},
    {'v', "res/img/bomb2.png", "colison bomb"},
    {'w', "res/img/iten.png", "colison item"},
    {'x', "res/img/dark.png", "colison apple"},
    {'y', "res/img/tex1.png", ""},
    {'z', "res/img/dark.png", "colison apple2"},
};

} // namespace

// Every one of the 256 character codes, widened as a signed char the way the map loader passes it:
// the table's rows get their picture and flags, every other code (digits, space, "E" to "Z", "g",
// line ends, bytes above 127) stays a floor tile without a picture.
TEST(TileComponent, CharacterTableForEveryCode) {
    for (int code = -128; code < 128; ++code) {
        const char id = static_cast<char>(code);
        const TileRow* row = nullptr;
        for (const TileRow& r : tileTable) {
            if (r.id == id) row = &r;
        }
        const std::string path = row ? row->path : "";
        const std::string flags = row ? row->flags : "";
        SCOPED_TRACE("tile code " + std::to_string(code) +
                     (code > 32 ? std::string(" '") + id + "'" : std::string()));
        const TileComponent t(70, 35, static_cast<int>(id));
        EXPECT_EQ(std::string(t.path), path);
        EXPECT_EQ(flagsOf(t), flags);
        EXPECT_EQ(t.tileID, code);
        // Pixel positions, not cell numbers: column 2, row 1.
        EXPECT_EQ(t.tileRect.x, 70);
        EXPECT_EQ(t.tileRect.y, 35);
    }
}

// init gives the tile, after its own component, a still 35 x 35 transform at its position and then
// the sprite with the animation table; the transform moves the tile before the sprite places it.
TEST(TileComponent, InitAddsTransformThenSprite) {
    for (char id : {'.', 'a', 'b'}) {
        SCOPED_TRACE(std::string("tile '") + id + "'");
        Manager m;
        Entity& e = m.addEntity();
        TileComponent& t = e.addComponent<TileComponent>(105, 70, id);
        ASSERT_TRUE(e.hasComponent<TransformComponent>());
        ASSERT_TRUE(e.hasComponent<SpriteComponent>());
        EXPECT_EQ(t.transform, &e.getComponent<TransformComponent>());
        EXPECT_EQ(t.sprite, &e.getComponent<SpriteComponent>());
        const TransformComponent& tr = *t.transform;
        EXPECT_EQ(tr.position.x, 105.0f);
        EXPECT_EQ(tr.position.y, 70.0f);
        EXPECT_EQ(tr.velocity.x, 0.0f);
        EXPECT_EQ(tr.velocity.y, 0.0f);
        EXPECT_EQ(tr.width, 35);
        EXPECT_EQ(tr.height, 35);
        EXPECT_EQ(tr.scale, 1);
        EXPECT_EQ(t.sprite->animations.count("Idle"), 1u) << "the sprite has the animation table";
        EXPECT_EQ(t.sprite->animations.count("Star"), 1u);

        t.transform->velocity = Vector2D(1, 0);
        e.update();
        EXPECT_EQ(t.sprite->destination().x, 111) << "the sprite is updated after the transform";
        EXPECT_EQ(t.sprite->destination().y, 70);
        EXPECT_EQ(t.sprite->destination().w, 35);
        EXPECT_EQ(t.sprite->destination().h, 35);
    }
}
