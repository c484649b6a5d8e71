/*
 * Ties the path of each listed reply to the record type published there, so that code reading
 * through a key takes the type from the key instead of naming it again. The keys are compile-time
 * constants built from MessageType paths and hold no reply themselves.
 */
#pragma once

#include "framework/data/data_key.h"
#include "protocol/message_type.h"

// The server's replies that are read from the data store, where each good reply is published under its path.
namespace tessaly {

// Declarations are enough to name the types in the keys; code that looks inside a reply needs the
// full definition.
struct AlipayRTAStateNetReceiveData;
struct EndVideoNetReceiveData;
struct HeartBeatReceiveData;
struct HomeInfoReceiveData;
struct InterBtnHomeReceiveData;
struct LevelInfoNetReceiveData;
struct MainCashInfoReceiveData;
struct PropReceiveData;
struct SignHomePageReceiveData;
struct TaskRewardStateReceiveData;
struct UserLoginNetReceiveData;

namespace ReplyKey {

// Both logins bring the same record under separate paths, so a reader of one key does not see the
// other's reply.
inline constexpr DataKey<UserLoginNetReceiveData> UserLogin{MessageType::UserLogin};
inline constexpr DataKey<UserLoginNetReceiveData> UserDebugLogin{MessageType::UserDebugLogin};
inline constexpr DataKey<HomeInfoReceiveData> Home{MessageType::Home};
inline constexpr DataKey<LevelInfoNetReceiveData> LevelInfo{MessageType::LevelInfo};
inline constexpr DataKey<MainCashInfoReceiveData> MainCashInfo{MessageType::MainCashInfo};
inline constexpr DataKey<PropReceiveData> GetPropCount{MessageType::GetPropCount};
inline constexpr DataKey<EndVideoNetReceiveData> EndVideo{MessageType::EndVideo};
inline constexpr DataKey<HeartBeatReceiveData> HeartBeat{MessageType::HeartBeat};
inline constexpr DataKey<AlipayRTAStateNetReceiveData> GetAliPayRTAState{MessageType::GetAliPayRTAState};
inline constexpr DataKey<SignHomePageReceiveData> SignHomePage{MessageType::SignHomePage};
inline constexpr DataKey<InterBtnHomeReceiveData> InterBtnRewardHome{MessageType::InterBtnRewardHome};
inline constexpr DataKey<TaskRewardStateReceiveData> TaskRewardState{MessageType::TaskRewardState};

}  // namespace ReplyKey
}  // namespace tessaly
