#pragma once

#include "engine/scene/Component.h"

namespace torvane::PelqoEng {

struct RuntimePlatformSettings {
    static void Describe(Type<RuntimePlatformSettings>& type);

    bool Valid() const { return !AppKey.empty(); }

    std::string AppKey;
    std::string RegionCode;
};

struct RuntimeSettings {
    static void Describe(Type<RuntimeSettings>& type);

    RuntimePlatformSettings androidSettings;
    RuntimePlatformSettings iOSSettings;
};

/// Carries the SDK's settings in a scene, for an app that does not hand them over in code as this game does.
class RuntimeComponent final : public Component {
public:
    static void Describe(Type<RuntimeComponent>& type);

    static Ref<RuntimeComponent> FindInstance();

    /// Those of this platform.
    static inline RuntimePlatformSettings appSetting;

private:
    void OnCreate() override;
    RuntimePlatformSettings ForThisPlatform() const;

    static inline Ref<RuntimeComponent> s_Instance;

    RuntimeSettings m_Settings;
};

}  // namespace torvane::PelqoEng
