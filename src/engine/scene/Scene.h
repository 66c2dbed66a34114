#pragma once

#include "engine/scene/Node.h"

namespace torvane {

/// A set of root nodes that were loaded together and are unloaded together.
class Scene final : public Object {
public:
    /// A scene begins asleep: nothing in it runs until it is woken.
    explicit Scene(std::string name);

    const std::string& Name() const { return m_Name; }
    /// False until its creation hooks have all run.
    bool IsLoaded() const { return m_Loaded; }
    std::vector<Ref<Node>> Roots() const { return m_Holder->Children(); }

    // For the engine.

    /// The nameless node above the roots.
    Node& Holder() const { return *m_Holder; }
    /// Makes every node of the description, then binds their references.
    void Build(const Value& description);
    void Wake();
    void DestroyRoots();

private:
    std::string m_Name;
    std::unique_ptr<Node> m_Holder;
    bool m_Loaded = false;
};

}  // namespace torvane
