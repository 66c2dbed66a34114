#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class PelqoGxAntiDelegate;

/// The game's end of the play-time service: the node that it answers to, and the calls into its native class.
class PelqoGxAntiSDK final : public Component {
public:
    /// Made on first use, with its receiver.
    static PelqoGxAntiSDK& Instance();

    /// Only the first call of a run starts the service.
    void Init();
    /// These log an error and give nothing if the service cannot be reached.
    Ref<PelqoGxAntiDelegate> Receiver() const;
    Value Call(std::string method, Value::List arguments = {}) const;
    /// A call that is answered by a message to the receiver.
    void Request(std::string method, Value::List arguments = {}) const;

private:
    static inline Ref<PelqoGxAntiSDK> s_Instance;

    Ref<PelqoGxAntiDelegate> _antiAddictionDelegate;
    bool initialized = false;
};

}  // namespace torvane
