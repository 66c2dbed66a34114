#pragma once

#include <functional>
#include <map>

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

namespace torvane {

/// The one texture that glyphs, icons and panel corners are painted into as they are first needed, so that they can
/// all share a draw. When it is full it starts a new page, and whatever is still shown paints itself again.
class Atlas {
public:
    /// Who paints it, then whatever tells that painter's stamps apart.
    using Key = std::tuple<uint64_t, int, int, int>;
    static constexpr uint64_t kShapePainter = 0;

    /// White, with this much alpha.
    struct Coverage {
        Vec2i size{0};
        Vec2 offset{0};               // of its bottom left corner from its origin
        std::vector<uint8_t> alphas;  // top row first
    };

    struct Stamp {
        Rect uv;
        Rect pixels;  // about its origin
    };

    static Atlas& Shared();

    Stamp Find(const Key& key, const std::function<Coverage()>& paint);
    /// A point where the page is solid white.
    Vec2 WhiteUv();
    const std::shared_ptr<Texture>& Page() const { return m_Page; }

private:
    Atlas();
    void StartPage(int side);
    Vec2i Reserve(Vec2i size);
    Stamp Add(const Coverage& coverage);

    std::shared_ptr<Texture> m_Page;
    std::map<Key, Stamp> m_Stamps;
    Vec2i m_Cursor{0};
    int m_RowHeight = 0;
};

}  // namespace torvane
