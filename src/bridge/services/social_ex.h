#pragma once

#include <string>
#include <vector>

#include "core/lua/lua_table.h"
#include "platform/services/social/social_records.h"

namespace Tessark {

/// The scripts' way to the active social platform. It sends no messages: each result goes to the
/// function of the handler's name in a table of its own, and is dropped while there is none.
class SocialEx : public ScriptComponent {
 public:
  /// The result of the last authentication. Reports are made only while it is true.
  bool game_center_state = false;
  /// Whether an authentication is pending.
  bool is_logining = false;

  /// Makes `table` hear the results: each goes to `table:Name(result)` for the handler of that
  /// name, and a table without that function raises an error in the frame of the result.
  void RegisterLuaObj(LuaTable& table) { lua_obj = Share(table); }

  /// Does nothing while an authentication is pending.
  void Authenticate();
  /// Reports `score` to the leaderboard `board`; `GameCenterScoreResult` tells whether it went.
  /// Does nothing unless authenticated.
  void ReportGameCenterScore(int64_t score, std::string board);
  /// Reports the achievement's progress, in percent; `ProgressReportedResult` tells whether it
  /// went. Does nothing unless authenticated.
  void ReportGameCenterProgress(std::string achievementID, double progress);
  /// Asks for the achievements' descriptions, which `LoadAchievementDescriptionsResult` brings as
  /// an array.
  void LoadAchievementDescriptions();
  /// Asks for the player's achievements, which `LoadAchievementsResult` brings as an array.
  void LoadAchievements();
  /// Asks for the leaderboard's scores, which `LoadScoresResult` brings as an array.
  void LoadScores(std::string leaderboardID);
  /// Asks for the profiles of the users of these ids, which `LoadUsersResult` brings as an array.
  void LoadUsers(std::vector<std::string> userIDs);
  /// Shows the platform's achievements screen.
  void ShowAchievementsUI();
  /// Shows the platform's leaderboards screen.
  void ShowLeaderboardUI();
  /// The player's own profile on the platform.
  Shared<Social::UserProfile> GetlocalUser();

  /// Takes an authentication's result, sets `game_center_state`, and tells the table's
  /// `AuthenticatedResult`.
  void AuthenticatedResult(bool success);
  /// Tells the table's `GameCenterScoreResult` whether a score was reported.
  void GameCenterScoreResult(bool success);
  /// Tells the table's `ProgressReportedResult` whether a progress was reported.
  void ProgressReportedResult(bool success);
  /// Hands the descriptions to the table's function of the same name.
  void LoadAchievementDescriptionsResult(const std::vector<Social::AchievementDescription>& array);
  /// Hands the achievements to the table's function of the same name.
  void LoadAchievementsResult(const std::vector<Social::Achievement>& array);
  /// Hands the scores to the table's function of the same name.
  void LoadScoresResult(const std::vector<Social::Score>& array);
  /// Hands the profiles to the table's function of the same name.
  void LoadUsersResult(const std::vector<Shared<Social::UserProfile>>& array);

  static void Declare(Class<SocialEx>& c);

 private:
  void Tell(const char* function_name, const Value& result);

  Shared<LuaTable> lua_obj;
};

}  // namespace Tessark
