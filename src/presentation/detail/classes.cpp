/*
 * Registers the components for levels of detail and static batching, and adds the quality
 * functions to `Util`.
 */
#include "presentation/detail/classes.h"

#include "core/util/util.h"
#include "presentation/detail/back_up_lod.h"
#include "presentation/detail/lod_setting.h"
#include "presentation/detail/quality_util.h"
#include "presentation/detail/runtime_static_batch.h"
#include "presentation/detail/static_batching_combine.h"

namespace Tessark {

void RegisterDetailClasses() {
  Register<BackUpLOD>();
  Register<LODSetting>();
  Register<RuntimeStaticBatch>();
  Register<StaticBatchingCombine>();
  // `QualityUtil` is a namespace, so it extends `Util` instead of being registered.
  QualityUtil::Declare(Class<Util>::Extend());
}

}  // namespace Tessark
