/*
 * Registers the fields of materials and skies under their names, and provides two ready-made
 * materials. Default and Flat each build theirs on the first call and hand the same pointer to
 * later callers, so comparing pointers is enough to recognise them. SetVector and GetVector share
 * the parameter map.
 */
#include "engine/render/Material.h"

namespace torvane {

void SkyLook::Describe(Type<SkyLook>& type) {
    type.Field("top", &SkyLook::top);
    type.Field("horizon", &SkyLook::horizon);
    type.Field("horizonHeight", &SkyLook::horizonHeight);
    type.Field("clouds", &SkyLook::clouds);
    type.Field("cloudCover", &SkyLook::cloudCover);
    type.Field("aurora", &SkyLook::aurora);
    type.Field("stars", &SkyLook::stars);
}

void Material::Describe(Type<Material>& type) {
    type.Field("shader", &Material::shader);
    type.Field("blend", &Material::blend);
    type.Field("color", &Material::color);
    type.Field("greyColor", &Material::greyColor);
    type.Field("emission", &Material::emission);
    type.Field("gloss", &Material::gloss);
    type.Field("texture", &Material::texture);
    type.Field("uvOffset", &Material::uvOffset);
    type.Field("uvScale", &Material::uvScale);
    type.Field("fog", &Material::fog);
    type.Field("doubleSided", &Material::doubleSided);
    type.Field("parameters", &Material::parameters);
    type.Field("sky", &Material::sky);
}

// Initialising a function's static is thread-safe, and the object is const because its callers
// share it.
const std::shared_ptr<const Material>& Material::Default() {
    static const auto material = std::make_shared<const Material>();
    return material;
}

const std::shared_ptr<const Material>& Material::Flat() {
    static const auto material = std::make_shared<const Material>(
        Material{.shader = Shader::Unlit, .blend = Blend::Alpha, .fog = false, .doubleSided = true});
    return material;
}

Vec4 Material::GetVector(std::string_view name) const {
    // Find is used because it adds nothing: reading an unset name leaves the map as it was, and
    // GetFloat gets its 0 from this fallback too.
    const Vec4* value = parameters.Find(name);
    return value ? *value : Vec4(0);
}

}  // namespace torvane
