/*
 * Puts components into a scene and checks how each turns an engine event (mounting, contact, ray
 * hit, video progress) into a message for the script receiver. The JSON given to Spawn names an
 * object, and the Lua code then reaches it as a global of that name. Messages gather in the table
 * heard until Take empties it, while further keeps the extra arguments of the latest one. A check
 * on further therefore has to run before another message arrives, which is why many steps begin
 * with a check on the step before.
 */
#include "bridge/bridge_test.h"
#include "bridge/forwarders/mount_script.h"
#include "core/boot/game_mgr.h"
#include "platform/base/files.h"

namespace Tessark {
namespace {

using ForwardersTest = BridgeTest;

TEST_F(ForwardersTest, AMountedScriptTellsItsEndOnlyToTheScriptsThatTookItOver) {
  Connect();
  constexpr std::string_view kMounted = R"({"name": "Mounted",
      "components": [{"type": "Tessark.MountScript", "param": "{\"hp\":3}"}]})";
  // Joins one expected line per stage. The param string of the component is itself JSON, so it
  // appears in the message as the object {"hp":3} and not as quoted text.
  const auto lines = [](std::initializer_list<const char*> stages) {
    std::string text;
    for (const char* stage : stages) {
      text += fmt::format(R"({}mount.OnScript{} {{"param":{{"hp":3}}}})", text.empty() ? "" : "\n",
                          stage);
    }
    return text;
  };
  Spawn(kMounted);
  RunFrames();
  EXPECT_EQ(Take(), lines({"Awake", "Enable", "Start"}));
  // Nobody has called OnScrpitStart on this script, so its destruction sends nothing. Its guid is
  // kept for the count below.
  EXPECT_EQ(AnswerTo("guid = further[1].guid Engine.Object.Destroy(Mounted)"), "");

  // Awake arrives while the object is being spawned, so the handler can take the script over
  // before its later stages.
  Lua("function react(text) if text:find('Awake') then further[1]:OnScrpitStart() end end");
  const Ref<SceneObject> kept = Spawn(kMounted);
  Spawn(kMounted);
  // Guids count up by one for each mounted script: the kept one has guid + 1, and the second,
  // heard last, guid + 2.
  Lua("same(further[1].guid, guid + 2)");
  RunFrames();
  Take();
  // Two scripts are alive, yet one pair of lines comes back, so the other has to stay quiet.
  EXPECT_EQ(AnswerTo("Engine.Object.Destroy(Mounted)"), lines({"Disable", "Destroy"}));

  // The script that took over the kept object goes away with the state switch. Connect registers a
  // new receiver, so the silence below is not for want of a listener.
  GameMgr::instance->GotoState(3);
  RunFrames();
  Connect();
  kept->DestroyNow();
  EXPECT_EQ(Take(), "");
}

TEST_F(ForwardersTest, AMountedScriptIsSilentWithoutABootComponentOrAnOwner) {
  WriteFile("scenes/main.json", R"({"objects": [
      {"name": "Early", "components": [{"type": "Tessark.MountScript"}]},
      {"name": "CanvasUI", "components": [{"type": "Engine.UI.CanvasScaler"}]},
      {"name": "GameMgr", "components": [{"type": "Tessark.GameMgr"}]}]})");
  // The script has the value helpers and an empty Main and Update, so nothing moves the game on
  // from the updater state.
  WriteFile("packaged/lua64/Updater.lua", Files::Read(kShowcase + "/scripts/values.lua") +
                                              "function Main() end function Update() end");
  StartGame();
  ASSERT_EQ(GameMgr::instance->state, GameMgr::StateUpdater);
  // The receiver made by Prepare calls same for each message, so the name has to exist before the
  // first one comes.
  Lua("function same() end");
  Prepare();
  // A message queued by Early, which precedes GameMgr in the scene, would show up here beside the
  // start message.
  EXPECT_EQ(AnswerTo("sdk:RegisterLuaObj(receiver)"), "OnSDKStartFinish {}");
  const Ref<MountScript> unowned = SceneObject::New("Unowned")->AddComponent<MountScript>();
  Take();
  unowned->DestroyNow();
  EXPECT_EQ(Take(), "");
}

