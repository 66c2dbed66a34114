#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Texture;

/// Puts the pictures that a share attaches into the data folder, once a run, in place of the ones it wrote before.
class P_ShareContentManager final : public Component {
public:
    static void Describe(Type<P_ShareContentManager>& type);

    static inline Ref<P_ShareContentManager> Instance;

    /// The files for a new best height: the Chinese one, then the one for every other language.
    std::vector<std::string> highScoreTexturesNames{"1001.jpg", "1002.jpg"};

private:
    void OnCreate() override;
    void OnMainMenuReady();
    void deleteImage(std::string_view folder) const;
    void initImageIcon() const;

    static inline bool hasInit = false;

    bool isUseIcon = false;
    std::vector<std::shared_ptr<Texture>> highScoreTextures;  // one for each name
};

}  // namespace torvane
