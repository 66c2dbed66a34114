/*
 * Copies a scene's look from the component's fields into the renderer's current lighting, in one
 * assignment made at creation. The post-processing profile takes no part in that copy and stays on
 * the component to be read from there. A field changed after creation does not reach the renderer
 * through this class.
 */
#include "game/presentation/scenery/RenderSettings.h"

namespace torvane {

REGISTER_COMPONENT(RenderSettings);

void RenderSettings::Describe(Type<RenderSettings>& type) {
    type.Field("m_PostProcessingProfileRef", &RenderSettings::m_PostProcessingProfileRef);
    type.Field("fog", &RenderSettings::fog);
    type.Field("fogColor", &RenderSettings::fogColor);
    type.Field("fogMode", &RenderSettings::fogMode);
    type.Field("fogDensity", &RenderSettings::fogDensity);
    type.Field("linearFogStart", &RenderSettings::linearFogStart);
    type.Field("linearFogEnd", &RenderSettings::linearFogEnd);
    type.Field("ambientMode", &RenderSettings::ambientMode);
    type.Field("ambientColourSky", &RenderSettings::ambientColourSky);
    type.Field("ambientColourEquator", &RenderSettings::ambientColourEquator);
    type.Field("ambientColourGround", &RenderSettings::ambientColourGround);
    type.Field("skyboxMaterial", &RenderSettings::skyboxMaterial);
    type.Field("haloStrength", &RenderSettings::haloStrength);
    type.Field("flareStrength", &RenderSettings::flareStrength);
}

void RenderSettings::OnCreate() {
    // The whole struct is replaced, so a member that is not named here takes its default and does
    // not keep the last scene's value. Designated initialisers must also stay in the order in
    // which the struct declares its members.
    Lighting::Current() = {.fog = fog,
                           .fogColor = fogColor,
                           .fogMode = fogMode,
                           .fogDensity = fogDensity,
                           .fogStart = linearFogStart,
                           .fogEnd = linearFogEnd,
                           .ambientMode = ambientMode,
                           .ambientSky = ambientColourSky,
                           .ambientEquator = ambientColourEquator,
                           .ambientGround = ambientColourGround,
                           .skybox = skyboxMaterial,
                           .haloStrength = haloStrength,
                           .flareStrength = flareStrength};
}

}  // namespace torvane
