#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/scene/Codec.h"

namespace torvane {

namespace {

bool AllOpaque(const Pixels& pixels) {
    return !pixels.colors.empty() &&
           std::ranges::all_of(pixels.colors, [](const Color32& color) { return color.a == UINT8_MAX; });
}

}  // namespace

Texture::Texture(Pixels pixels, const Options& options) : m_Pixels(std::move(pixels)), m_Options(options) {
    if (!m_Options.whiteWithAlpha) {
        m_Opaque = AllOpaque(m_Pixels);
        return;
    }
    m_Alphas.reserve(m_Pixels.colors.size());
    for (const Color32& color : m_Pixels.colors) m_Alphas.push_back(color.a);
    const Vec2i size = m_Pixels.size;
    m_Pixels = Pixels();
    m_Pixels.size = size;
}

std::shared_ptr<Texture> Texture::WhiteWithAlpha(Vec2i size, std::vector<uint8_t> alphas) {
    Pixels none;
    none.size = size;
    auto texture = std::make_shared<Texture>(std::move(none), Options{.whiteWithAlpha = true});
    texture->m_Alphas = std::move(alphas);
    return texture;
}

std::vector<uint8_t>& Texture::EditAlphaRows(int first, int end) {
    constexpr size_t kEditsRemembered = 32;
    const size_t reach = static_cast<size_t>(end) * m_Pixels.size.x;
    if (m_Alphas.size() < reach) m_Alphas.resize(reach, 0);
    m_RecentEdits.emplace_back(++m_Version, Rows{first, end});
    if (m_RecentEdits.size() > kEditsRemembered) m_RecentEdits.erase(m_RecentEdits.begin());
    return m_Alphas;
}

std::optional<Texture::Rows> Texture::RowsChangedSince(uint32_t version) const {
    if (version == m_Version) return Rows{};
    if (m_RecentEdits.empty() || version + 1 < m_RecentEdits.front().first || version > m_Version) return std::nullopt;
    std::optional<Rows> changed;
    for (const auto& [madeVersion, rows] : m_RecentEdits) {
        if (madeVersion <= version) continue;
        changed = changed ? Rows{std::min(changed->first, rows.first), std::max(changed->end, rows.end)} : rows;
    }
    return changed;
}

std::shared_ptr<Texture> Texture::CreateTarget(Vec2i size) {
    Pixels none;
    none.size = glm::max(size, 1);
    return std::make_shared<Texture>(std::move(none));
}

std::shared_ptr<Texture> Texture::FromFile(std::string encoded, const Options& options) {
    // A PNG is decoded only when it is first drawn or read, so that the pictures of a screen that is not shown cost
    // no more than their files. Anything else is decoded now, to know its size.
    std::optional<Pixels> pixels;
    if (const std::optional<Vec2i> size = Pixels::PngSize(encoded)) {
        pixels.emplace().size = *size;
    } else {
        pixels = Pixels::Decode(encoded);
    }
    if (!pixels) return nullptr;
    auto texture = std::make_shared<Texture>(std::move(*pixels), options);
    texture->m_Encoded = std::move(encoded);
    return texture;
}

std::shared_ptr<Texture> Texture::FromValue(const Value& value, ReadContext& context) {
    std::shared_ptr<Texture> texture =
        FromFile(std::string(value["png"].AsText()), Options{.border = Decode<Vec4>(value["border"], context),
                                                             .density = value["density"].AsFloat(1),
                                                             .repeat = value["repeat"].AsBool(),
                                                             .mipmaps = value["mipmaps"].AsBool()});
    if (!texture) context.Fail(value, "expected the path of a picture");
    return texture;
}

Value Texture::ToValue() const {
    return Value::Map{{"png", m_Encoded.empty() ? m_Pixels.ToPng() : m_Encoded},
                      {"border", Codec<Vec4>::Write(m_Options.border)},
                      {"density", m_Options.density},
                      {"repeat", m_Options.repeat},
                      {"mipmaps", m_Options.mipmaps}};
}

const Pixels& Texture::GetPixels() const {
    if (!m_Pixels.colors.empty() || m_Encoded.empty()) return m_Pixels;
    std::optional<Pixels> decoded = Pixels::Decode(m_Encoded);
    if (!decoded || decoded->size != m_Pixels.size) {
        // Its header was sound and the rest is not: it shows as clear rather than as whatever the GPU had.
        Log::Error("A picture of {} x {} pixels is damaged", m_Pixels.size.x, m_Pixels.size.y);
        decoded = Pixels(m_Pixels.size);
    }
    m_Pixels = std::move(*decoded);
    m_Opaque = AllOpaque(m_Pixels);
    return m_Pixels;
}

Pixels& Texture::EditPixels() {
    GetPixels();
    // Once edited it no longer matches its file, and must keep its pixels.
    m_Encoded.clear();
    m_Opaque = false;  // whatever it is given now
    ++m_Version;
    m_RecentEdits.clear();  // which rows changed is no longer known
    return m_Pixels;
}

Pixels Texture::TakePixelsForGpu() const {
    if (m_Encoded.empty()) return m_Pixels;
    GetPixels();
    Pixels pixels = std::move(m_Pixels);
    // The size stays, for PixelSize and Size.
    m_Pixels = Pixels();
    m_Pixels.size = pixels.size;
    return pixels;
}

}  // namespace torvane
