#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// Where a share may go. These are bits.
enum class PelqoSNSType {
    None = -1,
    TencentQQ = 1,
    WeixinMoments = 2,
    WeixinContacts = 4,
    SinaWeibo = 8,
    Facebook = 16,
    Twitter = 32,
    Instagram = 64,
    All = 128
};
ENUM_NAMES(PelqoSNSType, None, TencentQQ, WeixinMoments, WeixinContacts, SinaWeibo, Facebook, Twitter, Instagram, All)

/// What the SDK's share sheet is given. Pictures are files in the data folder.
struct PelqoGxShareInfo {
    std::string toJson() const;

    int snsType = 0;
    std::string title;
    std::string desc;
    std::string image;
    std::string url;
    std::string qrLogo;
    std::string qrText;
    float qrTextX = 0;
    float qrImageX = 0;
    std::string gameLogo;
    float gameLogoX = 0;
    /// Whether the logos and the QR code are laid over the picture.
    bool composite = false;
};

}  // namespace torvane
