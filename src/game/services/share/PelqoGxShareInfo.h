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
/// A share sets every field through these, so that nothing rides on the defaults.
struct PelqoGxShareInfo {
    std::string toJson() const;

    PelqoGxShareInfo& SNSType(int value) { return Set(snsType, value); }
    PelqoGxShareInfo& Title(std::string value) { return Set(title, std::move(value)); }
    PelqoGxShareInfo& Desc(std::string value) { return Set(desc, std::move(value)); }
    PelqoGxShareInfo& Image(std::string value) { return Set(image, std::move(value)); }
    PelqoGxShareInfo& Url(std::string value) { return Set(url, std::move(value)); }
    PelqoGxShareInfo& QrLogo(std::string value) { return Set(qrLogo, std::move(value)); }
    PelqoGxShareInfo& QrText(std::string value) { return Set(qrText, std::move(value)); }
    PelqoGxShareInfo& QrTextX(float value) { return Set(qrTextX, value); }
    PelqoGxShareInfo& QrImageX(float value) { return Set(qrImageX, value); }
    PelqoGxShareInfo& GameLogo(std::string value) { return Set(gameLogo, std::move(value)); }
    PelqoGxShareInfo& GameLogoX(float value) { return Set(gameLogoX, value); }
    PelqoGxShareInfo& Composite(bool value) { return Set(composite, value); }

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

private:
    template <class Field>
    PelqoGxShareInfo& Set(Field& field, Field value) {
        field = std::move(value);
        return *this;
    }
};

}  // namespace torvane
