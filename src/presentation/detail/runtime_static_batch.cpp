/*
 * Hands the authored list to `CombineStatic` once, at the start, so later changes to the list have
 * no effect on that batch.
 */
#include "presentation/detail/runtime_static_batch.h"

#include "platform/render/renderers/static_batching.h"

namespace Tessark {

void RuntimeStaticBatch::OnStart() { CombineStatic(objs, object()); }

void RuntimeStaticBatch::Declare(Class<RuntimeStaticBatch>& c) {
  c.Name("RuntimeStaticBatch").Base<ScriptComponent>().WithoutClassTable();
  c.Field<&RuntimeStaticBatch::objs>("objs", kAuthored);
}

}  // namespace Tessark
