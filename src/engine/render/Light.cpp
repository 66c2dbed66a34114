/*
 * Reads the sun afresh from the last live light at each call, so changes to it or to its node's
 * direction show at once.
 */
#include "engine/render/Light.h"

namespace torvane {

REGISTER_COMPONENT(Light);

void Light::Describe(Type<Light>& type) {
    type.Order(kEngineOrder);
    type.Field("color", &Light::m_Color);
    type.Field("intensity", &Light::m_Intensity);
    type.Field("shadows", &Light::m_Shadows);
    type.Field("shadowStrength", &Light::m_ShadowStrength);
    type.Field("shadowDistance", &Light::m_ShadowDistance);
}

Sunlight Light::Current() {
    if (AllLive().empty()) return {};
    const Light& sun = *AllLive().back();
    // Filled by position, so the order must match the fields of Sunlight.
    return {sun.GetNode().Forward(), sun.m_Color,          sun.m_Intensity,
            sun.m_Shadows,           sun.m_ShadowStrength, sun.m_ShadowDistance};
}

}  // namespace torvane
