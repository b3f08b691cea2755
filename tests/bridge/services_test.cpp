/*
 * Runs the channel, games, social and analytics services behind the bridge and checks what each
 * reports to the scripts. Most answers are messages to the common receiver in the next frame; the
 * social component calls functions of a table registered with itself, and analytics calls are read
 * from the service in C++. The scripted outcome, once set, holds for the later calls until it is
 * changed. Steps within a test build on each other, since sign-ins, order numbers, scores and the
 * latest extra arguments carry over.
 */
#include "bridge/bridge_test.h"
#include "platform/services/analytics.h"
#include "platform/services/provider.h"
#include "platform/services/social/local_games_service.h"

namespace Tessark {
namespace {

/// Notes each call with the application id that it names.
struct NotedAnalytics : Analytics {
  // Holds "call:id " for each call, in order and with a space at the end, so one comparison checks
  // both the sequence and the ids.
  std::string notes;

  void Note(const char* call, const std::string& app_id) {
    notes += fmt::format("{}:{} ", call, app_id);
  }
  void Start(const std::string& app_id, const std::string& server_url) override {
    // Start is noted with its address behind the id, which tells it apart from calls that have
    // just an id.
    Note("Start", app_id + "@" + server_url);
  }
  void Track(const std::string& event, const Properties&, const std::string& app_id) override {
    // An event is noted under its own name, so "plain:" in the notes means an event called plain.
    Note(event.c_str(), app_id);
  }
  void Login(const std::string&, const std::string& app_id) override { Note("Login", app_id); }
  std::string GetDistinctId(const std::string& app_id) override {
    Note("GetDistinctId", app_id);
    // A fixed answer, which lets the test see that the value gets back to the script.
    return "device";
  }
  void UserSet(const Properties&, const std::string& app_id) override { Note("UserSet", app_id); }
  void SetSuperProperties(const Properties&, const std::string& app_id) override {
    Note("SetSuperProperties", app_id);
  }
};

class ServicesTest : public BridgeTest {
 protected:
  // Gives the scripts short names for the services. Connect has to come first, because Prepare is
  // what sets sdk.
  void Start() {
    Connect();
    Lua(R"(
      channel, games = sdk.quick_util.sdk, sdk.google_play_util
      social = sdk.object:GetComponent(Tessark.SocialEx.GetClassType())
      function outcome(name) Engine.StandIns.outcome = Engine.Outcome[name] end)");
  }
};

TEST_F(ServicesTest, TheChannelLogsInAndPays) {
  Start();
  Lua(R"(order, role = sdk.quick_util:NewOrderInfo(), sdk.quick_util:NewGameRoleInfo()
         assert(order.goodsID == nil and order.price == 0 and role.friendlist == nil)
         order.cpOrderID = "mine")");
  // Builds the expected pay message. The number is the one that the channel gives the order, while
  // cpOrderId is the script's own and comes back unchanged.
  const auto paid = [](std::string name, int order, const char* extra = "") {
    return fmt::format(
        R"(quick.{} {{"orderId":"local-order-{}","cpOrderId":"mine","extraParam":"{}"}})", name,
        order, extra);
  };
  // The order of the steps matters. The first Pay comes before a login and fails, but still uses
  // up order number 1, so the later ones are 2 and 3. The cancelled login creates no player; the
  // next one gives player 1, and switching the account gives player 2, whom the user centre then
  // names. After the logout the user centre has nobody to show.
  const std::pair<const char*, std::string> steps[] = {
      {"channel:Pay(order, role)", paid("OnPayFailed", 1)},
      {"outcome'Cancel' channel:Login()", R"(quick.OnLoginFailed {"errMsg":"cancelled"})"},
      {"outcome'Succeed' channel:Login()",
       R"(quick.OnLoginSuccess {"uid":"local-1","userName":"Player 1","token":"local-token-1"})"},
      {"channel:Pay(order, role)", paid("OnPaySuccess", 2)},
      {"outcome'Cancel' order.extrasParams = 'x' channel:Pay(order, role)",
       paid("OnPayCancel", 3, "x")},
      {"outcome'Succeed' channel:SwitchAccount()",
       R"(quick.OnSwitchAccountSuccess {"uid":"local-2","userName":"Player 2","token":"local-token-2"})"},
      {"channel:EnterUserCenter()", R"(quick.OnSucceed {"infos":"user centre of Player 2"})"},
      {"channel:Logout()", "quick.OnLogoutSuccess {}"},
      {"channel:EnterUserCenter()", R"(quick.OnFailed {"message":"not logged in"})"},
      {"channel:Exit()", "quick.OnExitSuccess {}"},
      {"outcome'Fail' channel:Init()", ""}};
  for (const auto& [code, message] : steps) EXPECT_EQ(AnswerTo(code), message);
  const std::vector<std::string> log = TakeLog();
  // The results of Init are found in the log and not in messages, which is why the last step
  // expects an empty answer.
  EXPECT_THAT(log, Contains("QuickSDKUtil:onInitSuccess"));
  EXPECT_THAT(log, Contains("QuickSDKUtil:onInitFailed failed"));
  // The tokens did go to the receiver in the messages above, but must not be written to the log.
  EXPECT_THAT(log, Not(Contains(HasSubstr("local-token"))));
}

TEST_F(ServicesTest, ABadChannelResultFailsWithoutLoggingItsToken) {
  Start();
  // The first result has no userName, the second breaks off inside a string, the third does not
  // name a channel callback, and the fourth has just one field of an order. Each gives one error
  // and no message.
  for (const char* result : {R"({"callback":"onLoginSuccess","uid":"1","token":"secret"})",
                             R"({"callback":"onLoginSuccess","token":"secret)",
                             R"({"callback":"OnChannelResult","text":"secret"})",
                             R"({"callback":"onPaySuccess","orderId":"secret"})"}) {
    // The result goes to the object of this name by way of the platform queue, so AnswerTo runs a
    // frame with no code of its own.
    PostPlatformMessage("QuickSDKUtil", "OnChannelResult", result);
    EXPECT_EQ(AnswerTo(""), "");
    EXPECT_EQ(TakeErrors().size(), 1) << result;
    EXPECT_THAT(TakeLog(), Not(Contains(HasSubstr("secret"))));
  }
}

TEST_F(ServicesTest, TheGamesServiceSignsInAndKeepsScores) {
  Start();
  // Looks at the service directly for state that the scripts are not told about. The cast throws
  // if another kind of service is active.
  const auto& service = dynamic_cast<Social::LocalGamesService&>(Social::GamesService::Get());
  // Runs one call and expects its single answer in the next frame. Code placed before the call can
  // still check the arguments of the previous answer.
  const auto expect = [this](const char* code, const char* handler, bool success) {
    EXPECT_EQ(AnswerTo(code), fmt::format(R"(google.{} {{"success":{}}})", handler, success));
  };
  // Nobody has signed in yet, so the request is answered with a failure and does not raise an
  // error.
  expect("games:GetPlayerStatistics()", "OnGetPlayerStatistics", false);
  expect("outcome'Fail' games:SetPopupGravity(3)", "OnSetPopupGravity", false);
  // A failed call leaves the setting as it was, here without a value.
  EXPECT_EQ(service.popup_gravity(), std::nullopt);
  // The flag is up from the call until its answer, so the assert directly after Login finds it
  // set.
  expect("games:Login() assert(games.google_play_logining)", "OnPlayLogin", false);
  expect("outcome'Succeed' games:Login()", "OnPlayLogin", true);
  // The real sign-in passes the two objects along and lowers the flag. A second Login is answered
  // at once and without extra arguments, so Take finds the message with no frame in between.
  Lua(R"(assert(further[1] == games and further[2] == sdk and not games.google_play_logining)
         games:Login()
         same(further.n, 0))");
  EXPECT_EQ(Take(), R"(google.OnPlayLogin {"success":true})");
  expect("games:SetPopupGravity(3)", "OnSetPopupGravity", true);
  EXPECT_EQ(service.popup_gravity(), 3);
  expect("games:GetPlayerStatistics()", "OnGetPlayerStatistics", true);
  expect("same(further[1].sessions, 1) games:UnlockingAchievement('a', 40)",
         "OnUnlockingAchievement", true);
  expect("games:IncrementingAchievement('a', 70)", "OnIncrementingAchievement", true);
  expect("games:ScoreToLeaderboard(250, 'b')", "OnScoreToLeaderboard", true);
  expect("games:GetLeaderboardData('b')", "OnGetLeaderboardData", true);
  // The longer argument list answers under a different name, OnGetLeaderboardData2. With a page
  // size of 7, the 10 scores make one page of 7 and one of 3.
  expect("same(further[1].scores.Length, 10) games:GetLeaderboardData('b', 1, 7, 0, 0)",
         "OnGetLeaderboardData2", true);
  expect("games:GetNextPage(further[1], 7)", "OnGetNextPage", true);
  // The second page holds the remaining 10 - 7 = 3 scores.
  EXPECT_THAT(TakeLog(), Contains("Leaderboard data valid: True\n approx:10 have 3"));
  // The page in further begins at rank 8, right after the seven of the first page. An argument
  // that is not a page raises an error, while asking for a page beyond the last one is answered
  // with success false.
  expect(R"(same(further[1].scores[0].user_id .. further[1].scores[0].rank, "player8")
            fails("ScorePage expected", games.GetNextPage, games, games, 1)
            games:GetNextPage(further[1], 7))",
         "OnGetNextPage", false);

