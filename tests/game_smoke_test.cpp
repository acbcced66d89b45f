/*
 * Checks that the first frame of a started game builds the start room's 400 cells.
 */
#include "common/GameFixture.h"

#include "ECS/TransformComponent.h"

TEST_F(GameTest, FirstFrameBuildsTheStartRoomBehindTheTitle) {
    frame();
    EXPECT_TRUE(maploaded);
    EXPECT_EQ(Game::getcurrentpathc(), "data/0-0");
    EXPECT_EQ(tiles.size() + colliders.size(), 400u);
}
