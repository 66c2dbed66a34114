#include "publisher/Script.h"

namespace torvane {

std::optional<Value> Script::Take(std::string_view method) {
    Value* answers = m_Answers.Find(method);
    if (!answers) return std::nullopt;
    if (!answers->IsList()) return *answers;

    Value::List& queue = answers->EditList();
    if (queue.empty()) return std::nullopt;
    Value next = std::move(queue.front());
    queue.erase(queue.begin());
    return next;
}

}  // namespace torvane
