// The disks that a power cut leaves, as the power-cut campaign rebuilds them from recorded changes.

#include "support/power_cut.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/base/files.h"
#include "support/recording.h"
#include "support/temp_folder.h"

namespace Tessark {
namespace {

using Kind = Change::Kind;
using Disk = PowerCut::Disk;
using testing::ElementsAre;
using namespace std::string_literals;

// The bytes land at `offset` of the file, so a file can be written in parts: "ne" at 0 and "w" at
// 2 make "new".
Change Write(const std::string& path, const std::string& bytes, uint64_t offset = 0) {
  return {.kind = Kind::kWrite, .path = path, .offset = offset, .bytes = bytes};
}
// For the changes that carry no bytes. `to` matters only to a rename, which is why the other kinds
// leave it empty.
Change Made(Kind kind, const std::string& path, const std::string& to = "") {
  return {.kind = kind, .path = path, .to = to};
}

class PowerCutTest : public testing::Test {
 protected:
  // Each test starts from a disk with the one file "list" holding "old"; the recorded changes are
  // replayed on top of it.
  PowerCutTest() { before.Write("list", "old"); }

  PowerCut Cuts(std::vector<Change> changes) const { return PowerCut(before.path(), changes); }

  TempFolder before;
};

TEST_F(PowerCutTest, AnAtomicReplaceIsOldOrWholeAndLastsOnlyOnceItsFolderIsSynced) {
  const PowerCut cuts = Cuts({
      Made(Kind::kCreate, "list.tmp"),          // 0
      Write("list.tmp", "ne"),                  // 1
      Write("list.tmp", "w", 2),                // 2
      Made(Kind::kSync, "list.tmp"),            // 3
      Made(Kind::kRename, "list.tmp", "list"),  // 4
      Made(Kind::kSyncFolder, ""),              // 5
      Write("list", "!", 3),                    // 6
  });
  const Disk old = {{"list", "old"}};
  // `cut` is how many changes were made before the power went, so a cut of 3 covers the changes 0
  // to 2. `lost` names, by their numbers, the changes among them that never reached the disk.
  const struct {
    size_t cut;
    std::set<size_t> lost;
    Disk disk;
  } cases[] = {
      {0, {}, old},
      // Bytes that were never synced are not there.
      {3, {}, {{"list", "old"}, {"list.tmp", ""}}},
      {4, {}, {{"list", "old"}, {"list.tmp", "new"}}},
      {4, {0}, old},
      {5, {}, {{"list", "new"}}},
      {5, {4}, {{"list", "old"}, {"list.tmp", "new"}}},
      // A rename whose source was lost is lost with it.
      {5, {0}, old},
      {5, {0, 4}, old},
      {7, {}, {{"list", "new"}}},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(cuts.After(each.cut, each.lost), each.disk) << each.cut;
  }
  // Only the creation and the rename can be lost, as both change the folder's entries; the writes
  // and the file's own sync are not listed. Once change 5 has synced the folder, nothing is left
  // to lose.
  EXPECT_THAT(cuts.Droppable(5), ElementsAre(0, 4));
  EXPECT_THAT(cuts.Droppable(6), ElementsAre());
}

TEST_F(PowerCutTest, AFolderLastsOnlyWithItsParentsSyncAndTakesWhatItHolds) {
  const PowerCut cuts = Cuts({
      Made(Kind::kMakeFolder, "a"),    // 0
      Made(Kind::kMakeFolder, "a/b"),  // 1
      Made(Kind::kCreate, "a/b/f"),    // 2
      Made(Kind::kSync, "a/b/f"),      // 3
      Made(Kind::kSyncFolder, "a/b"),  // 4
      Made(Kind::kSyncFolder, "a"),    // 5
      // Moved into another folder, the file is forced out by either folder's sync.
      Made(Kind::kRename, "a/b/f", "g"),  // 6
      Made(Kind::kSyncFolder, "a/b"),     // 7
      Made(Kind::kDelete, "list"),        // 8
      Made(Kind::kDeleteFolder, "a/b"),   // 9
      Made(Kind::kDeleteFolder, "a"),     // 10
  });
  // The entry of "a" stands in the root folder, which is never synced here, so change 0 can still
  // be lost. The changes 1 and 2 are held by the syncs of "a" and "a/b".
  EXPECT_THAT(cuts.Droppable(6), ElementsAre(0));
  EXPECT_EQ(cuts.After(6, {0}), (Disk{{"list", "old"}}));
  // A folder has no content at all, written `{}`, while an empty file has the content "". The two
  // must not be mixed up in an expected disk.
  EXPECT_EQ(cuts.After(6, {}), (Disk{{"a", {}}, {"a/b", {}}, {"a/b/f", ""}, {"list", "old"}}));
  EXPECT_THAT(cuts.Droppable(8), ElementsAre(0));
  EXPECT_EQ(cuts.After(8, {}), (Disk{{"a", {}}, {"a/b", {}}, {"g", ""}, {"list", "old"}}));
  // A folder deleted whole takes what a lost deletion would have left in it.
  EXPECT_EQ(cuts.After(11, {8, 9}), (Disk{{"g", ""}, {"list", "old"}}));
  EXPECT_EQ(cuts.After(11, {10}), (Disk{{"a", {}}, {"g", ""}}));
}

TEST_F(PowerCutTest, ALogReadsBackAsWrittenAndWithoutALastChangeCutShort) {
  const std::vector<Change> changes = {
      Write("odd\nname with \0 byte"s, "\0\n12 3"s, uint64_t{1} << 40),
      Made(Kind::kRename, "a", "b c"),
      Made(Kind::kSyncFolder, ""),
  };
  const std::string file = before / "log";
  {
    // The block closes the log before it is read.
    ChangeLog log(file);
    for (const Change& change : changes) log.Append(change);
  }
  EXPECT_EQ(ChangeLog::Read(file), changes);
  const std::string bytes = Engine::Files::Read(file);
  // One byte less makes the last of the three changes incomplete, and reading then gives the first
  // two.
  Engine::Files::Write(file, bytes.substr(0, bytes.size() - 1));
  EXPECT_EQ(ChangeLog::Read(file), std::vector(changes.begin(), changes.begin() + 2));
  // "none" is neither on the disk before nor created by a change, so a write to it cannot be
  // replayed.
  EXPECT_THROW(Cuts({Write("none", "x")}).After(1, {}), std::exception);
}

// Through the recording file system, what the host's own folder changes leave after a cut.
TEST(HostFoldersTest, EachFolderOnTheWayLastsAlsoOneThatAKilledRunMade) {
#ifndef TESSARK_RECORDER
  GTEST_SKIP() << "the recording file system runs natively only";
#else
  const TempFolder root;
  const std::string before = root / "before", backing = root / "backing", log = root / "changes";
  std::filesystem::create_directory(before);
  std::filesystem::create_directory(backing);
  // The recording is made inside the `try` but must stay mounted after it, hence the optional.
  std::optional<Recording> recording;
  try {
    recording.emplace(TESSARK_RECORDER, backing, root / "mount", log);
  } catch (const Recording::Unmountable& failure) {
    // A machine that cannot mount the file system skips the test instead of failing it.
    GTEST_SKIP() << failure.what();
  }
  const std::string mount = root / "mount";
  const auto syncs = [&] {
    const std::vector<Change> changes = ChangeLog::Read(log);
    return std::ranges::count(changes, Kind::kSyncFolder, &Change::kind);
  };
  // As a run that was killed before it synced their parents left them.
  std::filesystem::create_directories(mount + "/a/b");
  Engine::Files::CreateFolders(mount + "/a/b/c/d");
  const auto first = syncs();
  // Known to last, the folders on the way cost nothing more.
  Engine::Files::CreateFolders(mount + "/a/b/c/d");
  Engine::Files::CreateFolders(mount + "/a/b/e");
  // The repeated call adds no sync, and the new folder "e" costs only that of its parent, "a/b".
  EXPECT_EQ(syncs(), first + 1);
  recording->Stop();

  const PowerCut cuts(before, ChangeLog::Read(log));
  const std::vector<size_t> droppable = cuts.Droppable(cuts.changes());
  EXPECT_THAT(droppable, ElementsAre());
  // Whatever could still be lost is dropped here, so the expected disk is the worst that a cut
  // could leave. With nothing droppable, all five folders are there, including the two made before
  // the first call.
  EXPECT_EQ(cuts.After(cuts.changes(), {droppable.begin(), droppable.end()}),
            (Disk{{"a", {}}, {"a/b", {}}, {"a/b/c", {}}, {"a/b/c/d", {}}, {"a/b/e", {}}}));
#endif
}

}  // namespace
}  // namespace Tessark
