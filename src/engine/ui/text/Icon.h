#pragma once

#include "engine/ui/text/Lettering.h"

namespace torvane {

/// A symbol of the icon font, as large as fits in the rectangle.
class Icon final : public Lettering {
public:
    static void Describe(Type<Icon>& type);
    static bool Exists(std::string_view name);

    /// Such as "play_arrow".
    void SetIcon(const std::string& name) { Restyle(m_Name, name); }
    const std::string& Name() const { return m_Name; }

private:
    void Build(FlatMesh& mesh, float pixelsPerUnit) override;

    std::string m_Name;
};

}  // namespace torvane
