#pragma once

#include <string>

#include "economy/member/member_consent.h"
#include "ui/bindings/fui_InflateRed.h"
#include "ui/bindings/fui_Vip.h"
#include "ui/bindings/fui_WinSign.h"
#include "ui/window.h"

// The windows that sell a membership. Declining one, or a failed order, leads to nothing else.
namespace tessaly {

// Offers the subscription. Without terms it closes at once.
class WinSign final : public Window<fui_WinSign> {
private:
    void OnInitialize() override;
    void OnShow() override;

    MemberConsent consent;
};

// Offers the subscription together with a red packet, whose amount only the server knows. Without terms it closes at
// once.
class WinInflateRed final : public Window<fui_InflateRed> {
private:
    void OnInitialize() override;
    void OnShow() override;
    void OnClickConfirm();
    void ToggleDetail();
    // Where the drawer of details rests, and where it opens to.
    [[nodiscard]] float OriginY() const;
    [[nodiscard]] float OpenY() const;

    MemberConsent consent;
    bool detailOpen = false;
};

// The member page. It offers the one-off payment, once the server has said that the player has not signed.
class WinVip final : public Window<fui_Vip> {
private:
    void OnInitialize() override;
    void OnShow() override;
    void OnHadSign(bool hadSign);
    void ShowStatus(const std::string& text);

    MemberConsent consent;
};

}  // namespace tessaly
