// Everything that the game is at a moment, to show that something which should leave no mark on it left none.
#pragma once

#include <gmock/gmock.h>

#include "engine/base/Json.h"
#include "engine/render/Pixels.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Codec.h"
#include "engine/scene/Scenes.h"
#include "playtest/Command.h"

namespace torvane {

/// What the driver's state answers, every component of every scene with its fields and run-time state, and the
/// picture on the screen.
struct Trace {
    Value state;
    Value::List components;
    Pixels picture;
};

/// Each component of every scene, active or not, with its node's place in the world.
inline Value::List EveryComponent() {
    Value::List components;
    for (const Ref<Component>& component : Scenes::FindComponents<Component>(Search::IncludeInactive)) {
        Value values = component->InspectFields();
        values.Set("class", component->GetType().name);
        values.Set("path", component->GetNode().Path());
        values.Set("active", component->GetNode().IsActive());
        values.Set("enabled", component->IsEnabled());
        values.Set("position", Codec<Vec3>::Write(component->GetNode().Position()));
        values.Set("rotation", Codec<Quat>::Write(component->GetNode().Rotation()));
        components.push_back(std::move(values));
    }
    return components;
}

inline Trace TakeTrace(Playtest& game) {
    Trace trace{.state = Execute(game, "state"), .components = EveryComponent()};
    trace.picture = RenderSystem::Current()->CaptureScreen();
    return trace;
}

/// Fails the test, naming the first few things that differ.
inline void ExpectSameTrace(const Trace& before, const Trace& after, std::string_view what) {
    EXPECT_EQ(ToJson(before.state), ToJson(after.state)) << what << ": the driver's state";

    constexpr int kShown = 8;
    // By node and class, and by their order among those alike.
    const auto byName = [](const Value::List& components) {
        std::map<std::string, const Value*> named;
        for (const Value& component : components) {
            const std::string name = component["path"].AsText() + ":" + component["class"].AsText();
            for (int same = 0;; ++same) {
                if (named.try_emplace(fmt::format("{}#{}", name, same), &component).second) break;
            }
        }
        return named;
    };
    const std::map<std::string, const Value*> was = byName(before.components), is = byName(after.components);
    std::vector<std::string> differences;
    for (const auto& [name, component] : was) {
        const auto now = is.find(name);
        if (now == is.end()) {
            differences.push_back(fmt::format("{} has gone", name));
            continue;
        }
        for (const auto& [field, value] : component->AsMap()) {
            if (ToJson(value) != ToJson((*now->second)[field]))
                differences.push_back(
                    fmt::format("{} of {}: {} then {}", field, name, ToJson(value), ToJson((*now->second)[field])));
        }
    }
    for (const auto& [name, component] : is) {
        if (!was.contains(name)) differences.push_back(fmt::format("{} has come", name));
    }
    EXPECT_THAT(differences, testing::IsEmpty())
        << what << ": " << differences.size() << " differences, of which the first: "
        << Join(std::span(differences).first(std::min<size_t>(differences.size(), kShown)), "; ");

    ASSERT_EQ(before.picture.size, after.picture.size) << what;
    int differing = 0;
    for (size_t i = 0; i < before.picture.colors.size(); ++i)
        differing += before.picture.colors[i] != after.picture.colors[i] ? 1 : 0;
    EXPECT_EQ(differing, 0) << what << ": pixels of the picture on the screen";
}

}  // namespace torvane