TEST_F(ForwardersTest, ContactsCarryTheTagUntilTheyAreMuted) {
  Connect();
  Spawn(R"({"name": "Wall", "components": [{"type": "Engine.BoxCollider2D", "is_trigger": true},
                                           {"type": "Tessark.CollisionCallBack", "tag": "wall"}]})");
  Spawn(R"({"name": "Ball", "position": [0, 0.9, 0],
            "components": [{"type": "Engine.CircleCollider2D"}, {"type": "Engine.RigidBody2D"}]})");
  // A frame slightly longer than one fixed step runs a single physics step in spite of rounding,
  // so each text returned belongs to one step.
  const auto step = [this](const char* code) {
    Lua(code);
    World::Current().RunFrame(Time::kFixedStep * 1.001);
    return Take();
  };
  EXPECT_EQ(step("back = Wall:GetComponent(Tessark.CollisionCallBack.GetClassType())"),
            R"(physics.OnTriggerEnter2D {"tag":"wall"})");
  // Assigning the field leaves the message text as it was: the contact still says "wall", though
  // GetTag gives 'direct' in the next step. SetTag is what changes the text.
  EXPECT_EQ(step("assert(further[1] == Wall and further[2].object == Ball) back.tag = 'direct'"),
            R"(physics.OnTriggerStay2D {"tag":"wall"})");
  // The switch belongs to the type and not to one component, so it has to be turned back before
  // the next contact can be heard.
  EXPECT_EQ(step("same(back:GetTag(), 'direct') Tessark.CollisionCallBack.stop_call_back = true"),
            "");
  EXPECT_EQ(step("Tessark.CollisionCallBack.stop_call_back = false back:SetTag('t') "
                 "Ball:SetActive(false)"),
            R"(physics.OnTriggerExit2D {"tag":"t"})");
  // Without is_trigger the same pair of objects reports through the Collision messages, whose
  // second argument holds the other object under collider.
  EXPECT_EQ(step("Wall:GetComponent(Engine.BoxCollider2D.GetClassType()).is_trigger = false "
                 "Ball:SetActive(true)"),
            R"(physics.OnCollisionEnter2D {"tag":"t"})");
  EXPECT_EQ(step("same(further[2].collider.object, Ball)"),
            R"(physics.OnCollisionStay2D {"tag":"t"})");
  EXPECT_EQ(step("Ball:SetActive(false)"), R"(physics.OnCollisionExit2D {"tag":"t"})");
}

// Prepare makes the screen 32 by 32, so (16, 16) is its centre and (0, 0) a corner whose ray
// passes beside the boxes.
TEST_F(ForwardersTest, RaysGoThroughScreenPoints) {
  Connect();
  Lua("rays = sdk.physice_util fails('no camera', rays.Raycast, rays, 0, 0, 0)");
  Spawn(R"({"name": "Eye", "tag": "MainCamera", "components": [{"type": "Engine.Camera"}]})");
  Spawn(
      R"({"name": "Near", "position": [0, 0, 5], "components": [{"type": "Engine.BoxCollider"}]})");
  Spawn(
      R"({"name": "Far", "position": [0, 0, 9], "components": [{"type": "Engine.BoxCollider"}]})");
  Spawn(R"({"name": "Ignored", "position": [0, 0, 2], "layer": 2,
            "components": [{"type": "Engine.BoxCollider"}]})");
  // The centre ray meets Near at depth 5 although Ignored stands at depth 2, because its layer is
  // left out. Along the z axis a length of 20 reaches both Near and Far, and a length of 6 just
  // Near. RaycastAll returns its hits and sends no message, hence the two lines expected below.
  Lua(R"(rays:Raycast(16, 16, 0)
         same(further[1].collider.object, Near)
         rays:Raycast(0, 0, 0)
         assert(further[1].collider == nil and further[1].distance == 0)
         same(rays:RaycastAll(0, 0, 0, 0, 0, 1, 20).Length, 2)
         same(rays:RaycastAll(0, 0, 0, 0, 0, 1, 6).Length, 1))");
  EXPECT_EQ(Take(), "physics.OnRaycast {\"is_hit\":true}\nphysics.OnRaycast {\"is_hit\":false}");
}

TEST_F(ForwardersTest, FiveVideoEventsAndAuthoredTextsReachTheScripts) {
  Connect();
  Spawn(R"({"name": "Bare", "components": [{"type": "Tessark.AVProUtil"}]})");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no video player")));
  // The video player comes after the component that needs it, and is found all the same.
  Spawn(R"({"name": "Screen", "components": [
      {"type": "Tessark.AVProUtil"}, {"type": "Engine.VideoPlayer"}, {"type": "CallLuaObj"}]})");
  EXPECT_EQ(
      AnswerTo(
          "player = Screen:GetComponent(Engine.VideoPlayer.GetClassType()) player:Open('none')"),
      "");
  // Any existing file will do as the video here, because the test looks at the order of events and
  // not at a picture.
  Lua("player:Open(Engine.Application.data_folder .. '/scenes/main.json') player:Play()");
  RunSeconds(2);
  EXPECT_EQ(Take(),
            "avpro_util.OnMetaDataReady {}\navpro_util.OnReadyToPlay {}\navpro_util.OnStarted {}\n"
            "avpro_util.OnFirstFrameReady {}\navpro_util.OnFinishedPlaying {}");
  // CallLua hands its text on without the usual wrapping, so the pattern in Take does not match
  // and leaves it whole.
  Lua("player:Close() Screen:SendMessage('CallLua', 'any text') same(further[1], Screen)");
  EXPECT_EQ(Take(), "any text");
}

}  // namespace
}  // namespace Tessark
