/*
 * Builds the errors for the number checks, with the offending value in each message.
 */
#include "platform/base/numbers.h"

#include "platform/base/error.h"

namespace Engine {

void ThrowNotAnInteger(double number) {
  throw NotAnInteger("the number {} is out of range for an integer", number);
}

void ThrowBadIndex(long long index, size_t count) {
  throw Error("index {} is out of range for {} items", index, count);
}

}  // namespace Engine
