#include "engine/render/Texture.h"

#include "engine/scene/Codec.h"

namespace torvane {

std::shared_ptr<Texture> Texture::CreateTarget(Vec2i size) {
    Pixels none;
    none.size = glm::max(size, 1);
    return std::make_shared<Texture>(std::move(none));
}

std::shared_ptr<Texture> Texture::FromFile(std::string encoded, const Options& options) {
    std::optional<Pixels> pixels = Pixels::Decode(encoded);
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
    if (m_Pixels.colors.empty() && !m_Encoded.empty()) m_Pixels = Pixels::Decode(m_Encoded).value_or(m_Pixels);
    return m_Pixels;
}

Pixels& Texture::EditPixels() {
    GetPixels();
    // Once edited it no longer matches its file, and must keep its pixels.
    m_Encoded.clear();
    ++m_Version;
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
