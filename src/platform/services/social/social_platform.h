#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/social/social_records.h"

namespace Engine::Social {

/// Runs on the main thread, in a later frame than its request.
template <class... Results>
using Callback = std::function<void(const Results&...)>;

/// What every social platform offers. A load that fails gives nothing.
class SocialPlatform : public std::enable_shared_from_this<SocialPlatform> {
 public:
  /// The one activated last, or else a stand-in.
  static SocialPlatform& Active();

  virtual ~SocialPlatform() = default;

  void Activate();

  virtual Shared<UserProfile> local_user() = 0;
  virtual void Authenticate(Callback<bool> done) = 0;

  virtual void ReportScore(int64_t score, std::string leaderboard_id, Callback<bool> done) = 0;
  virtual void ReportProgress(std::string achievement_id, double percent, Callback<bool> done) = 0;

  virtual void LoadAchievementDescriptions(Callback<std::vector<AchievementDescription>> done) = 0;
  virtual void LoadAchievements(Callback<std::vector<Achievement>> done) = 0;
  virtual void LoadScores(std::string leaderboard_id, Callback<std::vector<Score>> done) = 0;
  virtual void LoadUsers(std::vector<std::string> ids,
                         Callback<std::vector<Shared<UserProfile>>> done) = 0;

  virtual void ShowAchievements() = 0;
  /// The empty text shows them all.
  virtual void ShowLeaderboard(const std::string& leaderboard_id) = 0;
};

/// The platform's games service: a social platform with more to it.
class GamesService : public SocialPlatform {
 public:
  struct Configuration {
    bool request_id_token = false;
  };

  /// The codes are the service's own.
  struct PageRequest {
    std::string leaderboard_id;
    int start = 0;
    int row_count = 0;
    int collection = 0;
    int time_span = 0;
  };

  /// The stand-in, unless a real one has been provided.
  static GamesService& Get();

  virtual void Initialize(const Configuration& configuration) = 0;
  virtual void SetDebugLog(bool enabled) = 0;
  virtual void SetPopupGravity(int gravity) = 0;

  /// A status of 0 or below is a success.
  virtual void LoadStats(Callback<int, PlayerStats> done) = 0;
  virtual void IncrementAchievement(std::string id, int steps, Callback<bool> done) = 0;
  virtual void LoadLeaderboard(std::string id, Callback<bool, Leaderboard> done) = 0;
  virtual void LoadPage(const PageRequest& request, Callback<ScorePage> done) = 0;
  virtual void LoadNextPage(std::optional<PageToken> token, int row_count,
                            Callback<ScorePage> done) = 0;
};

}  // namespace Engine::Social
