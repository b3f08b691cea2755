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
  /// The player's id on the platform.
  std::string id;
  /// The name that the platform shows for the player.
  std::string name;
  /// Only ever true for the local user.
  bool authenticated = false;

  static void Declare(Class<UserProfile>& c);
};

/// An achievement that the game offers.
struct AchievementDescription {
  /// The achievement's id, as the game and the platform know it.
  std::string id;
  /// The name that the player sees.
  std::string title;

  static void Declare(Class<AchievementDescription>& c);
};

/// How far the local user is with one achievement.
struct Achievement {
  /// The id of the achievement.
  std::string id;
  /// How far the local user is with it, from 0 to 100.
  double percent_completed = 0;
  /// Whether the local user has earned it.
  bool completed = false;

  static void Declare(Class<Achievement>& c);
};

/// One entry of a leaderboard.
struct Score {
  /// The id of the leaderboard that the score is on.
  std::string leaderboard_id;
  /// The id of the player who made the score.
  std::string user_id;
  /// The score itself.
  int64_t value = 0;
  /// From 1.
  int rank = 0;

  static void Declare(Class<Score>& c);
};

/// A leaderboard with the scores loaded from it.
struct Leaderboard {
  /// The leaderboard's id.
  std::string id;
  /// The scores loaded from it, in order of rank.
  std::vector<Score> scores;

  static void Declare(Class<Leaderboard>& c);
};

/// What the platform knows of the local user's play.
struct PlayerStats {
  /// Whether the platform could give the figures; false, and the rest zero, when it could not.
  bool valid = false;
  /// How many times the local user has signed in to play.
  int sessions = 0;

  static void Declare(Class<PlayerStats>& c);
};

/// Where a page of scores begins.
struct PageToken {
  /// The id of the leaderboard that the page is of.
  std::string leaderboard_id;
  /// The row that the page begins at, from 0.
  int first_row = 0;

  static void Declare(Class<PageToken>& c);
};

/// One page of a leaderboard's scores.
struct ScorePage {
  /// Whether the page could be loaded; false, and the rest empty, when it could not.
  bool valid = false;
  /// About how many scores the whole leaderboard holds.
  int approximate_count = 0;
  /// The page's scores, in order of rank.
  std::vector<Score> scores;
  /// None on the last page.
  std::optional<PageToken> next_page_token;

  static void Declare(Class<ScorePage>& c);
};

}  // namespace Engine::Social
