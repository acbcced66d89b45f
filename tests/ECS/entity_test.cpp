/*
 * Tests the entity-component core: component kind numbers, the order in which an entity's
 * components are initialised, updated, drawn and deleted, and how the manager keeps entities and
 * group lists across refreshes. A Journal records each probe component's calls as text lines, and
 * take() hands back and clears them, so each check sees only the calls since the previous take.
 * Entities are always reached through the references or pointers the manager hands out.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ECS/ECS.h"
#include "common/test_components.h"

using Lines = std::vector<std::string>;

// Type numbers are handed out from 0 in the order of first use, for the whole process: other tests may
// have taken some already, so the kinds here are this test's own and the numbers count from the
// first one it gets.
TEST(ComponentTypeID, DenseFromZeroInOrderOfFirstUseAndStable) {
    using OwnA = Probe<100>;
    using OwnB = Probe<101>;
    using OwnC = Probe<102>;
    Journal j;
    Manager m;
    Entity& first = m.addEntity();
    Entity& second = m.addEntity();

    // Asking for OwnB first fixes the base that every later number is counted from, whatever
    // earlier tests have taken.
    const ComponentID looked = getComponentTypeID<OwnB>(); // a look-up counts as a first use
    first.addComponent<OwnA>("a1", j);                     // so does adding
    second.addComponent<OwnC>("c", j);
    second.addComponent<OwnA>("a2", j);

    EXPECT_EQ(getComponentTypeID<OwnA>(), looked + 1);
    EXPECT_EQ(getComponentTypeID<OwnC>(), looked + 2);
    EXPECT_EQ(getComponentTypeID<OwnB>(), looked) << "asked again";
    EXPECT_EQ(getNewComponentTypeID(), looked + 3) << "the counter stands after the last kind handed out";
    // The shared number finds each entity's own component.
    EXPECT_EQ(first.getComponent<OwnA>().name, "a1");
    EXPECT_EQ(second.getComponent<OwnA>().name, "a2");
}

TEST(Entity, LastAddedComponentOfAKindWinsAndBothLive) {
    Journal j;
    {
        Manager m;
        Entity& e = m.addEntity();
        e.addComponent<ProbeA>("older", j);
        e.addComponent<ProbeB>("other", j);
        // A second ProbeA takes over the kind's look-up slot, but the older one stays in the
        // entity's list, so both still run in the order they were added.
        ProbeA& newer = e.addComponent<ProbeA>("newer", j);
        EXPECT_EQ(&e.getComponent<ProbeA>(), &newer);
        EXPECT_EQ(newer.entity, &e);
        EXPECT_TRUE(e.hasComponent<ProbeA>());
        EXPECT_FALSE(e.hasComponent<ProbeC>());
        // Drops the init lines so that the next checks see only update calls.
        j.take();

        e.update();
        EXPECT_EQ(j.take(), (Lines{"update older", "update other", "update newer"}));
        e.draw();
        EXPECT_EQ(j.take(), (Lines{"draw older", "draw other", "draw newer"}));

        e.destroy();
        // Refresh deletes the components of a destroyed entity in the order they were added.
        m.refresh();
        EXPECT_EQ(j.take(), (Lines{"delete older", "delete other", "delete newer"}));
        EXPECT_EQ(m.entityCount(), 0u);
    }
    // By the time the manager goes out of scope the refresh has already freed everything, so its
    // destruction adds no lines.
    EXPECT_TRUE(j.lines.empty()) << "nothing is deleted twice";
}

TEST(Entity, InitAttachingComponentsPlacesThemRightAfterItself) {
    Journal j;
    Manager m;
    Entity& e = m.addEntity();
    // Nest's init attaches n.a and n.b, which land in the list before the component added after
    // Nest returns.
    Nest& nest = e.addComponent<Nest>("n", j);
    e.addComponent<ProbeC>("after", j);

    EXPECT_EQ(j.take(), (Lines{"init n", "init n.a", "init n.b", "init after"}));
    EXPECT_EQ(&e.getComponent<Nest>(), &nest);
    EXPECT_EQ(e.getComponent<ProbeA>().name, "n.a");
    e.update();
    EXPECT_EQ(j.take(), (Lines{"update n", "update n.a", "update n.b", "update after"}));
}

TEST(Entity, GetComponentOfAMissingKindStopsNamingTheKind) {
    Manager m;
    Entity& e = m.addEntity();
    // EXPECT_DEATH runs the call in a child process and matches the regex against what it writes
    // to stderr before it stops.
    EXPECT_DEATH(e.getComponent<Absent>(), "no component of kind .*Absent");
}

// Entities 0..4; 1 and 3 are destroyed. 1 sits in groups 1 and 2, 3 in none.
TEST(Manager, RefreshPurgesGroupsBeforeDeletingAndKeepsOrder) {
    Journal j;
    WatchedManager m(j);
    std::vector<Entity*> e;
    for (int i = 0; i < 5; ++i) {
        e.push_back(&m.addEntity());
        e.back()->addComponent<ProbeA>("e" + std::to_string(i), j);
    }
    e[0]->addGroup(1);
    e[1]->addGroup(1);
    e[1]->addGroup(2);
    e[2]->addGroup(2);
    e[4]->addGroup(1);
    j.take();

    e[1]->destroy();
    e[3]->destroy();
    // A second destroy of the same entity must not lead to a second deletion at refresh.
    e[3]->destroy(); // again: no change
    EXPECT_FALSE(e[1]->isActive());
    EXPECT_EQ(m.entityCount(), 5u) << "destroy only marks";
    EXPECT_EQ(m.getGroup(2), (std::vector<Entity*>{e[1], e[2]}));
    m.update();
    EXPECT_EQ(j.take(), (Lines{"update e0", "update e1", "update e2", "update e3", "update e4"}))
        << "destroyed entities still update until the refresh";

    // Entries are removed from the group lists before deletion, so no list holds a freed pointer;
    // the survivors e0, e2 and e4 keep their relative order.
    m.refresh();
    EXPECT_EQ(j.take(), (Lines{"delete e1", "delete e3"})) << "a deleted entity is in no group list";
    EXPECT_EQ(m.getGroup(1), (std::vector<Entity*>{e[0], e[4]}));
    EXPECT_EQ(m.getGroup(2), (std::vector<Entity*>{e[2]}));
    ASSERT_EQ(m.entityCount(), 3u);
    EXPECT_EQ(&m.entityAt(0), e[0]);
    EXPECT_EQ(&m.entityAt(1), e[2]);
    EXPECT_EQ(&m.entityAt(2), e[4]);

    m.refresh(); // nobody inactive: nothing changes
    EXPECT_TRUE(j.take().empty());
    EXPECT_EQ(m.getGroup(1), (std::vector<Entity*>{e[0], e[4]}));
    EXPECT_EQ(m.getGroup(2), (std::vector<Entity*>{e[2]}));
    EXPECT_EQ(m.entityCount(), 3u);
    EXPECT_EQ(&m.entityAt(1), e[2]);
}

TEST(Manager, GroupListedTwiceIsVisitedTwiceAndPurgedOnce) {
    Journal j;
    WatchedManager m(j);
    Entity& e = m.addEntity();
    e.addComponent<ProbeA>("twice", j);
    e.addGroup(3);
    // addGroup does not check for duplicates, so the group list ends up holding the entity twice.
    e.addGroup(3);
    EXPECT_TRUE(e.hasGroup(3));
    EXPECT_EQ(m.getGroup(3), (std::vector<Entity*>{&e, &e}));
    j.take();

    for (Entity* g : m.getGroup(3)) g->draw();
    EXPECT_EQ(j.take(), (Lines{"draw twice", "draw twice"}));

    e.destroy();
    // Both entries go from the group list, but the entity is deleted only once.
    m.refresh();
    EXPECT_TRUE(m.getGroup(3).empty());
    EXPECT_EQ(j.take(), (Lines{"delete twice"}));
}

TEST(Manager, EntitiesAndComponentsAddedDuringAPassWaitForTheNextPass) {
    Journal j;
    Manager m;
    // On each update Spawner adds a new entity and another component to its own entity; both are
    // initialised at once but first updated in the next pass, after all older work.
    m.addEntity().addComponent<Spawner>("sp", j, m);
    m.addEntity().addComponent<ProbeA>("old", j);
    j.take();

    m.update();
    EXPECT_EQ(j.take(), (Lines{"update sp", "init sp+1", "init sp.sib1", "update old"}));
    ASSERT_EQ(m.entityCount(), 3u);

    m.update();
    EXPECT_EQ(j.take(), (Lines{"update sp", "init sp+2", "init sp.sib2", "update sp.sib1", "update old",
                               "update sp+1"}))
        << "last pass's newcomers update after every older entity and component";
}

TEST(Manager, GroupReferencesAndEntitiesStayValid) {
    Manager m;
    std::vector<Entity*>& group = m.getGroup(5);
    EXPECT_TRUE(group.empty());

    Entity& e = m.addEntity();
    // The thousand additions grow the entity count well past the start, so a moved entity or a
    // moved group list would show up in the checks below.
    for (int i = 0; i < 1000; ++i) m.addEntity().addGroup(7);
    e.addGroup(5);

    EXPECT_EQ(group, (std::vector<Entity*>{&e})) << "a reference taken before any entity shows later entries";
    EXPECT_EQ(&m.getGroup(5), &group);
    EXPECT_EQ(&m.entityAt(0), &e) << "entities never move";
    EXPECT_EQ(m.getGroup(7).size(), 1000u);
    // A group number that was never used yields an empty list.
    EXPECT_TRUE(m.getGroup(31).empty());
}
