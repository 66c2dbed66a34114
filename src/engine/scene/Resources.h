// Baked content, found by kind and path: ("meshes", "Climber/Head") is the file data/meshes/Climber/Head.bin.
#pragma once

#include <filesystem>

#include "engine/scene/Type.h"

namespace torvane {

/// A class that can be loaded by path. It names its folder in `kResourceKind`, and is read either by its Describe or,
/// for bulky data, by a `static std::shared_ptr<T> FromValue(const Value&, ReadContext&)`.
template <class T>
concept Resource = requires { T::kResourceKind; };

namespace Resources {

/// Folders are searched from the last added to the first, so that tests can lay their own content over the game's.
void AddFolder(std::filesystem::path folder);
void RemoveAllFolders();

std::optional<std::filesystem::path> FindFile(std::string_view kind, std::string_view path,
                                              std::string_view extension = ".bin");
bool Exists(std::string_view kind, std::string_view path);
/// The paths of every resource of a kind, sorted.
std::vector<std::string> List(std::string_view kind);
/// Nothing if there is no such resource; a damaged one is logged as well.
std::optional<Value> ReadValue(std::string_view kind, std::string_view path);

/// Forgets the resources that nobody holds.
void ReleaseUnused();

using Builder = std::shared_ptr<void> (*)(const Value&, ReadContext&);
std::shared_ptr<void> LoadShared(std::string_view kind, std::string_view path, Builder build);

template <Resource T>
std::shared_ptr<void> Build(const Value& value, ReadContext& context) {
    if constexpr (requires { T::FromValue(value, context); }) {
        return T::FromValue(value, context);
    } else {
        auto resource = std::make_shared<T>();
        Codec<T>::Read(value, *resource, context);
        return resource;
    }
}

/// The one shared copy of a resource, or null if there is none at that path.
template <Resource T>
std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(LoadShared(T::kResourceKind, path, &Build<T>));
}

}  // namespace Resources

/// A resource is written as its path, or in place as a map.
template <class T>
struct Codec<std::shared_ptr<T>> {
    using Bare = std::remove_const_t<T>;

    static void Read(const Value& value, std::shared_ptr<T>& out, ReadContext& context) {
        if (value.IsMap()) {
            out = std::static_pointer_cast<Bare>(Resources::Build<Bare>(value, context));
        } else if (value.ToText().empty()) {
            out = nullptr;
        } else if (out = Resources::Load<Bare>(value.ToText()); !out) {
            context.Fail(value, fmt::format("there is no \"{}\" in {}", value.ToText(), T::kResourceKind));
        }
    }

    static Value Write(const std::shared_ptr<T>& in) { return in ? Value(ClassName(typeid(T))) : Value(); }
};

}  // namespace torvane
