#include <gtest/gtest.h>

#include "ECS/ECS.h"
#include "ECS/TimerComponent.h"

// A timer marks its entity destroyed at exactly the update whose count equals its lifetime, then
// counts from 0 again; a lifetime of 0 or less is never reached.
TEST(TimerComponent, DestroysAtTheCountEqualToItsLifetime) {
    struct Case {
        int lifetime;
        int updates;
        bool active;
        int counted;
    };
    const Case cases[] = {
        {20, 19, true, 19}, {20, 20, false, 0},  {1, 1, false, 0},     {70, 69, true, 69},
        {70, 70, false, 0}, {0, 500, true, 500}, {-3, 500, true, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("lifetime " + std::to_string(c.lifetime) + " after " + std::to_string(c.updates) +
                     " updates");
        Manager m;
        Entity& e = m.addEntity();
        TimerComponent& timer = e.addComponent<TimerComponent>(c.lifetime);
        for (int i = 0; i < c.updates; ++i) e.update();
        EXPECT_EQ(e.isActive(), c.active);
        EXPECT_EQ(timer.counted(), c.counted);
    }
}