  // Activating another service puts the earlier one out of use, and calls through games then raise
  // an error instead of sending an answer.
  std::make_shared<Social::LocalGamesService>("other")->Activate();
  Lua("fails('not active', games.GetPlayerStatistics, games)");
}

TEST_F(ServicesTest, ASignInThatCannotBeReportedIsOnlyLogged) {
  Start();
  // The first sign-in goes through a frame and the normal receiver, which puts the service in the
  // state that the next step needs.
  EXPECT_EQ(AnswerTo("games:Login()"), R"(google.OnPlayLogin {"success":true})");
  TakeLog();
  // Signed in already, the answer goes out at once, to a receiver that cannot take it.
  Lua(R"(sdk:RegisterLuaObj({})
         games:Login()
         same(games.google_play_logining, false))");
  // The missing function is noted in the log, and Login returns normally to the script with the
  // flag lowered.
  EXPECT_THAT(TakeLog(), Contains(HasSubstr("the receiver table has no function RecvFromSDK")));
}

TEST_F(ServicesTest, TheSocialComponentCallsItsOwnTable) {
  Start();
  // The table makes a function for whatever name is asked of it, so each callback is recorded by
  // name with its result, including ones that the test does not expect.
  Lua(R"(calls, results = "", {}
         social:RegisterLuaObj(setmetatable({}, {__index = function(_, name)
           return function(_, result) calls, results[name] = calls .. name .. " ", result end
         end}))
         social:ReportGameCenterScore(1, "b")
         social:Authenticate()
         social:Authenticate())");
  RunFrames();
  // One callback is on record: the score sent before signing in had no result, and two calls of
  // Authenticate gave one answer between them. The next score, 2 ^ 40, is too large for 32 bits
  // and has to come back exact.
  Lua(R"(same(calls, "AuthenticatedResult ")
         assert(social.game_center_state and social:GetlocalUser().authenticated)
         social:ReportGameCenterScore(2 ^ 40, "b")
         social:ReportGameCenterProgress("a", 100)
         social:LoadScores("b")
         social:LoadAchievements()
         social:LoadAchievementDescriptions()
         social:LoadUsers({"rival-2", "nobody"}))");
  RunFrames();
  // Progress of 100 marks the achievement as completed. The unknown user is left out of the
  // result, so the length is 1, joined here with the name "Rival 2". In the last step the state
  // changes to false even though the table has no function to be told.
  Lua(R"(assert(results.GameCenterScoreResult and results.ProgressReportedResult)
         same(results.LoadScoresResult[0].value, 2 ^ 40)
         same(results.LoadAchievementsResult[0].completed, true)
         same(results.LoadAchievementDescriptionsResult[0].id, "a")
         same(results.LoadUsersResult.Length .. results.LoadUsersResult[0].name, "1Rival 2")
         social:RegisterLuaObj({})
         fails("no function AuthenticatedResult", social.AuthenticatedResult, social, false)
         same(social.game_center_state, false))");
}

