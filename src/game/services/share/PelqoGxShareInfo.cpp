/*
 * Writes a share as the JSON text that the SDK takes, with every field present even when it is
 * empty, zero or false.
 */
#include "game/services/share/PelqoGxShareInfo.h"

#include "engine/base/Json.h"

namespace torvane {

std::string PelqoGxShareInfo::toJson() const {
    return ToJson(Value::Map{
        {"snsType", snsType},
        {"title", title},
        {"desc", desc},
        {"image", image},
        {"url", url},
        {"qrLogo", qrLogo},
        {"qrText", qrText},
        {"qrTextX", qrTextX},
        {"qrImageX", qrImageX},
        {"gameLogo", gameLogo},
        {"gameLogoX", gameLogoX},
        {"composite", composite},
    });
}

}  // namespace torvane
