/*
 * Packs painted stamps into a shared page from left to right, in rows that run down from the top.
 * Find paints a stamp on its first request and remembers where it went. A full page is replaced by
 * a new texture and its stamps are forgotten, so uvs are good only for the page they were made on.
 */
#include "engine/ui/graphics/Atlas.h"

namespace torvane {
namespace {

constexpr int kFirstPageSide = 1024;
constexpr int kLargestPageSide = 2048;
constexpr int kGap = 2;  // pixels, so that filtering never reaches a neighbour

}  // namespace

Atlas& Atlas::Shared() {
    [[clang::no_destroy]] static Atlas atlas;
    return atlas;
}

Atlas::Atlas() {
    StartPage(kFirstPageSide);
}

void Atlas::StartPage(int side) {
    // Its alphas grow with the rows that stamps are painted into.
    m_Page = Texture::WhiteWithAlpha(Vec2i(side), {});
    m_Stamps.clear();
    m_Cursor = Vec2i(kGap);
    m_RowHeight = 0;
}

Atlas::Stamp Atlas::Find(const Key& key, const std::function<Coverage()>& paint) {
    if (const auto found = m_Stamps.find(key); found != m_Stamps.end()) return found->second;
    const Stamp stamp = Add(paint());
    // Stored after Add, which may start a page and clear the map. Empty stamps are kept too, so
    // they are not painted again.
    return m_Stamps[key] = stamp;
}

Vec2 Atlas::WhiteUv() {
    constexpr int kSide = 4;
    const auto paint = [] { return Coverage{Vec2i(kSide), Vec2(0), std::vector<uint8_t>(size_t{kSide} * kSide, 255)}; };
    return Find({kShapePainter, -1, 0, 0}, paint).uv.Center();
}

Vec2i Atlas::Reserve(Vec2i size) {
    const int side = m_Page->PixelSize().x;
    // At x = 1000 on a 1024 page, a stamp 30 wide would need 1032, so it opens a new row below the
    // tallest stamp of this one.
    if (m_Cursor.x + size.x + kGap > side) m_Cursor = {kGap, m_Cursor.y + std::exchange(m_RowHeight, 0) + kGap};
    if (m_Cursor.y + size.y + kGap > side) StartPage(kLargestPageSide);

    m_RowHeight = std::max(m_RowHeight, size.y);
    return std::exchange(m_Cursor, m_Cursor + Vec2i(size.x + kGap, 0));
}

Atlas::Stamp Atlas::Add(const Coverage& coverage) {
    if (coverage.alphas.empty()) return {};
    const Vec2i corner = Reserve(coverage.size);
    // Read after Reserve, which may have replaced the page with one of another size.
    const Vec2i pageSize = m_Page->PixelSize();
    std::vector<uint8_t>& page = m_Page->EditAlphaRows(corner.y, corner.y + coverage.size.y);
    for (int y = 0; y < coverage.size.y; ++y) {
        std::copy_n(coverage.alphas.begin() + static_cast<ptrdiff_t>(y) * coverage.size.x, coverage.size.x,
                    page.begin() + static_cast<ptrdiff_t>(corner.y + y) * pageSize.x + corner.x);
    }

    // Rows count from the top but v from the bottom: 10 rows at row 2 of a 1024 page start at 1012
    // / 1024.
    const Vec2 low(corner.x, pageSize.y - corner.y - coverage.size.y);
    const Vec2 size = coverage.size;
    return {{low / Vec2(pageSize), (low + size) / Vec2(pageSize)}, {coverage.offset, coverage.offset + size}};
}

}  // namespace torvane