TEST_F(ServicesTest, SocialResultsWithoutATableAreOnlyLogged) {
  Start();
  TakeLog();
  // The frame between the two groups lets the sign-in finish before the score is reported.
  Lua("social:Authenticate() social:ReportGameCenterProgress('a', 1)");
  RunFrames();
  Lua("social:ReportGameCenterScore(1, 'b') social:LoadScores('b')");
  RunFrames();
  // The whole log is compared, so the progress report and the loaded scores must leave no line in
  // it.
  EXPECT_THAT(TakeLog(),
              ElementsAre("*** HandleAuthenticated: success = True", "AuthenticatedResult:True",
                          "*** GameCenterScoreResult: success = True"));
}

TEST_F(ServicesTest, AnalyticsNameTheAppWhereTheSdkAsksForIt) {
  // Written before StartGame, so that the id and the address are there when analytics first start.
  WriteFile("app.json", R"({"analytics_app_id": "0123456789abcdef0123456789abcdef",
                            "analytics_url": "http://127.0.0.1:9"})");
  StartGame();
  // Put in place after the game has started, so the start of the first analytics object is not in
  // the notes. The one for the object made after the destruction is.
  const auto noted = std::make_shared<NotedAnalytics>();
  Provide<Analytics>(noted);
  Lua(R"(local analytics, none = Tessark.ThinkingDataUtil.Instance, Dictionary_string_object()
         analytics:CustomEvent("plain")
         analytics:CustomEvent("rich", none)
         analytics:Login("account")
         same(analytics:GetDistinctId(), "device")
         analytics:UserSet(none)
         analytics:SetSuperProperties(none)
         Engine.Object.Destroy(analytics.object))");
  RunFrames();
  Lua("Tessark.ThinkingDataUtil.Instance:CustomEvent('again')");
  constexpr std::string_view kApp = "0123456789abcdef0123456789abcdef";
  // UserSet and SetSuperProperties come without an id, the other calls with it. Destroying the
  // object makes the next use of Instance start analytics again before it sends its event.
  EXPECT_EQ(noted->notes, fmt::format("plain:{0} rich:{0} Login:{0} GetDistinctId:{0} UserSet: "
                                      "SetSuperProperties: Start:{0}@http://127.0.0.1:9 again:{0} ",
                                      kApp));
}

