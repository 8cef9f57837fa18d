/*
 * Registers a factory that creates a node under the given parent, adds an EnvironmentSaver to it
 * and returns it.
 */
#include "meta/SnapshotPlaceholders.h"

#include "engine/core/Node.h"
#include "engine/core/Templates.h"
#include "meta/EnvironmentSaver.h"

void SnapshotPlaceholders::Register() {
    engine::Templates::Register("EnvironmentSave", [](engine::Node* parent) {
        engine::Node* node = engine::Node::Create("EnvironmentSave", parent);
        node->AddComponent<EnvironmentSaver>();
        return node;
    });
}
