@shader UI/Dissolve
@property _MainTex white
@queue 3000
@state _Cull Off
@state _DepthWrite Off
@state _BlendSource SourceAlpha
@state _BlendDestination OneMinusSourceAlpha

@fragment
uniform sampler2D _MainTex;
uniform float _Degree, _ThresholdValue, _use_bloom;
void main() {
  vec2 p = v_uv * 19.0;
  float left = 0.5 + 0.25 * (sin(p.x + 2.0 * sin(p.y * 0.7)) + sin(p.y + 2.0 * sin(p.x * 0.6))) - _Degree;
  if (left < 0.0) discard;
  o_color = texture(_MainTex, v_uv) * v_color;
  if (left < _ThresholdValue) o_color.rgb = vec3(1.0, 0.5, 0.1) * (1.0 + _use_bloom);
}
