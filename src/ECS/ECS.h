#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

class Component;
class Entity;
class Manager;

using ComponentID = std::size_t;
using Group = std::size_t;

// Type numbers are handed out densely from 0, one per component kind, in the order kinds are first used.
inline ComponentID getNewComponentTypeID() {
    static ComponentID lastID = 0u;
    return lastID++;
}

template <typename T> inline ComponentID getComponentTypeID() noexcept {
    static ComponentID typeID = getNewComponentTypeID();
    return typeID;
}

constexpr std::size_t maxComponents = 32;
constexpr std::size_t maxGroups = 32;

using ComponentBitSet = std::bitset<maxComponents>;
using GroupBitset = std::bitset<maxGroups>;
using ComponentArray = std::array<Component*, maxComponents>;

// Base of every component kind. `entity` is set after the kind's constructor and before its init(),
// so a kind reaches its entity (and the components added before it) in init(), never in its constructor.
class Component {
public:
    Entity* entity = nullptr;

    virtual void init() {}
    virtual void update() {}
    virtual void draw() {}
    virtual ~Component() {}
};

// An entity owns its components, in the order they were added; getComponent returns the one of a kind
// added last. destroy() only marks it: the manager deletes it at its next refresh().
class Entity {
private:
    Manager& manager;
    bool active = true;
    std::vector<std::unique_ptr<Component>> components;
    ComponentArray componentArray{};
    ComponentBitSet componentBitset;
    GroupBitset groupBitset;

public:
    explicit Entity(Manager& mManager) : manager(mManager) {}

    // Updates every component present when the pass began; components attached during the pass
    // wait for the next one.
    void update() {
        const std::size_t n = components.size();
        for (std::size_t i = 0; i < n; ++i) components[i]->update();
    }
    void draw() {
        const std::size_t n = components.size();
        for (std::size_t i = 0; i < n; ++i) components[i]->draw();
    }

    bool isActive() const { return active; }
    void destroy() { active = false; }

    bool hasGroup(Group mGroup) { return groupBitset[mGroup]; }
    void addGroup(Group mGroup);

    template <typename T> bool hasComponent() const { return componentBitset[getComponentTypeID<T>()]; }

    template <typename T, typename... TArgs> T& addComponent(TArgs&&... mArgs) {
        T* c = new T(std::forward<TArgs>(mArgs)...);
        c->entity = this;
        components.emplace_back(c);
        componentArray[getComponentTypeID<T>()] = c;
        componentBitset[getComponentTypeID<T>()] = true;
        c->init();
        return *c;
    }

    // Asking for a kind the entity lacks is a programming error: stop with a message naming the kind
    // rather than hand out a null reference.
    template <typename T> T& getComponent() const {
        Component* c = componentArray[getComponentTypeID<T>()];
        if (c == nullptr) {
            int status = 0;
            char* name = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
            std::fprintf(stderr, "Entity::getComponent: the entity has no component of kind %s\n",
                         status == 0 && name != nullptr ? name : typeid(T).name());
            std::free(name);
            std::abort();
        }
        return *static_cast<T*>(c);
    }
};

// The manager owns every entity; destroy() only marks one, refresh() deletes it.
// Group lists never own their entries and always exist, so references to them stay valid.
class Manager {
private:
    std::vector<std::unique_ptr<Entity>> entities;
    std::array<std::vector<Entity*>, maxGroups> groupedEntities;

public:
    // Visits the entities present when the pass began; entities created during it are first updated
    // by the next pass.
    void update() {
        const std::size_t n = entities.size();
        for (std::size_t i = 0; i < n; ++i) entities[i]->update();
    }

    // Purges every group list before deleting anything, so no list is ever left holding a deleted entity.
    void refresh() {
        for (Group i = 0; i < maxGroups; ++i) {
            auto& v = groupedEntities[i];
            v.erase(std::remove_if(
                        v.begin(), v.end(),
                        [i](Entity* mEntity) { return !mEntity->isActive() || !mEntity->hasGroup(i); }),
                    v.end());
        }
        entities.erase(
            std::remove_if(entities.begin(), entities.end(),
                           [](const std::unique_ptr<Entity>& mEntity) { return !mEntity->isActive(); }),
            entities.end());
    }

    void AddToGroup(Entity* mEntity, Group mGroup) { groupedEntities[mGroup].emplace_back(mEntity); }

    std::vector<Entity*>& getGroup(Group mGroup) { return groupedEntities[mGroup]; }

    Entity& addEntity() {
        Entity* e = new Entity(*this);
        entities.emplace_back(e);
        return *e;
    }

    // Entities in creation order; for inspection by tests and tools.
    std::size_t entityCount() const { return entities.size(); }
    Entity& entityAt(std::size_t i) const { return *entities[i]; }
};
