@shader UI/FlowingLight
@property _MainTex white
@property _FlowTex white
@queue 3000
@state _Cull Off
@state _DepthWrite Off
@state _BlendSource SourceAlpha
@state _BlendDestination OneMinusSourceAlpha

@fragment
uniform sampler2D _MainTex, _FlowTex;
uniform vec4 _FlowlightColor, _Tiling;
uniform float _MoveSpeed, _Power, _WidthRate, _HeightRate, _XOffset, _YOffset;
void main() {
  vec2 place = (v_uv - vec2(_XOffset, _YOffset)) / vec2(_WidthRate, _HeightRate) * _Tiling.xy;
  float band = 1.0 - 8.0 * abs(fract(place.x + 0.2 * place.y - 0.1 * _MoveSpeed * u_time) - 0.5);
  o_color = texture(_MainTex, v_uv) * v_color;
  o_color.rgb += _FlowlightColor.rgb * texture(_FlowTex, place).rgb * max(band, 0.0) * _Power;
}
