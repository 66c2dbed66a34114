/*
 * Loads templates, keeping them by path, and copies node trees. A copy is built asleep, placed if
 * a pose was given, and only then handed to RefreshActivity, so that hooks see it complete.
 * Without a parent, it goes under the current scene's holder.
 */
#include "engine/scene/Templates.h"

#include <map>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/NodeBuilder.h"
#include "engine/scene/Scenes.h"

namespace torvane {
namespace {

std::map<std::string, Ref<Node>, std::less<>> loadedTemplates;

Node& CopyAsleep(Ref<Node> original, Ref<Node> parent) {
    return NodeBuilder::Copy(*original, parent ? *parent : Scenes::Current().Holder());
}

}  // namespace

Ref<Node> LoadTemplate(std::string_view path) {
    // An entry whose node reference has become empty counts as missing, and the template is read
    // again.
    if (const auto found = loadedTemplates.find(path); found != loadedTemplates.end() && found->second)
        return found->second;

    const std::optional<Value> description = Resources::ReadValue("templates", path);
    if (!description) return {};

    // Listed before its fields are read, so that templates may refer to each other and to themselves.
    NodeBuilder builder;
    Node& root = builder.AddTree(Scenes::Templates().Holder(), LastPathPiece(path), *description);
    loadedTemplates[std::string(path)] = root;
    builder.ReadFields();
    return root;
}

Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent) {
    Node& copy = CopyAsleep(original, parent);
    Lifecycle::RefreshActivity(copy);
    return copy;
}

Ref<Node> Instantiate(Ref<Node> original, const Vec3& position, const Quat& rotation, Ref<Node> parent) {
    Node& copy = CopyAsleep(original, parent);
    // Set before the copy wakes, so that creation hooks find it in place.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    Lifecycle::RefreshActivity(copy);
    return copy;
}

}  // namespace torvane
