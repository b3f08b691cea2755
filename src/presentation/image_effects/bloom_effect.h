#pragma once

#include <vector>

#include "core/engine.h"
#include "platform/render/camera_callbacks.h"
#include "platform/render/graphics.h"

namespace Tessark {

/// The settings of the bloom chain.
class BloomParams : public HostObject {
 public:
  /// The brightness above which a pixel glows, for the filter pass.
  float _Threshhold = 0.65f;
  /// How strongly the glow is scaled, for the filter pass.
  float _Scaler = 1.06f;
  /// The weights of the four levels.
  Vector4 coeff{0.24f, 0.24f, 0.28f, 0.225f};

  static void Declare(Class<BloomParams>& c);
};

/// What `Bloom` and `MultiPostProcess` share: the material, the temporary textures and the chain.
class BloomEffect : public ScriptComponent, public ImageEffect {
 public:
  /// The shader's passes, by number.
  enum Pass {
    FirstDownSample,
    Filter,
    Blur0,
    DownSampleDirectly,
    Blur1,
    Blur2,
    Blur3,
    Upsample,
    Final,
    BSC,
  };

  /// The shader of the chain's passes, from which the material is made; without either the image is
  /// copied.
  Shared<Shader> m_Shader;
  /// The material of the chain's passes; made from `m_Shader` at the first image when it is none.
  Shared<Material> m_Material;

  /// Makes `material` the chain's material; a material that is set already stays.
  void InitMaterial(Shared<Material> material);

  void SetParameters(float scaler, float threshhold);
  void SetParameters(float scaler) { params()._Scaler = scaler; }

  /// A temporary texture that is kept until `Release`.
  Shared<RenderTexture> Get(int width, int height);
  void Release() { rts.clear(); }

  /// The bloom chain; the caller releases its textures. An input under 4 pixels is copied.
  void BloomRenderImage(const Shared<RenderTexture>& source,
                        const Shared<RenderTexture>& destination);

  void OnImage(const Shared<RenderTexture>& source, const Shared<RenderTexture>& destination) final;

 protected:
  BloomEffect() = default;

  virtual BloomParams& params() const = 0;

  /// Makes the image; there is a material.
  virtual void Process(const Shared<RenderTexture>& source,
                       const Shared<RenderTexture>& destination) = 0;

  template <class T>
  static void DeclareMembers(Class<T>& c) {
    /// The settings of the bloom, which the scripts may change while it runs.
    c.template Field<&T::parameters>("parameters");
    c.template Field<&T::m_Shader>("m_Shader");
    c.template Field<&T::m_Material>("m_Material");
    c.template Method<&T::InitMaterial>("InitMaterial");
    /// Sets the glow's scale and, in the first form, the brightness threshold above which the
    /// image glows, 0 … 1.
    c.template Method<Pick<float, float>(&T::SetParameters)>("SetParameters");
    c.template Method<Pick<float>(&T::SetParameters)>("SetParameters");
  }

 private:
  void OnEnable() override;
  bool HasMaterial() const { return m_Material && m_Material->IsAlive(); }

  /// Blurs `level` across into `work`, and from there upward back into `level`.
  void Blur(const Shared<RenderTexture>& level, const Shared<RenderTexture>& work, Pass pass);
  /// A smaller, blurred copy of `from`.
  Shared<RenderTexture> Reduce(const Shared<RenderTexture>& from, int side, Pass blur);

  std::vector<TemporaryTexture> rts;
};

}  // namespace Tessark
