/*
 * Loads the baked data and turns whatever is logged as an error into a set of mistakes.
 * CheckContent first installs two hooks, a log listener and the name check of ReadContext, because
 * the loads that follow report through them. Templates, scenes and the game's own checks come
 * after the simpler resources. An empty set means that nothing was logged as an error.
 */
#include "bake/ContentCheck.h"

#include "bake/SoundPaths.h"
#include "bake/Terms.h"
#include "engine/anim/AnimationController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundEvent.h"
#include "engine/platform/Localization.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/Component.h"
#include "engine/scene/ContentRules.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/Icon.h"

namespace torvane {
namespace {

/// The kinds of name that are not simply a path in the resource folder called after the kind, as "templates" are.
const std::map<std::string_view, bool (*)(std::string_view name)> kNameChecks{
    {"icon", Icon::Exists},
    {"scenes", [](std::string_view name) { return Resources::Exists("scenes", LastPathPiece(name)); }},
    {"sound", SoundEvent::Exists},
    {"sound group", AudioSystem::IsGroup},
    {"term", Localization::HasTerm},
};

bool IsKnownName(std::string_view kind, std::string_view name) {
    const ContentRules::NameKinds& gameKinds = ContentRules::AllNameKinds();
    // The game's own rule for a kind wins over the table above. A kind found in neither is taken
    // as the name of a resource folder.
    if (const auto rule = gameKinds.find(kind); rule != gameKinds.end()) return rule->second(name);

    const auto check = kNameChecks.find(kind);
    return check == kNameChecks.end() ? Resources::Exists(kind, name) : check->second(name);
}

template <Resource T>
void LoadEvery() {
    for (const std::string& path : Resources::List(T::kResourceKind)) Resources::Load<T>(path);
}

}  // namespace

std::set<std::string> CheckContent(const std::filesystem::path& codeFolder) {
    std::set<std::string> mistakes;
    // Declared after the set that it fills, so it is gone before the set is. Equal texts count
    // once.
    const LogListener listener([&](const LogLine& line) {
        if (line.level >= LogLevel::Error) mistakes.insert(line.text);
    });
    ReadContext::SetNameCheck(IsKnownName);
    Localization::Reset();
    CheckTermsAreUnique();

    LoadEvery<AnimationController>();
    LoadEvery<Material>();
    LoadEvery<PostProcessProfile>();
    LoadEvery<SoundEvent>();
    if (!codeFolder.empty()) CheckSoundPaths(codeFolder);
    for (const std::string& path : Resources::List("templates")) LoadTemplate(path);
    for (const std::string& name : Resources::List("scenes"))
        Scene(name).Build(Resources::ReadValue("scenes", name).value_or(Value()));
    for (const auto& check : ContentRules::AllChecks()) check();

    // The check is shared state of ReadContext, so it would otherwise stay in force after this
    // call.
    ReadContext::SetNameCheck(nullptr);
    Frame::Reset();
    return mistakes;
}

}  // namespace torvane
