#pragma once

// Gives an entity a lifetime in frames; at the count equal to it the entity is destroyed.

#include "ECS/ECS.h"

class TimerComponent : public Component {
private:
    int time;
    int cnt = 0;

public:
    explicit TimerComponent(int t) : time(t) {}

    // An equality test only: a lifetime of 0 or less is never reached.
    void update() override {
        ++cnt;
        if (cnt == time) {
            entity->destroy();
            cnt = 0;
        }
    }

    int counted() const { return cnt; }
};
