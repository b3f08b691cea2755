// MapPlayerCheckCollider's `shader1`: as opaque as _InnerAlphaBase, and more so at its rim.
@shader Custom/see_through
@property _MainTex white
@property _Color 1 1 1 1
@queue 3000
@state _DepthWrite Off
@state _BlendSource SourceAlpha
@state _BlendDestination OneMinusSourceAlpha

@fragment
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _InnerColorPower, _RimPower, _AlphaPower, _AllPower, _InnerAlphaBase;
void main() {
  float facing = abs(dot(normalize(v_normal), normalize(u_camera_position - v_position)));
  float rim = max(1.0 - facing, 0.0001);
  vec3 color = (texture(_MainTex, v_uv) * _Color).rgb * (Daylight() + _InnerColorPower);
  o_color = vec4(color + pow(rim, _RimPower) * _AllPower,
                 min(_InnerAlphaBase + pow(rim, _AlphaPower), 1.0));
}
