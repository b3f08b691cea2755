/*
 * Holds a non-owning pointer to the wiring installed last, which must outlive its use.
 */
#include "core/boot/wiring.h"

namespace Tessark {
namespace {

Wiring* installed = nullptr;

}  // namespace

Wiring& Wiring::Get() {
  if (!installed) throw Error("the program has installed no wiring");
  return *installed;
}

void Wiring::Install(Wiring& wiring) { installed = &wiring; }

}  // namespace Tessark