TEST_F(ServicesTest, AnalyticsHearOfTheStartAndRestartAfterASceneLoad) {
  WriteFile("scenes/other.json", R"({"objects": []})");
  // The same dictionary is changed between the two calls, so the super properties have to be
  // copied when they are set: events carry level 1, and the user has level 2.
  Lua(R"(
    local analytics, properties = Tessark.ThinkingDataUtil.Instance, Dictionary_string_object()
    properties:Set("level", 1)
    analytics:SetSuperProperties(properties)
    properties:Set("level", 2)
    analytics:UserSet(properties)
    analytics:Login("account")
    first = analytics
    same(Tessark.ThinkingDataUtil.Instance, first)
    Engine.Scenes.Load("scenes/other.json"))");
  RunFrames();
  // The channel's object survives the scene load and the analytics object does not. Asking for
  // Instance is what brings it back.
  Lua(R"(assert(Engine.SceneObject.Find("QuickSDKUtil") and not Engine.SceneObject.Find("ThinkingAnalytics"))
         Tessark.ThinkingDataUtil.Instance:CustomEvent("won")
         assert(Engine.SceneObject.Find("ThinkingAnalytics")))");
  auto& analytics = dynamic_cast<LocalAnalytics&>(Analytics::Get());
  std::string events;
  // The three start events come before the login and have no account. The last event has one
  // although the object was made anew, and the restart adds no second set of start events.
  for (const auto& entry : analytics.events) events += entry.event + ":" + entry.account_id + " ";
  EXPECT_EQ(events, "start_app: start_updater: start_game: won:account ");
  EXPECT_EQ(analytics.events.back().properties["level"], ToValue(1));
  EXPECT_EQ(analytics.user_properties["level"], ToValue(2));
}

}  // namespace
}  // namespace Tessark
