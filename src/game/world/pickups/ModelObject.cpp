/*
 * Registers the component and binds its fields to names, so that they can be set by name;
 * m_soundFx also answers to "sound".
 */
#include "game/world/pickups/ModelObject.h"

#include "engine/particles/ParticleSystem.h"

namespace torvane {

REGISTER_COMPONENT(ModelObject);

void ModelObject::Describe(Type<ModelObject>& type) {
    type.Field("m_modelObject", &ModelObject::m_modelObject);
    type.Field("m_anitype", &ModelObject::m_anitype);
    type.Field("m_customParticle", &ModelObject::m_customParticle);
    type.Field("m_overrideFx", &ModelObject::m_overrideFx);
    type.Field("m_soundFx", &ModelObject::m_soundFx).Names("sound");
}

}  // namespace torvane
