#pragma once

#include "game/world/base/LivingThing.h"

namespace torvane {

/// The base of the goat and the mountain cat.
// TODO: only the interface so far.
class Animal : public LivingThing {
public:
    virtual void OnPreyConnectingGrappleWhilstCaptured() {}
    virtual void OnSwingerHittingSurfaceHard() {}
};

}  // namespace torvane
