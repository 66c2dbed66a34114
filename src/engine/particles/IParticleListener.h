#pragma once

namespace torvane {

class Node;

/// Hears particles strike a 2D collider. It goes on the body's node, or on the collider's if there is no body.
class IParticleListener {
public:
    /// At most once a frame for each emitter, however many of its particles struck.
    virtual void OnParticleCollision(Node& emitter) = 0;

protected:
    ~IParticleListener() = default;
};

}  // namespace torvane
