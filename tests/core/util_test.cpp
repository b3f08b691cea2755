#include "core/util/util.h"

#include <sys/stat.h>

#include <filesystem>

#include "platform/base/files.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "support/host_test.h"

namespace Tessark {
namespace {

class UtilTest : public HostTest {
 protected:
  void SetUp() override {
    SetGlobal("dir", ToValue(root / ""));
    Lua(R"(
      Util = Tessark.Util
      function items(array, describe)
        local all = {}
        for i = 0, array.Length - 1 do all[#all + 1] = describe(array[i]) end
        return table.concat(all, " ")
      end
      function paths(array)
        local all = {}
        items(array, function(path) table.insert(all, path:sub(#dir + 1)) end)
        table.sort(all)
        return table.concat(all, " ")
      end)");
  }
};

TEST_F(UtilTest, HashesMatchThePublishedVectors) {
  Lua(R"(
    same(Util.md5(""), "d41d8cd98f00b204e9800998ecf8427e")
    same(Util.md5({97, 98, 99}), "900150983cd24fb0d6963f7d28e17f72")
    same(Util.HashToMD5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72")
    fails("invalid arguments to method: Tessark.Util.md5", Util.md5, true)
    same(Util.Sha256("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD")
    same(Util.HMACSHA256("what do ya want for nothing?", "Jefe"),
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843")
    same(items(Util.HMACSHA256Bytes("", ""), function(b) return ("%02x"):format(b) end):gsub(" ", ""),
         "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"))");
}

TEST_F(UtilTest, Md5fileHashesAReadOnlyFileOfSeveralBlocksAndWrapsFailures) {
  root.Write("million", std::string(1'000'000, 'a'));
  chmod((root / "million").c_str(), 0444);
  ASSERT_EQ(mkfifo((root / "pipe").c_str(), 0600), 0);
  Lua(R"(
    same(Util.md5file(dir .. "million"), "7707d6ae4e027c70eea2a935c2296f21")
    for _, name in ipairs{"none", "pipe", ""} do
      fails("md5file() fail, error:cannot open", Util.md5file, dir .. name)
    end)");
}

TEST_F(UtilTest, EncodingsGoBothWays) {
  Lua(R"(
    for plain, coded in pairs{[""] = "", f = "Zg==", fo = "Zm8=", ["\0\255\254"] = "AP/+"} do
      same(Util.Encode(plain), coded)
      same(Util.Encode2(plain), coded)
      same(Util.Encode3(Util.StringToByteArray(plain)), coded)
      same(Util.Decode2(coded), plain)
      same(Util.ByteArrayToString(Util.Decode(coded)), plain)
    end
    same(Util.Decode2("Zm\r\n8 ="), "fo")
    for _, bad in ipairs{"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Z=g=", "Zm9-", "Zm9\0"} do
      fails("not valid Base64", Util.Decode, bad)
    end
    same(Util.Decode({72, 105, 200}), "Hi?")

    local bytes = Util.Tools1("abc", "\1\2")
    same(Util.ByteArrayToString(bytes), "``b")
    same(Util.Tools2(bytes, "\1\2"), "abc")
    same(bytes[0], 97)
    same(Util.Tools1("", "").Length, 0)
    assert(not pcall(Util.Tools1, "a", "")))");
}

TEST_F(UtilTest, ReadFileHonoursByteOrderMarks) {
  Lua(R"(
    for _, bytes in ipairs{"a😀", "\239\187\191a😀", "\255\254a\0\61\216\0\222", "\254\255\0a\216\61\222\0",
                           "\255\254\0\0a\0\0\0\0\246\1\0", "\0\0\254\255\0\0\0a\0\1\246\0"} do
      Util.WriteBinaryFile(dir .. "f", bytes)
      same(Util.ReadFile(dir .. "f"), "a😀")
      same(Util.ReadBinaryFile(dir .. "f"), bytes)
      same(Util.ReadAllBytes(dir .. "f").Length, #bytes)
    end)");
}

TEST_F(UtilTest, FilesAreWrittenCopiedAndDeleted) {
  Lua(R"(
    local a, b = dir .. "x/y/a", dir .. "x/b"
    fails("cannot open", Util.WriteFile, a, "one")
    Util.CreateDirectory(dir .. "x/y")
    Util.WriteFile(a, "one")
    Util.WriteBinaryFile2(b, {50})
    fails("File exists", Util.CopyFile, a, b, false)
    same(Util.ReadFile(b), "2")
    Util.CopyFile(a, b, true)
    same(Util.ReadFile(b), "one")
    same(paths(Util.GetFiles(dir .. "x/")), "x/b")
    same(paths(Util.GetDirectories(dir .. "x")), "x/y")
    same(Util.GetDirectorieAllFiles(dir .. "x")[1], a)
    near(Util.GetLastWriteTime(a) / 1e7 - 11644473600, Util.GetTimeStamp(), 60)
    same(Util.IsFileExists(dir .. "x"), false)
    same(Util.IsFileInUse(a), false)
    Util.DeleteFile(a)
    Util.DeleteFile(a)
    same(Util.IsFileInUse(a), true)
    fails("zero byte", Util.DeleteFile, b .. "\0")
    fails("no such folder", Util.DeleteDirectory, b)
    Util.DeleteDirectory(dir .. "x")
    same(Util.IsDirectoryExists(dir .. "x"), false)
    fails("No space left", Util.WriteFile, "/dev/full", "lost")

    -- An atomic write leaves the old file or the new one, and never its temporary file.
    Util.CreateDirectory(dir .. "x/folder")
    Util.WriteFileAtomically(dir .. "x/new", "a\0b")
    Util.WriteFileAtomically(dir .. "x/new", "whole")
    same(Util.ReadFile(dir .. "x/new"), "whole")
    fails("cannot replace", Util.WriteFileAtomically, dir .. "x/folder", "lost")
    fails("cannot open", Util.WriteFileAtomically, dir .. "x/none/file", "lost")
    same(paths(Util.GetFiles(dir .. "x")), "x/new")

    -- A sync that could not be made is an error, never a silent success.
    Util.SyncFolder(dir .. "x")
    fails("cannot sync the folder " .. dir .. "x/new: Not a directory", Util.SyncFolder, dir .. "x/new")
    fails("No such file", Util.SyncFolder, dir .. "x/none")
    fails("Not a directory", Util.CreateDirectory, dir .. "x/new/inner"))");
}

TEST_F(UtilTest, CopyFolderTakesAnyEndingAndNeverCopiesItself) {
  root.Write("A/f", "1");
  root.Write("A/sub/g", "2");
  std::filesystem::create_directory_symlink(root / "A", root / "A/sub/loop");
  Lua(R"(
    for _, ending in ipairs{"", "/", "\\"} do
      Util.CopyFolder(dir .. "A" .. ending, dir .. "B" .. ending)
      same(paths(Util.GetDirectorieAllFiles(dir .. "B")), "B/f B/sub/g")
      Util.DeleteDirectory(dir .. "B")
    end
    for _ = 1, 2 do
      Util.CopyFolder(dir .. "A", dir .. "A/sub/in")
      same(paths(Util.GetDirectorieAllFiles(dir .. "A")), "A/f A/sub/g A/sub/in/f A/sub/in/sub/g")
    end
    fails("cannot copy", Util.CopyFolder, dir .. "none", dir .. "C"))");
}

TEST_F(UtilTest, AttachedInfoIsEditedAndFiltered) {
  Spawn(R"({"name": "Root", "components": [
      {"type": "Tessark.AttachtInfo", "param": [["a", "1"], ["b", "2"], {"key": "a", "value": "3"}]}],
    "children": [
      {"name": "Two", "components": [{"type": "Tessark.AttachtInfo", "param": [["a", "2"], ["", "x"]]}]},
      {"name": "Off", "active": false,
       "components": [{"type": "Tessark.AttachtInfo", "param": [["b", ""]]}]}]})");
  Lua(R"(
    local function find(filter, inactive)
      return items(Util.GetAttachtInfoInChildren(Root, filter, inactive), function(c) return c.name end)
    end
    same(find("a=1,b", true), "Root Off")
    same(find("a=1,b", false), "Root")
    same(find("a=2=9", true), "Two")
    same(find("a=3", true), "")
    same(find("", true), "Two")

    local info = Root:GetComponent(Tessark.AttachtInfo.GetClassType())
    info:SetValue("a", "4")
    same(info:GetValue("a") .. info.param:Get(2).value, "43")
    info:SetValue("a", nil)
    info:SetValue("c", nil)
    same(info.param.Count, 1)
    info.param = List_AttachtInfoKeyValue()
    info.param:Add(nil)
    info:SetValue("c", "5")
    same(info:GetValue("c"), "5")
    same(info:GetValue("b"), nil)

    Util.SetGameObjAllLayer(Root, 9)
    same(Root.transform:GetChild(1).object.layer, 9))");
}

TEST_F(UtilTest, UiIsTranslatedOnceAndFoundUnderThePointerByLayer) {
  Lua("Engine.Screen.SetResolution(64, 64)");
  Spawn(R"({"name": "Page", "rect": {}, "components": [{"type": "Engine.UI.Canvas"}], "children": [
    {"name": "Under", "layer": 5, "rect": {"size_delta": [40, 40]},
     "components": [{"type": "Engine.UI.Text", "text": "One"}]},
    {"name": "Over", "layer": 9, "rect": {"size_delta": [10, 10]}, "components": [{"type": "Engine.UI.Image"}]},
    {"name": "Off", "active": false, "components": [{"type": "Engine.UI.Text", "text": "one"}]}]})");
  Lua(R"(
    local function text(i) return Page.transform:GetChild(i).object:GetComponent(Engine.UI.Text.GetClassType()).text end
    Tessark.GameMgr.instance.translation:Add("one", "eins")
    Tessark.GameMgr.instance.translation:Add("eins", "again")
    Util.TranslateUI(Page)
    same(text(0) .. text(2), "Oneeins"))");
  for (const auto& [x, hits] :
       {std::pair(32, "true true"), {45, "true false"}, {60, "false false"}}) {
    Input::FeedMouseMove(Vector2(x, 32));
    RunFrames();
    EXPECT_EQ(Lua("return ('%s %s'):format(Util.IsRayUI(), Util.IsRayByType(9))"), hits);
  }
}

TEST_F(UtilTest, TheLiveVirtualCameraDrivesTheMainCamera) {
  Lua("Engine.Screen.SetResolution(8, 8)");
  Spawn(R"({"name": "Set", "children": [
    {"name": "Eye", "tag": "MainCamera", "components": [{"type": "Engine.Camera"}]},
    {"name": "Hero", "position": [1, 0, 0]},
    {"name": "Chase", "components": [
      {"type": "Engine.VirtualCamera", "field_of_view": 40,
       "follow": {"object": "Set/Hero"}, "look_at": {"object": "Set/Hero"}},
      {"type": "Engine.Transposer", "follow_offset": [0, 5, -5], "damping": 0.5},
      {"type": "Engine.Composer"}]},
    {"name": "Still", "position": [0, 9, 0],
     "components": [{"type": "Engine.VirtualCamera", "priority": 1}]}]})");
  RunFrames();
  Lua(R"(
    local function camera(i) return Set.transform:GetChild(i).object:GetComponent(Engine.VirtualCamera.GetClassType()) end
    eye, chase = Engine.Camera.main, camera(2)
    near(eye.transform.position, Vector3(1, 5, -5))
    near(eye.transform.rotation, Quaternion.Euler(45, 0, 0))
    same(eye.field_of_view, 40)
    assert(Util.GetVircamComposer(chase) and not Util.GetVircamTransposer(camera(3)))
    Util.GetVircamTransposer(chase).follow_offset = Vector3(100, 5, -5))");
  RunSeconds(0.5);
  Lua("near(eye.transform.position, Vector3(100, 5, -5), 0.01) chase.enabled = false");
  RunFrames();
  Lua(R"(near(eye.transform.position, Vector3(0, 9, 0))
         Util.SetCameraLayerCullDistances(eye, 3, 7)
         Util.SetCameraLayerCullDistances(eye, 8, 50)
         assert(not pcall(Util.SetCameraLayerCullDistances, eye, 32, 1)))");
  EXPECT_EQ(Camera::main()->layer_cull_distances,
            (std::array<float, 32>{0, 0, 0, 0, 0, 0, 0, 0, 50}));
}

TEST_F(UtilTest, FactoriesCheckTheirLengthAndHostGCFreesWhatScriptsDropped) {
  const std::weak_ptr<HostObject> dropped = [this] {
    Lua("list = Util.GetFloatNewList()");
    return GetGlobal("list").shared();
  }();
  Lua(R"(
    same(Util.NewVector3Array(3)[2], Vector3())
    same(Util.NewStringArray(2).Length, 2)
    fails("cannot have -1 items", Util.NewStringArray, -1)
    assert(Util.GetLocalIPAddress():match("^[%d.]*$") and Util.GetLocalIPAddress() ~= "127.0.0.1")
    list = nil
    collectgarbage = function() error("the host asked the scripts' own") end
    coroutine.wrap(function() Util.HostGC() end)())");
  EXPECT_TRUE(dropped.expired());
}

}  // namespace
}  // namespace Tessark
