#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Grants a bundle by its product id. The game has no billing, so that is all there is to a purchase.
class P_PurchaseManager final : public Component {
public:
    static inline Ref<P_PurchaseManager> instance;

    void PurchaseSuccess(const std::string& productId);

    /// The latest requester's. It stays after it has been called.
    std::function<void(bool success)> PuchaseCallBack;

private:
    void OnCreate() override;
};

}  // namespace torvane
