#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devserver/tariff.h"
#include "platform/base/record.h"
#include "protocol/money.h"

namespace tessaly::devserver {

// The database keeps each amount as its whole number of hundredths, as it always has.
inline constexpr const MoneyUnit& kStoredUnit = MoneyUnit::kHundredths;

// The right to one cash-out. It keeps the balance and the level that the offer named, so the pay-out is the one
// offered.
struct CashOffer {
    Money balance;
    int level = 0;

    void Fields(RecordIo& io) {
        io("balance", balance, kStoredUnit);
        io("level", level);
    }
};

// All that the development server keeps of a player.
struct Player {
    std::int64_t createTime = 0;
    int level = 1;  // The one to play next.
    int clears = 0;
    int clearsOnBoard = 0;  // Since the board in play was begun or its level passed: never more than its triples.
    Money money;
    int diamonds = tariff::kStartingDiamonds;
    tariff::PerProp props = tariff::kStartingProps;
    tariff::PerProp propsObtained{};  // On the current board.

    // Rewards that wait for their claim, and those that are used up.
    bool clearPacket = false;
    Money passPacket;
    int giftLevel = 0;
    int earlyPacketsTaken = 0;
    std::array<bool, 2> memberPacketTaken{};
    bool inflatedPacketTaken = false;
    std::array<std::set<int>, 2> tasksClaimed;  // Rows of the level tab and of the clear tab.
    bool campaignPaid = false;
    int daysSignedIn = 0;
    int lastSignInDay = 0;

    std::optional<int> openVideo;  // The purpose of the video that was started and has not been rewarded.
    bool slowVideoConsoled = false;
    int videoCount = 0;
    double ecpmSum = 0;  // The ad network's figure, not the player's money.
    int adCount = 0;

    std::optional<CashOffer> cashOffer;
    int cashOuts = 0;
    std::string lastCashOutId;  // The request id of the last cash-out that was made, paid or held.
    Money paidOut;
    Money paidOutOnLastDay;
    int cashOutsOnLastDay = 0;
    int lastCashOutDay = 0;

    bool weChatBound = false;
    std::string nickName;
    std::string avatarUrl;
    bool alipayBound = true;
    bool member = false;
    std::optional<int> openOrder;  // 0 a payment, 1 a signing.

    // Only tests set these two.
    bool declineOrders = false;  // There is no payment service to ask, so otherwise every order counts as paid.
    bool holdCashOuts = false;   // Cash-outs are answered as unpaid, and join `unpaid`.
    // The unpaid cash-outs, oldest first. After the hold each video pays the oldest and reports its amount.
    std::vector<Money> unpaid;

    void Fields(RecordIo& io) {
        io("createTime", createTime)("level", level)("clears", clears)("clearsOnBoard", clearsOnBoard);
        io("money", money, kStoredUnit);
        io("diamonds", diamonds)("props", props)("propsObtained", propsObtained)("clearPacket", clearPacket);
        io("passPacket", passPacket, kStoredUnit);
        io("giftLevel", giftLevel)("earlyPacketsTaken", earlyPacketsTaken)("memberPacketTaken", memberPacketTaken);
        io("inflatedPacketTaken", inflatedPacketTaken)("tasksClaimed", tasksClaimed)("campaignPaid", campaignPaid);
        io("daysSignedIn", daysSignedIn)("lastSignInDay", lastSignInDay)("openVideo", openVideo);
        io("slowVideoConsoled", slowVideoConsoled)("videoCount", videoCount)("ecpmSum", ecpmSum)("adCount", adCount);
        io("cashOffer", cashOffer)("cashOuts", cashOuts)("lastCashOutId", lastCashOutId);
        io("paidOut", paidOut, kStoredUnit);
        io("paidOutOnLastDay", paidOutOnLastDay, kStoredUnit);
        io("cashOutsOnLastDay", cashOutsOnLastDay)("lastCashOutDay", lastCashOutDay)("weChatBound", weChatBound);
        io("nickName", nickName)("avatarUrl", avatarUrl)("alipayBound", alipayBound)("member", member);
        io("openOrder", openOrder)("declineOrders", declineOrders)("holdCashOuts", holdCashOuts);
        io("unpaidCashOuts", unpaid, kStoredUnit);
        // Their total, which is all that older files kept: there it counts as one cash-out.
        Money total;
        for (const Money amount : unpaid) total += amount;
        io("unpaid", total, kStoredUnit);
        if (io.Reading() && unpaid.empty() && total > Money()) unpaid = {total};
    }
};

}  // namespace tessaly::devserver
