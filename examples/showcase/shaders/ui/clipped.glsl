@shader UI/Clipped
@property _Color 1 1 1 1
@queue 3000
@state _Cull Off
@state _DepthWrite Off
@state _BlendSource SourceAlpha
@state _BlendDestination OneMinusSourceAlpha

@fragment
uniform vec4 _Color;
uniform float _MinX, _MaxX, _MinY, _MaxY;
void main() {
  vec2 at = gl_FragCoord.xy / u_target_size.xy * 2.0 - 1.0;
  if (at.x < _MinX || at.x > _MaxX || at.y < _MinY || at.y > _MaxY) discard;
  o_color = _Color * v_color;
}
