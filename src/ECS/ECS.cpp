/*
 * Joins an entity to a group by setting its group bit and adding it to the manager's list for that
 * group.
 */
#include "ECS/ECS.h"

void Entity::addGroup(Group mGroup) {
    // refresh() keeps a group entry only while this bit stays set.
    groupBitset[mGroup] = true;
    manager.AddToGroup(this, mGroup);
}
