#pragma once

namespace torvane {

/// Something that a trigger relay can set off.
class ITriggerable {
public:
    virtual void PerformTriggeredAction() = 0;

protected:
    ~ITriggerable() = default;
};

}  // namespace torvane
