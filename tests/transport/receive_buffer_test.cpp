#include "transport/receive_buffer.h"

#include <gmock/gmock.h>

#include "transport/tls_peer.h"

namespace Tessark {
namespace {

TEST(ReceiveBuffer, GrowsToTwiceItsSizeOrToWhatABlockNeedsAndNeverShrinks) {
  const struct {
    std::size_t capacity, held, block, grown;
  } cases[] = {{10240, 10000, 10240, 20480},
               {1024, 1000, 1024, 2048},
               {1024, 1000, 24, 1024},
               {1024, 100, 5000, 6024}};
  for (const auto& [capacity, held, block, grown] : cases) {
    SCOPED_TRACE(testing::Message() << held << " + " << block);
    const Bytes data = Pattern(held + block);
    ReceiveBuffer buffer(capacity);
    buffer.Append(ByteView(data).first(held));
    buffer.Append(ByteView(data).subspan(held));
    EXPECT_EQ(buffer.capacity(), grown);
    EXPECT_EQ(buffer.Take(), data);
    EXPECT_EQ(buffer.Take(), std::nullopt);
    EXPECT_EQ(buffer.capacity(), grown);
  }
}

}  // namespace
}  // namespace Tessark
