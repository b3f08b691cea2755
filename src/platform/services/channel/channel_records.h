#pragma once

#include <optional>
#include <string>

#include "platform/reflect/host_object.h"

/// The distribution channel's SDK: the player's account, payments and leaving the game.
namespace Engine::Channel {

using Text = std::optional<std::string>;

/// The player's account as the channel reports it at login.
struct User : HostObject {
  /// The account's id at the channel; nil when the channel sent none.
  Text uid;
  /// The name that the player is known by at the channel.
  Text userName;
  /// The login token, for the game's server to check the account with the channel.
  Text token;

  static void Declare(Class<User>& c);
};

/// Why a call to the channel failed.
struct Failure : HostObject {
  /// The channel's reason, such as "not started"; nil when it gave none.
  Text errMsg;

  static void Declare(Class<Failure>& c);
};

/// The orders that a payment that succeeded settles.
struct PayResult : HostObject {
  /// The channel's own number for the order.
  Text orderId;
  /// The game's number for the order, as its `OrderInfo` gave it.
  Text cpOrderId;
  /// The extra text that the order carried, given back as it was; nil when it had none.
  Text extraParam;

  static void Declare(Class<PayResult>& c);
};

/// What the player is asked to pay for.
struct OrderInfo : HostObject {
  /// The id of the goods in the channel's shop.
  Text goodsID;
  /// The name of the goods that the player sees.
  Text goodsName;
  /// The description of the goods that the player sees.
  Text goodsDesc;
  /// The word that counts the goods, such as "gems".
  Text quantifier;
  /// The game's own number for the order, which the result gives back.
  Text cpOrderID;
  /// Where the channel's server tells the game's server of the payment.
  Text callbackUrl;
  /// Extra text for the game's server, which the result gives back.
  Text extrasParams;
  /// The price of one of the goods, in the channel's currency.
  double price = 0;
  /// The sum to pay for the order, in the channel's currency.
  double amount = 0;
  /// How many of the goods are bought.
  int count = 0;

  static void Declare(Class<OrderInfo>& c);
};

/// The player's role in the game, as the channel is told of it.
struct GameRoleInfo : HostObject {
  /// The name of the game server that the role lives on.
  Text serverName;
  /// The id of that server.
  Text serverID;
  /// The role's name, which the user centre shows.
  Text gameRoleName;
  /// The role's id in the game.
  Text gameRoleID;
  /// How much of the game's currency the role holds.
  Text gameRoleBalance;
  /// The role's VIP level.
  Text vipLevel;
  /// The role's level.
  Text gameRoleLevel;
  /// The name of the role's guild.
  Text partyName;
  /// When the role was made, as the game writes a time.
  Text roleCreateTime;
  /// The role's fighting strength.
  Text fightPower;
  /// The name of the role's class.
  Text profession;
  /// The role's gender.
  Text gameRoleGender;
  /// The role's power, as the game reckons it.
  Text gameRolePower;
  /// The id of the role's guild.
  Text partyId;
  /// The id of the role's class.
  Text professionId;
  /// The id of the role's rank in its guild.
  Text partyRoleId;
  /// The name of the role's rank in its guild.
  Text partyRoleName;
  /// The role's friends, as the game writes them.
  Text friendlist;

  static void Declare(Class<GameRoleInfo>& c);
};

}  // namespace Engine::Channel
