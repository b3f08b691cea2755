/*
 * Covers scrambled files, bundles loaded in the background, and downloads from files and a local
 * web server, with their limits, errors and cache. A test typically writes files or sets up
 * replies, starts the engine, issues requests from Lua and runs frames until they finish. Settings
 * in app.json are written before the start. Replies that halt midway wait on a flag shared with
 * the server, which lets a test look at an unfinished download.
 */
#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "core/loading/custom_stream.h"
#include "platform/assets/archive.h"
#include "platform/base/files.h"
#include "platform/render/textures/image.h"
#include "support/host_test.h"
#include "support/web_server.h"

namespace Tessark {
namespace {

using Reply = WebServer::Reply;
using Request = WebServer::Request;

// The generator has its default seed, so the bytes are the same on each run and a failure can be
// repeated.
std::string Noise(size_t size) {
  std::string bytes(size, '\0');
  std::ranges::generate(bytes, std::minstd_rand());
  return bytes;
}

/// The stored form, straight from its definition.
std::string Scrambled(std::string bytes, Scramble key = {}) {
  for (int64_t n = 0, length = std::ssize(bytes); n < length; ++n) {
    // The mask depends on the whole length as well as the position: with length 10, modulus 251
    // and multiplier 3, the first byte is combined with 11 % 251 * 3 = 33. XOR undoes itself, so
    // the same function also restores the plain bytes.
    bytes[n] ^= static_cast<char>((length + n + 1) % key.modulus * key.multiplier);
  }
  return bytes;
}

// The last name looks like a path that climbs out of a folder, but it has to work as a plain name
// within the archive.
const ArchiveFiles kFiles{
    {"hero.json", R"({"components": [{"type": "Tessark.AttachtInfo", "param": [["hp", "3"]]}]})"},
    {"level.json", R"({"objects": [{"name": "Level"}]})"},
    {"../../note.txt", "hello"}};

class LoadingTest : public HostTest {
 protected:
  void Start() {
    // Joining with an empty name leaves a slash at the end, which scripts rely on when they write
    // dir .. "bundle".
    SetGlobal("dir", ToValue(root / ""));
    SetGlobal("base", ToValue(server.url()));
    Lua("Util, WWWEx = Tessark.Util, Tessark.WWWEx");
  }

  /// Leaves the finished download in the global "www".
  void Fetch(const std::string& expression) {
    Lua("www = " + expression);
    // The expression may yield a WWWEx, whose inner download is polled, or a download itself, as
    // LoadFromCacheOrDownload returns.
    RunUntil(*this, "(www.GetClassType() == WWWEx.GetClassType() and www.www or www).is_done");
  }

  void LoadBundle(std::string_view stored) {
    root.Write("bundle", stored);
    // The request is kept in a global of its own, so it can still be examined after the loader has
    // been disposed of or collected.
    Lua("loader = Util.LoadFromStreamAsync(dir .. 'bundle') request = "
        "loader.resBundleCreateRequest");
  }

  std::atomic<bool> released = false;
  WebServer server;

  /// Announces 1,000 bytes, sends half and sends the rest once `released`.
  Reply Halting() {
    return {.stream =
                [this](size_t offset) {
                  // The first call, at offset 0, returns at once. The second, at 500, blocks until
                  // the flag is no longer false.
                  if (offset > 0) released.wait(false);
                  return std::string(500, 'x');
                },
            .length = 1000};
  }

  void Release() {
    // The flag is set before the notification, since a woken waiter checks the value again and
    // would go on sleeping if it were still false.
    released = true;
    released.notify_all();
  }

