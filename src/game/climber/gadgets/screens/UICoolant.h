#pragma once

#include "engine/scene/Component.h"

namespace torvane {

struct Material;

/// The frost that wheels round the climber while the coolant holds the heat off. It blinks red when it is nearly spent.
class UICoolant final : public Component {
public:
    static void Describe(Type<UICoolant>& type);

    void SetIma(bool red);

private:
    void OnUpdate() override;
    void PlayAni();

    float speed = 50;  // degrees a second
    Color NormalColor = kWhite;
    Color QColor = kWhite.WithAlpha(0.1f);
    std::shared_ptr<const Material> RedMat;
    std::shared_ptr<const Material> LanMat;
    bool CurIma = false;
};

}  // namespace torvane
