#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Image;
class Text;

/// A plain number of coins, on a background that widens to hold it.
class UIUserCoins final : public Component {
public:
    static void Describe(Type<UIUserCoins>& type);

    void SetCoin(int count);

private:
    void OnStart() override;
    void HandleEventCreditsAwarded(int newCreditsValue, bool /*showCoinParticleAnim*/) { SetCoin(newCreditsValue); }

    Ref<Text> m_coinText;
    Ref<Image> m_bgImage;
};

}  // namespace torvane
