#include "transport/simple_pipeline.h"

#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <limits>
#include <thread>

#include "transport/mock_socket_stream.h"
#include "transport/tls_peer.h"

namespace Tessark {
namespace {

using namespace testing;
using namespace std::chrono_literals;

bool IsBlocked(const std::future<int>& read) {
  return read.wait_for(30ms) == std::future_status::timeout;
}

TEST(SimplePipeline, GrowsAndShrinksInWholeChunks) {
  SimplePipeline pipe(1024);
  const Bytes written = Pattern(3072);
  Bytes read(4000);
  EXPECT_EQ(pipe.capacity(), 1024);
  pipe.WriteBytes(written, 0, 3000);
  EXPECT_EQ(pipe.capacity(), 3072);
  EXPECT_EQ(pipe.ReadBytes(read, 0, 0), 0);
  EXPECT_EQ(pipe.ReadBytes(read, 0, 2048), 2048);
  EXPECT_EQ(pipe.capacity(), 1024);

  pipe.WriteBytes(written, 3000, 72);
  EXPECT_EQ(pipe.ReadBytes(read, 2048, 1900), 1024);
  EXPECT_EQ(pipe.capacity(), 1024);
  read.resize(written.size());
  EXPECT_EQ(read, written);

  // The one chunk that is left has been used to its end.
  pipe.WriteBytes(Bytes{7}, 0, 1);
  EXPECT_EQ(pipe.ReadBytes(read, 0, 10), 1);
  EXPECT_EQ(read[0], 7);
  EXPECT_EQ(pipe.capacity(), 1024);
}

TEST(SimplePipeline, ChecksItsArgumentsInOrder) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr char kSum[] = "The sum of offset and count is greater than the buffer length";
  Bytes ten(10);
  const struct {
    ByteTarget array;
    int offset, count;
    const char* message;
  } cases[] = {{std::nullopt, -1, -1, "bytes is null"},
               {ten, -1, -1, "offset < 0"},
               {ten, 20, -1, "count < 0"},
               {ten, 8, 3, kSum},
               {ten, kMax, kMax, kSum}};
  SimplePipeline pipe(4);
  pipe.WriteBytes(ten, 9, 1);
  for (const auto& bad : cases) {
    const auto fails = ThrowsMessage<std::logic_error>(StrEq(bad.message));
    EXPECT_THAT([&] { pipe.WriteBytes(bad.array, bad.offset, bad.count); }, fails);
    EXPECT_THAT([&] { pipe.ReadBytes(bad.array, bad.offset, bad.count); }, fails);
  }
  EXPECT_EQ(pipe.ReadBytes(ten, 0, 10), 1);
  EXPECT_THROW(SimplePipeline(0), std::out_of_range);
}

TEST(SimplePipeline, AReadWaitsForBytesOrTheEnd) {
  SimplePipeline pipe(16);
  Bytes buffer(100);
  const auto start_read = [&](int count) {
    return std::async(std::launch::async, [&, count] { return pipe.ReadBytes(buffer, 0, count); });
  };
  std::future<int> read = start_read(100);
  pipe.WriteBytes(Bytes(), 0, 0);
  EXPECT_TRUE(IsBlocked(read));
  pipe.WriteBytes(Pattern(40), 0, 40);
  EXPECT_EQ(read.get(), 40);

  read = start_read(0);
  EXPECT_TRUE(IsBlocked(read));
  pipe.Destroy();
  EXPECT_EQ(read.get(), 0);
  pipe.WriteBytes(Pattern(40), 0, 40);
  EXPECT_EQ(pipe.ReadBytes(buffer, 0, 100), 0);
}

TEST(SimplePipeline, KeepsTheWritesOfSeveralThreadsWholeAndInOrder) {
  constexpr int kWriters = 4, kWrites = 2000;
  SimplePipeline pipe(7);
  std::vector<std::jthread> writers;
  for (std::uint8_t writer = 0; writer < kWriters; ++writer) {
    writers.emplace_back([&pipe, writer] {
      for (int i = 0; i < kWrites; ++i) pipe.WriteBytes(Bytes{writer, std::uint8_t(i)}, 0, 2);
    });
  }
  std::array<std::uint8_t, kWriters> next{};
  for (int i = 0; i < kWriters * kWrites; ++i) {
    Bytes message(2);
    ASSERT_EQ(pipe.ReadBytes(message, 0, 2), 2);
    ASSERT_EQ(message[1], next.at(message[0])++);
  }
}

TEST(MockSocketStream, CarriesEachDirectionApartUntilDestroyed) {
  MockSocketStream stream;
  stream.Write(Bytes{1, 2, 3}, 1, 2);
  stream.MockServerSend(Bytes{4, 5, 6}, 1, 2);
  Bytes buffer(2);
  EXPECT_EQ(stream.Read(buffer, 0, 1), 1);
  EXPECT_EQ(stream.MockServerRecv(buffer, 1, 1), 1);
  EXPECT_THAT(buffer, ElementsAre(5, 2));
  EXPECT_THROW(stream.Seek(0, std::ios::beg), std::logic_error);

  stream.Destroy();
  EXPECT_EQ(stream.Read(buffer, 0, 2), 0);
  EXPECT_EQ(stream.MockServerRecv(buffer, 0, 2), 0);
}

}  // namespace
}  // namespace Tessark