  // This body runs before the members are destroyed, so a reply that still waits is let go before
  // the server is taken down.
  ~LoadingTest() override { Release(); }
};

TEST_F(LoadingTest, TheStreamGivesThePlainBytesHoweverItIsRead) {
  // The stream takes its key from the app's settings, so these numbers have to match the ones
  // given to Scrambled below.
  WriteFile("app.json", R"({"scramble_modulus": 1009, "scramble_multiplier": -77})");
  StartEngine();
  const std::string plain = Noise(70'000);
  root.Write("file", Scrambled(plain, {1009, -77}));
  Util::CustomStream stream(root / "file", FileMode::kOpen);
  // The reads jump back and forth: the whole file, a single byte, seven bytes across 32,768 and a
  // stretch across several rounds of the modulus.
  for (const auto& [position, count] : {std::pair(0, 70'000), {5, 1}, {32'765, 7}, {999, 4096}}) {
    // One spare byte on each side shows that a read touches just the range it was given.
    const Bytes array = ToBytes(std::string(count + 2, '-'));
    stream.Seek(position);
    EXPECT_EQ(stream.Read(array, 1, count), count);
    EXPECT_TRUE(ToText(array) == "-" + plain.substr(position, count) + "-") << position;
  }
  const Bytes tail = ToBytes("----");
  // Two bytes are left before the end, so a read of four returns 2 and leaves the rest of the
  // array alone. A range that overruns the array itself is an error instead.
  stream.Seek(69'998);
  EXPECT_EQ(stream.Read(tail, 0, 4), 2);
  EXPECT_EQ(ToText(tail), plain.substr(69'998) + "--");
  EXPECT_THAT([&] { stream.Read(tail, 1, 4); }, FailsWith("do not fit"));
}

TEST_F(LoadingTest, TheStreamWritesOnlyAWholeFile) {
  StartEngine();
  Util::CustomStream stream(root / "file", FileMode::kCreate);
  const Bytes array = ToBytes("content");
  // The mask needs the final length, so a part of the content cannot be written by itself.
  EXPECT_THAT([&] { stream.Write(array, 0, 3); }, FailsWith("written whole"));
  stream.Write(array, 0, 7);
  EXPECT_EQ(Files::Read(root / "file"), Scrambled("content"));
  // Writing scrambles the caller's array in place, so it no longer holds the plain content
  // afterwards.
  EXPECT_EQ(ToText(array), Scrambled("content"));
  // Going back to the start does not permit a second write.
  stream.Seek(0);
  EXPECT_THAT([&] { stream.Write(array, 0, 7); }, FailsWith("written whole"));
}

TEST_F(LoadingTest, ABundleGivesTemplatesAssetsAndScenes) {
  Start();
  LoadBundle(Scrambled(WriteArchive(kFiles)));
  // The load goes on in the background, and until it is done a second load of the same file is
  // refused. A missing file fails at the call and not later through the request.
  Lua(R"(same(request.is_done, false)
         fails("in use", Util.LoadFromStreamAsync, dir .. "bundle")
         fails("cannot open", Util.LoadFromStreamAsync, dir .. "none"))");
  RunFrames();
  // Disposing of the loader frees the file but leaves the bundle usable. Names are looked up in
  // the archive alone, so a path that exists on disk is not found. Unload(false) takes the bundle
  // away, yet the loaded template and the scene already asked for still work after the next frame.
  Lua(R"(
    loader:Dispose()
    same(Util.IsFileInUse(dir .. "bundle"), false)
    local bundle = request.bundle
    same(bundle:Load("../../note.txt").text, "hello")
    fails("no file /etc/passwd", bundle.Load, bundle, "/etc/passwd")
    hero = bundle:Load("hero.json")
    bundle:LoadScene("level.json")
    bundle:Unload(false)
    same(request.bundle, nil))");
  RunFrames();
  Lua(R"(assert(Engine.SceneObject.Find("Level"))
         same(Util.GetAttachtInfoInChildren(Engine.Object.Instantiate(hero), "hp=3", false).Length, 1))");
}

TEST_F(LoadingTest, ADamagedOrAbandonedLoadEndsWithoutABundle) {
  Start();
  // Noise hardly compresses, so the archive stays large and its load is still running after one
  // frame, as the last two cases require.
  const std::string archive = WriteArchive({{"large", Noise(2'500'000)}});
  std::string flipped = archive;
  flipped[1'000'000] ^= 1;
  // In turn: an empty file, one that was never scrambled, a wrong key, a missing end, a single
  // changed bit, and a loader disposed of or collected midway. In each case the request has to
  // finish with an error and no bundle.
  const std::pair<std::string, const char*> cases[] = {
      {"", ""},
      {archive, ""},
      {Scrambled(archive, {251, 3}), ""},
      {Scrambled(archive.substr(0, archive.size() - 30)), ""},
      {Scrambled(flipped), ""},
      {Scrambled(archive), "same(request.is_done, false) loader:Dispose()"},
      {Scrambled(archive), "same(request.is_done, false) loader = nil collectgarbage()"}};
  for (const auto& [stored, meanwhile] : cases) {
    LoadBundle(stored);
    RunFrames();
    Lua(meanwhile);
    RunFrames(5);
    EXPECT_EQ(Lua("return request.is_done and request.error ~= nil and not request.bundle"), "True")
        << &stored - &cases[0].first;
    // Dropping the loader lets go of the file, which the next round writes and loads again under
    // the same name.
    Lua("loader = nil collectgarbage()");
  }
  // The same archive loads when it is whole, so the failures above come from what was done to it.
  LoadBundle(Scrambled(archive));
  RunFrames(5);
  Lua("same(#request.bundle:Load('large').text, 2500000)");
}

TEST_F(LoadingTest, TheManagerUnloadsFromTheNewestUpToARunningLoad) {
  Start();
  root.Write("plain", WriteArchive(kFiles));
  LoadBundle(Scrambled(WriteArchive(kFiles)));
  // The inner download is stored in the global, and the frames run while waiting also let the
  // bundle request finish.
  Fetch("WWWEx('file://' .. dir .. 'plain').www");
  // Cleaning goes backwards from the newest entry. It unloads www, meets the download that has not
  // finished and stops with false, which leaves three entries and does not touch the older
  // request.
  Lua(R"(
    mgr = Tessark.GameMgr.instance.bundle_mgr
    same(mgr:CleanLoadingBundle(), true)
    assert(www.bundle)
    for _, each in ipairs{request, "other", Engine.Download("file:///none"), www, "gone"} do
      mgr:NotifyStartLoading(each)
    end
    mgr:NotifyFinishLoading("gone")
    same(mgr:CleanLoadingBundle(), false)
    same(mgr.loading_bundle.Count, 3)
    assert(request.bundle and not www.bundle))");
  // The download of the missing file has failed by now, so cleaning can pass it and reach the
  // oldest request. The text "other" is nothing it can unload and stays in the list.
  RunFrames();
  Lua(R"(same(mgr:CleanLoadingBundle(), true)
         same(mgr.loading_bundle.Count .. mgr.loading_bundle:Get(0), "1other")
         same(request.bundle, nil))");
}

TEST_F(LoadingTest, RequestsCarryTheirBodiesFormsAndHeaders) {
  server.On("echo", [](Request in) {
    return Reply{in.method + "|" + in.headers["X-Key"] + "|" + in.body, 200, {{"X-Answer", "42"}}};
  });
  server.On("form", [](Request in) { return Reply{in.form["a b"] + "|" + in.form["file"]}; });
  server.On("moved", [](Request) { return Reply{"", 302, {{"Location", "/echo"}}}; });
  Start();
  Fetch("WWWEx(base .. 'moved')");
  // The redirect is followed with a plain GET, and the headers are those of the final answer, so
  // Location is not among them.
  Lua(R"(same(www.text, "GET||")
         same(www.error, nil)
         same(www.responseHeaders:Get("X-Answer"), "42")
         same(www.responseHeaders:Contains("Location"), false)
         headers = Util.NewStringStringDictionary()
         headers:Add("X-Key", "k"))");
  // Giving a body turns the request into a POST. The zero byte in the middle has to survive both
  // the transfer and the file.
  Fetch("WWWEx(base .. 'echo', {97, 0, 98}, headers)");
  Lua(R"(Util.WriteWWWToFile(dir .. "saved", www.www)
         same(Util.ReadBinaryFile(dir .. "saved"), "POST|k|a\0b")
         headers:Set("X-Key", "k\r\nX-Other: 1")
         fails("one line", WWWEx, base, {}, headers)
         form = Engine.WebForm()
         form:AddField("a b", "1&2=é"))");
  Fetch("WWWEx(base .. 'form', form)");
  // The file's bytes are a line break and a dash, much like the start of a multipart boundary, and
  // its name contains a quote. Neither may break up the form.
  Lua("same(www.text, '1&2=é|') form:AddFile('file', {13, 10, 45}, 'n\"ame', 'text/plain')");
  Fetch("WWWEx(base .. 'form', form)");
  // Escaping writes a space as a plus sign. Unescaping accepts small hex digits and leaves an
  // incomplete sequence such as %4% as it is. In UTF-16 the same letter becomes two bytes, the low
  // one first.
  Lua(R"(same(www.text, "1&2=é|\r\n-")
         same(WWWEx.EscapeURL("a b/é"), "a+b%2F%C3%A9")
         same(WWWEx.UnEscapeURL("a+b%2f%C3%A9%4%"), "a b/é%4%")
         same(WWWEx.EscapeURL("é", Engine.TextEncoding.Utf16), "%E9%00")
         www.www = nil
         assert(not pcall(function() return www.text end)))");
}

TEST_F(LoadingTest, ContentBecomesTexturesAndClips) {
  using namespace std::string_literals;
  root.Write("a picture", Image{2, 1, {{255, 0, 0, 255}, {0, 0, 255, 255}}}.EncodePng());
  // The s suffix keeps the zero bytes; as a plain C string the content would end at the first of
  // them.
  root.Write("sound",
             "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x80\x3E\0\0\2\0\x10\0"
             "data\4\0\0\0\1\0\2\0"s);
  Start();
  // The %20 in the address has to be decoded to reach the file with a space in its name.
  Fetch("WWWEx('file://' .. dir .. 'a%20picture')");
  // Loading into a texture of 4 by 4 gives it the picture's size. The unreadable texture refuses
  // access to its pixels.
  Lua(R"(near(www.texture:GetPixel(1, 0), Color(0, 0, 1))
         local unreadable, own = www.textureNonReadable, Engine.Texture2D(4, 4)
         assert(not pcall(unreadable.GetPixel, unreadable, 0, 0))
         www:LoadImageIntoTexture(own)
         same(own.width, 2)
         fails("the download", www.GetAudioClip, www))");
  Fetch("WWWEx('file://' .. dir .. 'sound')");
  Lua(R"(near(www:GetAudioClip(true, false, Engine.AudioType.Wav).length * 8000, 2)
         assert(not pcall(function() return www.texture end)))");
}

TEST_F(LoadingTest, ProgressIsSeenWhileFramesGoOn) {
  server.On("slow", [this](Request) { return Halting(); });
  Start();
  Lua("www, dropped = WWWEx(base .. 'slow'), WWWEx(base .. 'slow')");
  // Half of the announced 1,000 bytes has arrived, so progress is 0.5, but the body stays empty
  // until the download is done. Disposing of a running download ends it at once with an error.
  RunUntil(*this, "www.bytesDownloaded == 500");
  Lua(R"(same(www.progress, 0.5)
         assert(www.keepWaiting and www.bytes.Length == 0)
         fails("not done", Util.WriteWWWToFile, dir .. "saved", www.www)
         dropped:Dispose()
         assert(dropped.isDone and dropped.error))");
  Release();
  RunUntil(*this, "www.isDone");
  Lua("same(www.bytes.Length, 1000) same(www.error, nil) same(dropped.text, '')");
}

// On its own, since a slow machine would run any other download into so short a patience too.
TEST_F(LoadingTest, AStalledServerEndsInAnError) {
  WriteFile("app.json", R"({"download_stall_seconds": 1})");
  // Nothing releases this reply before the fixture is destroyed, so the wait can end only through
  // the limit of one second. The 500 bytes that did arrive are not handed out.
  server.On("stall", [this](Request) { return Halting(); });
  Start();
  Fetch("WWWEx('" + server.url() + "stall')");
  EXPECT_THAT(Lua("return www.error"), HasSubstr("stalled"));
  Lua("same(www.text, '')");
}

TEST_F(LoadingTest, ADownloadStopsAtTheLimitOfTheAppOrOfItsScript) {
  WriteFile("app.json", R"({"download_max_bytes": 1000})");
  root.Write("file", std::string(600, 'x'));
  server.On("told", [](Request) { return Reply{std::string(600, 'x')}; });
  server.On("untold", [](Request) {
    // No length is announced here, so the limit can be noticed only by counting what arrives.
    return Reply{.stream = [](size_t offset) { return offset < 2000 ? "xx" : ""; }};
  });
  Start();
  const std::string base = server.url();
  const struct {
    std::string url;
    int limit;
    const char* error;
  } cases[] = {{base + "told", 0, "nil"},
               {base + "told", 599, "limit of 599 bytes"},
               {"file://" + root / "file", 100, "limit of 100 bytes"},
               {base + "untold", 5000, "limit of 1000 bytes"}};
  for (const auto& each : cases) {
    Lua(fmt::format("www = Engine.Download('{}')", each.url));
    if (each.limit) Lua(fmt::format("www.size_limit = {}", each.limit));
    RunUntil(*this, "www.is_done");
    EXPECT_THAT(Lua("return tostring(www.error)"), HasSubstr(each.error)) << each.url;
  }
  // A limit that comes late, as when the transfer has raced ahead of the script, counts as well.
  Lua("www = Engine.Download(base .. 'told')");
  RunUntil(*this, "www.is_done");
  // Lowering the limit on a finished download turns it into a failed one and drops its body.
  Lua("www.size_limit = 10");
  EXPECT_THAT(Lua("return www.error"), HasSubstr("limit of 10 bytes"));
  Lua("same(www.bytes.Length, 0) fails('negative', function() www.size_limit = -1 end)");
}

TEST_F(LoadingTest, ADownloadIntoAFileReplacesItWholeOrNotAtAll) {
  root.Write("source", std::string(600, 's'));
  server.On("told", [](Request) { return Reply{std::string(600, 't')}; });
  // Many blocks, each hashed as it arrives.
  std::string big(5 << 20, '\0');
  // The pattern repeats after 253 bytes, which does not divide block sizes that are powers of two,
  // so a lost or misplaced block would change the content.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 % 253);
  server.On("big", [&big](Request) { return Reply{big}; });
  server.On("cut", [](Request) {
    // After four of the 100 announced bytes the handler throws, which ends the connection early.
    return Reply{.stream = [](size_t offset) { return offset ? throw Error("cut") : "part"; },
                 .length = 100};
  });
  server.On("missing", [](Request) { return Reply{"not here", 404}; });
  server.On("slow", [this](Request) { return Halting(); });
  Start();
  SetGlobal("source", ToValue("file://" + root / "source"));
  const struct {
    const char* url;
    const char* before;
    const char* after;
    const char* error;
    std::string saved;
  } cases[] = {
      {"base .. 'told'", "www.www.file = dir .. 'saved'", "", "nil", std::string(600, 't')},
      {"source", "www.www.file = dir .. 'saved'", "", "nil", std::string(600, 's')},
      {"base .. 'big'", "www.www.file = dir .. 'saved'", "", "nil", big},
      // The body may be whole before the script names the file.
      {"base .. 'told'", "", "www.www.file = dir .. 'saved'", "nil", std::string(600, 't')},
      {"base .. 'told'", "www.www.size_limit = 10 www.www.file = dir .. 'saved'", "", "limit",
       "old"},
      {"base .. 'cut'", "www.www.file = dir .. 'saved'", "", "closed", "old"},
      {"base .. 'missing'", "www.www.file = dir .. 'saved'", "", "404", "old"},
      {"base .. 'told'", "www.www.file = dir .. 'no/folder/saved'", "", "cannot write", "old"},
      {"base .. 'told'", "", "www.www.file = dir .. 'no/folder/saved'", "cannot write", "old"}};
  for (const auto& each : cases) {
    // The target starts with other content, so each case can tell a complete replacement from an
    // untouched file.
    root.Write("saved", "old");
    // The first script part runs together with the request, before another frame; the second runs
    // once the download is done. The result must not depend on which of them names the file.
    Lua(fmt::format("www = WWWEx({}) {}", each.url, each.before));
    RunUntil(*this, "www.isDone");
    Lua(each.after);
    EXPECT_THAT(Lua("return tostring(www.error)"), HasSubstr(each.error)) << each.url;
    EXPECT_EQ(Files::Read(root / "saved"), each.saved) << each.url;
    EXPECT_EQ(Lua("return tostring(www.www.md5)"),
              each.saved == "old" ? "nil" : Util::md5(each.saved))
        << each.url;
    // A refused request keeps the server's answer only if it came before the file was named.
    if (std::string_view(each.error) != "404") {
      EXPECT_EQ(Lua("return www.www.bytes.Length"),
                std::to_string(each.saved == "old" ? 0 : each.saved.size()))
          << each.url;
    }
    // The body is gathered in a file next to the target, which must be gone after success and
    // failure alike.
    EXPECT_FALSE(Files::IsFile(root / "saved.part")) << each.url;
  }
  Lua(R"(fails("set once", function() www.www.file = dir .. "other" end)
         fails("needs a path", function() WWWEx(base .. "told").www.file = "" end)
         local cached = WWWEx.LoadFromCacheOrDownload(base .. "told", 1)
         fails("kept in memory", function() cached.file = dir .. "other" end))");
  // Once disposed of, a download leaves nothing, even when the rest of its body comes after.
  std::filesystem::remove(root / "saved");
  Lua("www = WWWEx(base .. 'slow') www.www.file = dir .. 'saved'");
  RunUntil(*this, "www.bytesDownloaded == 500");
  EXPECT_TRUE(Files::IsFile(root / "saved.part"));
  Lua("www:Dispose()");
  EXPECT_FALSE(Files::IsFile(root / "saved.part"));
  Release();
  // A further request keeps frames running, which gives the released rest of the old body time to
  // arrive.
  Lua("www = WWWEx(base .. 'told')");
  RunUntil(*this, "www.isDone");
  EXPECT_FALSE(Files::IsFile(root / "saved"));
  // A body held in memory has its MD5 too, until it is let go of.
  Lua(R"(same(www.www.md5, Tessark.Util.md5(www.text))
         www:Dispose()
         same(www.www.md5, nil))");
}

TEST_F(LoadingTest, EveryOtherKindOfFailureEndsInAnError) {
  root.Write("secret", "secret");
  // Without a length, the transfer counts as broken because its closing chunk never comes, not
  // because bytes are missing from a known total.
  const auto cut = [](size_t offset) -> std::string {
    return offset ? throw Error("cut") : "part";
  };
  server.On("cut", [&](Request) { return Reply{.stream = cut, .length = 100}; });
  server.On("cut-chunks", [&](Request) { return Reply{.stream = cut}; });
  // Only the announced size, 2 to the power of 40 bytes, is large, so the refusal must come from
  // the header.
  server.On("huge", [&](Request) { return Reply{.stream = cut, .length = size_t{1} << 40}; });
  server.On("loop", [](Request) { return Reply{"", 302, {{"Location", "/loop"}}}; });
  // A redirect from a web address must not lead to a local file, even one that exists.
  server.On("to-file", [this](Request) {
    return Reply{"", 302, {{"Location", "file://" + root / "secret"}}};
  });
  // This needs the openssl program on the machine. The certificate is signed by itself, so the
  // client has no reason to accept it.
  const std::string make_certificate = fmt::format(
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1 "
      "-out {} -keyout {} 2>/dev/null",
      root / "certificate", root / "key");
  ASSERT_EQ(std::system(make_certificate.c_str()), 0);
  const WebServer untrusted(root / "certificate", root / "key");
  // The temporary server is gone at the end of this statement, so nothing should be listening at
  // its address.
  const std::string closed = WebServer().url();

  Start();
  const std::pair<std::string, std::string> cases[] = {
      {server.url() + "none", "404"},          {server.url() + "cut", "closed"},
      {server.url() + "cut-chunks", "closed"}, {server.url() + "huge", "larger than its limit"},
      {server.url() + "loop", "redirects"},    {server.url() + "to-file", "\"file\""},
      {untrusted.url(), "certificate"},        {closed, "connect"},
      {"ftp://127.0.0.1/", "only http"},       {"file:///dev/zero", "not a file"}};
  for (const auto& [url, reason] : cases) {
    Fetch("WWWEx('" + url + "')");
    EXPECT_THAT(Lua("return www.error"), HasSubstr(reason)) << url;
    // A failed download has no body to write, and trying to write it is an error of its own.
    Lua("same(www.text, '') fails('has failed', Util.WriteWWWToFile, dir .. 'secret', www.www)");
  }
}

TEST_F(LoadingTest, TheCacheKeepsOnlyWholeBundlesWithTheRightCrc) {
  // The handler may run on a thread of the server while the test reads the count, hence the
  // atomic.
  std::atomic<int> requests = 0;
  const std::string archive = WriteArchive(kFiles);
  server.On("b", [&](Request) { return ++requests, Reply{archive}; });
  server.On("page", [](Request) { return Reply{"<html>"}; });
  Start();
  SetGlobal("archive", ToValue(archive));
  Lua("crc = require('zlib').crc32()(archive) Cached = WWWEx.LoadFromCacheOrDownload");
  const auto check = [&](const char* arguments, bool loads, int requests_so_far) {
    Fetch(fmt::format("Cached({})", arguments));
    EXPECT_EQ(Lua("return www.bundle ~= nil and not www.error"), BoolText(loads)) << arguments;
    EXPECT_EQ(requests, requests_so_far) << arguments;
  };
  check("base .. 'page', 1", false, 0);
  // A bundle with the wrong CRC is not kept, so the next call has to ask the server again.
  check("base .. 'b', 1, 5", false, 1);
  check("base .. 'b', 1, crc", true, 2);
  // The part after the question mark does not count towards the cache entry, so this is served
  // without a request. Another version, as in the next check, is an entry of its own.
  check("base .. 'b?token=2', 1", true, 2);
  check("base .. 'b', Engine.Hash128(('a'):rep(32))", true, 3);
  Lua("named = Engine.CachedBundle('../../name', Engine.Hash128(('b'):rep(32)))");
  check("base .. 'b', named, crc", true, 4);
  // With a name given, the address no longer matters: the server has no such page, yet the stored
  // bundle loads.
  check("base .. 'elsewhere', named, crc", true, 4);
  // The three entries are address b with two versions and the named one. The name's leading dots
  // have not moved its file out of the cache folder.
  Lua(R"(local files = Util.GetFiles(dir .. "persistent/cache")
         same(files.Length, 3)
         for i = 0, 2 do Util.WriteFile(files[i], "damaged") end)");
  // The damaged entry is noticed and fetched anew instead of being handed out.
  check("base .. 'b', 1", true, 5);
}

size_t MemoryFigure(const std::string& name) {
  std::ifstream status("/proc/self/status");
  // The file is a list of names, each ending in a colon, with figures in kilobytes. If the name is
  // not there, the stream ends and the result is 0.
  std::string word;
  while (status >> word && word != name + ":") continue;
  size_t kilobytes = 0;
  status >> kilobytes;
  return kilobytes * 1024;
}

TEST_F(LoadingTest, ALargeDownloadIsHeldOnce) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer keeps memory of its own";
#endif
  constexpr size_t kSize = 200'000'000;
  // The limit has to lie above kSize, or the downloads would be refused.
  WriteFile("app.json", R"({"download_max_bytes": 300000000})");
  const auto blocks = [](size_t offset) { return std::string(offset < kSize ? 100'000 : 0, 'x'); };
  server.On("sized", [&](Request) { return Reply{.stream = blocks, .length = kSize}; });
  server.On("chunked", [&](Request) { return Reply{.stream = blocks}; });
  Start();
  for (const std::string name : {"sized", "chunked"}) {
    // On Linux, writing 5 here resets the process's peak memory, VmHWM, to its present use. The
    // peak read later then belongs to this download alone.
    std::ofstream("/proc/self/clear_refs") << "5";
    const size_t before = MemoryFigure("VmRSS");
    Fetch("WWWEx(base .. '" + name + "')");
    // Writing the body out falls within the measured span, so a copy made for that would show as
    // well. Disposing and collecting give the memory back before the next round.
    Lua("same(www.bytes.Length, 2e8) Util.WriteWWWToFile('/dev/null', www.www) www:Dispose() "
        "collectgarbage()");
    const double copies = static_cast<double>(MemoryFigure("VmHWM") - before) / kSize;
    RecordProperty(name, std::to_string(copies));
    // The margin is for the libraries' code and buffers.
    EXPECT_LT(copies, 1.1) << name;
  }
  // Into a file, it is not held at all.
  std::ofstream("/proc/self/clear_refs") << "5";
  const size_t before = MemoryFigure("VmRSS");
  Lua("www = WWWEx(base .. 'sized') www.www.file = dir .. 'large'");
  RunUntil(*this, "www.isDone");
  EXPECT_EQ(Lua("return tostring(www.error)"), "nil");
  const double copies = static_cast<double>(MemoryFigure("VmHWM") - before) / kSize;
  RecordProperty("into a file", std::to_string(copies));
  // That is at most 20 MB for a body of 200 MB.
  EXPECT_LT(copies, 0.1);
  EXPECT_EQ(std::filesystem::file_size(root / "large"), kSize);
}

}  // namespace
}  // namespace Tessark
