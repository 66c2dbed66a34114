#pragma once

#include "engine/base/Value.h"

namespace torvane {

/// Answers that a test has put in the stand-in's mouth, by the name of the method that they answer.
class Script {
public:
    /// A list gives one answer to each of the next calls, and after them the stand-in speaks for itself again.
    /// Anything else answers every call from now on.
    void Set(std::string_view method, Value answers) { m_Answers[method] = std::move(answers); }
    /// Nothing if this call is not scripted.
    std::optional<Value> Take(std::string_view method);

private:
    Value::Map m_Answers;
};

}  // namespace torvane
