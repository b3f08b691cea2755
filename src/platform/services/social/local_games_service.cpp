#include "platform/services/social/local_games_service.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/main_thread.h"
#include "platform/reflect/class.h"
#include "platform/services/stand_ins.h"

namespace Engine::Social {
namespace {

constexpr int kRivals = 9;
constexpr int64_t kPointsBetweenRivals = 100;
constexpr double kComplete = 100;

// Posting means that a callback never runs inside the request that caused it. The result types are
// deduced from `done` alone, which lets callers pass a bare `{}`.
template <class... Results>
void Answer(const Callback<Results...>& done, std::type_identity_t<Results>... results) {
  MainThread::Post([=] { done(results...); });
}

Shared<UserProfile> NewProfile(std::string id, std::string name) {
  const Shared<UserProfile> profile = Make<UserProfile>();
  profile->id = std::move(id);
  profile->name = std::move(name);
  return profile;
}

std::string RivalId(int number) { return fmt::format("rival-{}", number); }

}  // namespace

LocalGamesService::LocalGamesService(std::string name)
    : name_(std::move(name)), player_(NewProfile("player", "Player")) {}

bool LocalGamesService::Grants() const {
  return StandIns::Ask(name_) == Outcome::kSucceed && signed_in_;
}

void LocalGamesService::Initialize(const Configuration&) { StandIns::Ask(name_); }

void LocalGamesService::Authenticate(Callback<bool> done) {
  const bool success = StandIns::Ask(name_) == Outcome::kSucceed;
  // The outcome is fixed now, but the state changes only when the task runs, so requests made
  // before then are still judged by the old sign-in. `keep_alive` holds the service until that
  // point.
  MainThread::Post([this, keep_alive = shared_from_this(), success, done] {
    // Counts changes from signed out to signed in: two successes in a row make one session, while
    // success, failure, success makes two.
    sessions_ += success && !signed_in_;
    player_->authenticated = signed_in_ = success;
    done(success);
  });
}

void LocalGamesService::ReportScore(int64_t score, std::string leaderboard_id,
                                    Callback<bool> done) {
  if (!Grants()) return Answer(done, false);
  // `try_emplace` leaves an existing score alone, and a first score is stored as it is, even a
  // negative one. After 50, a report of 30 keeps 50.
  int64_t& best = best_scores_.try_emplace(std::move(leaderboard_id), score).first->second;
  best = std::max(best, score);
  Answer(done, true);
}

void LocalGamesService::ReportProgress(std::string achievement_id, double percent,
                                       Callback<bool> done) {
  // Written as a negation so that NaN is refused as well.
  if (!Grants() || !(percent >= 0)) return Answer(done, false);
  double& progress = progress_[achievement_id];
  // Progress never falls and stops at 100: after 50, a report of 30 keeps 50 and one of 130 gives
  // 100. The stored value therefore never exceeds the upper bound, as `clamp` requires.
  progress = std::clamp(percent, progress, kComplete);
  Answer(done, true);
}

void LocalGamesService::IncrementAchievement(std::string id, int steps, Callback<bool> done) {
  // Every achievement has a hundred steps.
  const double before = progress_.contains(id) ? progress_[id] : 0;
  // A step count of zero or less becomes -1, which `ReportProgress` refuses.
  ReportProgress(std::move(id), steps > 0 ? before + steps : -1, std::move(done));
}

void LocalGamesService::LoadAchievementDescriptions(
    Callback<std::vector<AchievementDescription>> done) {
  if (!Grants()) return Answer(done, {});
  std::vector<AchievementDescription> descriptions;
  // Only achievements with reported progress are known, including those reported at 0.
  for (const auto& [id, percent] : progress_) descriptions.push_back({id, "Achievement " + id});
  Answer(done, descriptions);
}

void LocalGamesService::LoadAchievements(Callback<std::vector<Achievement>> done) {
  if (!Grants()) return Answer(done, {});
  std::vector<Achievement> achievements;
  for (const auto& [id, percent] : progress_) {
    // Exact comparison works because clamping stores exactly 100.
    achievements.push_back({id, percent, percent == kComplete});
  }
  Answer(done, achievements);
}

std::vector<Score> LocalGamesService::Ranking(const std::string& leaderboard_id) const {
  std::vector<Score> scores;
  for (int rival = 1; rival <= kRivals; ++rival) {
    scores.push_back({leaderboard_id, RivalId(rival), rival * kPointsBetweenRivals});
  }
  if (const auto own = best_scores_.find(leaderboard_id); own != best_scores_.end()) {
    scores.push_back({leaderboard_id, player_->id, own->second});
  }
  // The player was added last, so a stable sort places them below a rival with the same score: 500
  // points rank sixth, after rival 5.
  std::ranges::stable_sort(scores, std::greater(), &Score::value);
  for (int rank = 0; Score & score : scores) score.rank = ++rank;
  return scores;
}

void LocalGamesService::LoadScores(std::string leaderboard_id, Callback<std::vector<Score>> done) {
  Answer(done, Grants() ? Ranking(leaderboard_id) : std::vector<Score>());
}

void LocalGamesService::LoadLeaderboard(std::string id, Callback<bool, Leaderboard> done) {
  if (!Grants()) return Answer(done, false, {id});
  Answer(done, true, {id, Ranking(id)});
}

void LocalGamesService::LoadPage(const PageRequest& request, Callback<ScorePage> done) {
  const std::vector<Score> scores = Ranking(request.leaderboard_id);
  const auto own = std::ranges::find(scores, player_->id, &Score::user_id);
  const bool centred = request.start == kAroundPlayer && own != scores.end();
  // Ranks start at 1 and rows at 0. For rank 6 and four rows this gives 6 - 1 - 2 = 3, a page of
  // ranks 4 to 7.
  const int first_row = centred ? std::max(0, own->rank - 1 - request.row_count / 2) : 0;
  LoadNextPage(PageToken{request.leaderboard_id, first_row}, request.row_count, std::move(done));
}

void LocalGamesService::LoadNextPage(std::optional<PageToken> token, int row_count,
                                     Callback<ScorePage> done) {
  if (!Grants() || !token || row_count <= 0) return Answer(done, {});
  const std::vector<Score> scores = Ranking(token->leaderboard_id);
  const int count = static_cast<int>(scores.size());
  const int first = std::clamp(token->first_row, 0, count);
  // Limiting the count before adding keeps a huge `row_count` from overflowing. With ten scores,
  // row 8 and four rows requested, the page ends at 10 and has no next token.
  const int end = first + std::min(row_count, count - first);
  ScorePage page{true, count, {scores.begin() + first, scores.begin() + end}};
  if (end < count) page.next_page_token = PageToken{token->leaderboard_id, end};
  Answer(done, page);
}

void LocalGamesService::LoadUsers(std::vector<std::string> ids,
                                  Callback<std::vector<Shared<UserProfile>>> done) {
  if (!Grants()) return Answer(done, {});
  std::vector<Shared<UserProfile>> users;
  // Unknown ids are skipped, so the answer may be shorter than the request. The player's entry is
  // the shared profile itself, while rivals get new ones each time.
  for (const std::string& id : ids) {
    if (id == player_->id) users.push_back(player_);
    for (int rival = 1; rival <= kRivals; ++rival) {
      if (id == RivalId(rival)) users.push_back(NewProfile(id, fmt::format("Rival {}", rival)));
    }
  }
  Answer(done, users);
}

void LocalGamesService::LoadStats(Callback<int, PlayerStats> done) {
  constexpr int kSignInRequired = 4;
  if (!Grants()) return Answer(done, kSignInRequired, {});
  Answer(done, 0, {true, sessions_});
}

void LocalGamesService::ShowAchievements() {
  if (Grants()) Log::Info("The {} would show its achievements", name_);
}

void LocalGamesService::ShowLeaderboard(const std::string& leaderboard_id) {
  if (Grants()) Log::Info("The {} would show its leaderboard {}", name_, leaderboard_id);
}

}  // namespace Engine::Social
