#pragma once

#include <optional>
#include <string>

#include "platform/reflect/host_object.h"

/// The distribution channel's SDK: the player's account, payments and leaving the game.
namespace Engine::Channel {

using Text = std::optional<std::string>;

/// The player's account as the channel reports it at login.
struct User : HostObject {
  Text uid, userName, token;

  static void Declare(Class<User>& c);
};

/// Why a call to the channel failed.
struct Failure : HostObject {
  Text errMsg;

  static void Declare(Class<Failure>& c);
};

/// The orders that a payment that succeeded settles.
struct PayResult : HostObject {
  Text orderId, cpOrderId, extraParam;

  static void Declare(Class<PayResult>& c);
};

/// What the player is asked to pay for.
struct OrderInfo : HostObject {
  Text goodsID, goodsName, goodsDesc, quantifier, cpOrderID, callbackUrl, extrasParams;
  double price = 0;
  double amount = 0;
  int count = 0;

  static void Declare(Class<OrderInfo>& c);
};

/// The player's role in the game, as the channel is told of it.
struct GameRoleInfo : HostObject {
  Text serverName, serverID, gameRoleName, gameRoleID, gameRoleBalance, vipLevel, gameRoleLevel,
      partyName, roleCreateTime, fightPower, profession, gameRoleGender, gameRolePower, partyId,
      professionId, partyRoleId, partyRoleName, friendlist;

  static void Declare(Class<GameRoleInfo>& c);
};

}  // namespace Engine::Channel
