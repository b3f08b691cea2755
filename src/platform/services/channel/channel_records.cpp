/*
 * Describes the channel's records to reflection, each with a name, a constructor without arguments
 * and its fields. The listener creates the user, failure and payment records from these
 * descriptions and fills their fields by name from a JSON message. The order and the role are not
 * parameters of its callbacks.
 */
#include "platform/services/channel/channel_records.h"

#include "platform/reflect/class.h"

namespace Engine::Channel {

void User::Declare(Class<User>& c) {
  c.Name("Channel.User").Base<HostObject>();
  c.Constructor<>();
  // Each name is also the JSON member that the listener looks up, so changing one here leaves the
  // field without its text.
  c.Field<&User::uid>("uid");
  c.Field<&User::userName>("userName");
  c.Field<&User::token>("token");
}

// Goes to onInitFailed and onLoginFailed; a failed payment arrives as a PayResult, which has no
// field for a reason.
void Failure::Declare(Class<Failure>& c) {
  c.Name("Channel.Failure").Base<HostObject>();
  c.Constructor<>();
  c.Field<&Failure::errMsg>("errMsg");
}

void PayResult::Declare(Class<PayResult>& c) {
  c.Name("Channel.PayResult").Base<HostObject>();
  c.Constructor<>();
  c.Field<&PayResult::orderId>("orderId");
  // Spelled differently from cpOrderID in OrderInfo, as extraParam is from extrasParams, so the
  // names cannot be swapped between the two records.
  c.Field<&PayResult::cpOrderId>("cpOrderId");
  c.Field<&PayResult::extraParam>("extraParam");
}

void OrderInfo::Declare(Class<OrderInfo>& c) {
  c.Name("Channel.OrderInfo").Base<HostObject>();
  c.Constructor<>();
  c.Field<&OrderInfo::goodsID>("goodsID");
  c.Field<&OrderInfo::goodsName>("goodsName");
  c.Field<&OrderInfo::goodsDesc>("goodsDesc");
  c.Field<&OrderInfo::quantifier>("quantifier");
  c.Field<&OrderInfo::cpOrderID>("cpOrderID");
  c.Field<&OrderInfo::callbackUrl>("callbackUrl");
  c.Field<&OrderInfo::extrasParams>("extrasParams");
  // The price, amount and count are numbers that start at 0, while the order's other fields are
  // texts that start as nil.
  c.Field<&OrderInfo::price>("price");
  c.Field<&OrderInfo::amount>("amount");
  c.Field<&OrderInfo::count>("count");
}

// All of the role's fields are optional texts, even levels and balances, so numbers must be
// written out as text before they are set.
void GameRoleInfo::Declare(Class<GameRoleInfo>& c) {
  c.Name("Channel.GameRoleInfo").Base<HostObject>();
  c.Constructor<>();
  c.Field<&GameRoleInfo::serverName>("serverName");
  c.Field<&GameRoleInfo::serverID>("serverID");
  c.Field<&GameRoleInfo::gameRoleName>("gameRoleName");
  c.Field<&GameRoleInfo::gameRoleID>("gameRoleID");
  c.Field<&GameRoleInfo::gameRoleBalance>("gameRoleBalance");
  c.Field<&GameRoleInfo::vipLevel>("vipLevel");
  c.Field<&GameRoleInfo::gameRoleLevel>("gameRoleLevel");
  c.Field<&GameRoleInfo::partyName>("partyName");
  c.Field<&GameRoleInfo::roleCreateTime>("roleCreateTime");
  c.Field<&GameRoleInfo::fightPower>("fightPower");
  c.Field<&GameRoleInfo::profession>("profession");
  c.Field<&GameRoleInfo::gameRoleGender>("gameRoleGender");
  c.Field<&GameRoleInfo::gameRolePower>("gameRolePower");
  c.Field<&GameRoleInfo::partyId>("partyId");
  c.Field<&GameRoleInfo::professionId>("professionId");
  c.Field<&GameRoleInfo::partyRoleId>("partyRoleId");
  c.Field<&GameRoleInfo::partyRoleName>("partyRoleName");
  c.Field<&GameRoleInfo::friendlist>("friendlist");
}

}  // namespace Engine::Channel
