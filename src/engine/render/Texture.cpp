#include "engine/render/Texture.h"

#include "engine/scene/Codec.h"

namespace torvane {

std::shared_ptr<Texture> Texture::CreateTarget(Vec2i size) {
    Pixels none;
    none.size = glm::max(size, 1);
    return std::make_shared<Texture>(std::move(none));
}

std::shared_ptr<Texture> Texture::FromValue(const Value& value, ReadContext& context) {
    std::optional<Pixels> pixels = Pixels::Decode(value["png"].AsText());
    if (!pixels) {
        context.Fail(value, "expected the path of a picture");
        return nullptr;
    }
    return std::make_shared<Texture>(std::move(*pixels), Options{.border = Decode<Vec4>(value["border"], context),
                                                                 .density = value["density"].AsFloat(1),
                                                                 .repeat = value["repeat"].AsBool(),
                                                                 .mipmaps = value["mipmaps"].AsBool()});
}

Value Texture::ToValue() const {
    return Value::Map{{"png", m_Pixels.ToPng()},
                      {"border", Codec<Vec4>::Write(m_Options.border)},
                      {"density", m_Options.density},
                      {"repeat", m_Options.repeat},
                      {"mipmaps", m_Options.mipmaps}};
}

Pixels& Texture::EditPixels() {
    ++m_Version;
    return m_Pixels;
}

}  // namespace torvane
