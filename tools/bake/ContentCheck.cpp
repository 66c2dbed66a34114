#include "bake/ContentCheck.h"

#include "engine/scene/Component.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"

namespace torvane {
namespace {

/// Most kinds of name are the folder of the resource they name: "templates", "scenes".
bool IsKnownName(std::string_view kind, std::string_view name) {
    return Resources::Exists(kind, kind == "scenes" ? LastPathPiece(name) : name);
}

}  // namespace

std::set<std::string> CheckContent() {
    std::set<std::string> mistakes;
    const LogListener listener([&](const LogLine& line) {
        if (line.level >= LogLevel::Error) mistakes.insert(line.text);
    });
    ReadContext::SetNameCheck(IsKnownName);

    for (const std::string& path : Resources::List("templates")) LoadTemplate(path);
    for (const std::string& name : Resources::List("scenes"))
        Scene(name).Build(Resources::ReadValue("scenes", name).value_or(Value()));

    ReadContext::SetNameCheck(nullptr);
    Frame::Reset();
    return mistakes;
}

}  // namespace torvane
