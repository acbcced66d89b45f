#pragma once

// Small component kinds for exercising the entity framework: each writes what happens to it into a
// shared journal, so a test can read back the order of inits, updates, draws and deletions.

#include <string>
#include <utility>
#include <vector>

#include "ECS/ECS.h"

struct Journal {
    std::vector<std::string> lines;
    // Set when deletions should also say whether a group list still named the dying entity.
    Manager* groupsOf = nullptr;

    void add(std::string line) { lines.push_back(std::move(line)); }
    // Returns the lines written so far and starts afresh.
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};

// A component kind per value of Kind; it journals "init NAME", "update NAME", "draw NAME" and
// "delete NAME" (with " listed" when a group list still holds its entity at that moment).
template <int Kind> struct Probe : Component {
    std::string name;
    Journal* journal;

    Probe(std::string n, Journal& j) : name(std::move(n)), journal(&j) {}

    void init() override { journal->add("init " + name); }
    void update() override { journal->add("update " + name); }
    void draw() override { journal->add("draw " + name); }
    ~Probe() override {
        bool listed = false;
        if (journal->groupsOf != nullptr) {
            for (Group g = 0; g < maxGroups; ++g)
                for (Entity* e : journal->groupsOf->getGroup(g)) listed = listed || e == entity;
        }
        journal->add("delete " + name + (listed ? " listed" : ""));
    }
};

using ProbeA = Probe<0>;
using ProbeB = Probe<1>;
using ProbeC = Probe<2>;

// Attaches a ProbeA and a ProbeB to its own entity from its init.
struct Nest : Probe<3> {
    using Probe::Probe;
    void init() override {
        Probe::init();
        entity->addComponent<ProbeA>(name + ".a", *journal);
        entity->addComponent<ProbeB>(name + ".b", *journal);
    }
};

// In every update creates a new entity (as a shot is spawned) and attaches a sibling to its own entity.
struct Spawner : Probe<4> {
    Manager* manager;
    int spawned = 0;

    Spawner(std::string n, Journal& j, Manager& m) : Probe(std::move(n), j), manager(&m) {}
    void update() override {
        Probe::update();
        ++spawned;
        manager->addEntity().addComponent<ProbeA>(name + "+" + std::to_string(spawned), *journal);
        entity->addComponent<ProbeB>(name + ".sib" + std::to_string(spawned), *journal);
    }
};

// A manager whose deletions journal whether a group list still names the dying entity; it stops
// asking before its own group lists are torn down.
struct WatchedManager : Manager {
    Journal& journal;
    explicit WatchedManager(Journal& j) : journal(j) { journal.groupsOf = this; }
    ~WatchedManager() { journal.groupsOf = nullptr; }
};

// A kind that no entity is ever given.
struct Absent : Component {};
