#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/reflect/host_object.h"

/// Sign-in, achievements and leaderboards.
namespace Engine::Social {

/// A player of the social platform.
struct UserProfile : HostObject {
  std::string id;
  std::string name;
  /// Only ever true for the local user.
  bool authenticated = false;

  static void Declare(Class<UserProfile>& c);
};

/// An achievement that the game offers.
struct AchievementDescription {
  std::string id;
  std::string title;

  static void Declare(Class<AchievementDescription>& c);
};

/// How far the local user is with one achievement.
struct Achievement {
  std::string id;
  double percent_completed = 0;
  bool completed = false;

  static void Declare(Class<Achievement>& c);
};

/// One entry of a leaderboard.
struct Score {
  std::string leaderboard_id;
  std::string user_id;
  int64_t value = 0;
  /// From 1.
  int rank = 0;

  static void Declare(Class<Score>& c);
};

/// A leaderboard with the scores loaded from it.
struct Leaderboard {
  std::string id;
  std::vector<Score> scores;

  static void Declare(Class<Leaderboard>& c);
};

/// What the platform knows of the local user's play.
struct PlayerStats {
  bool valid = false;
  int sessions = 0;

  static void Declare(Class<PlayerStats>& c);
};

/// Where a page of scores begins.
struct PageToken {
  std::string leaderboard_id;
  int first_row = 0;

  static void Declare(Class<PageToken>& c);
};

/// One page of a leaderboard's scores.
struct ScorePage {
  bool valid = false;
  int approximate_count = 0;
  std::vector<Score> scores;
  /// None on the last page.
  std::optional<PageToken> next_page_token;

  static void Declare(Class<ScorePage>& c);
};

}  // namespace Engine::Social
