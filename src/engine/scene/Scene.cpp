/*
 * Holds a scene's roots under one nameless node, which leads back to the scene through m_Scene.
 * The order is Build, then Wake, and DestroyRoots before the scene is dropped.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/NodeBuilder.h"

namespace torvane {

Scene::Scene(std::string name) : m_Name(std::move(name)), m_Holder(new Node("")) {
    m_Holder->m_Scene = this;
}

void Scene::Build(const Value& description) {
    NodeBuilder builder;
    for (const auto& [key, value] : description.AsMap()) {
        if (key != "children") ReadContext().Fail(value, "a scene has only children, not " + key);
    }
    for (const auto& [name, root] : description["children"].AsMap()) builder.AddTree(*m_Holder, name, root);
    builder.ReadFields();
}

void Scene::Wake() {
    Lifecycle::RefreshActivity(*m_Holder);
    m_Loaded = true;
}

void Scene::DestroyRoots() {
    // A farewell may make new roots, or move one out of harm's way.
    for (bool destroyedAny = true; std::exchange(destroyedAny, false);) {
        for (const Ref<Node>& root : Roots()) {
            if (!root || root->Holder() != m_Holder.get()) continue;
            Lifecycle::Destroy(*root);
            // Only a root that is really gone counts as progress, so one that survives Destroy
            // cannot keep the outer loop running forever.
            destroyedAny |= !root;
        }
    }
}

}  // namespace torvane
