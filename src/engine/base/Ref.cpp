/*
 * Words the two kinds of fault that Ref.h raises: an empty reference throws with its target's
 * type, and a caught exception is logged with its owner.
 */
#include "engine/base/Ref.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace torvane {

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error("used an empty reference to " + ReplaceAll(ClassName(pointerType), "*", ""));
}

void ReportFault(const Object* owner, const char* where, const std::exception& error) {
    Log::Write(LogLevel::Fault,
               fmt::format("{} in {}: {}", owner ? owner->DebugName() : "(no owner)", where, error.what()));
}

}  // namespace torvane
