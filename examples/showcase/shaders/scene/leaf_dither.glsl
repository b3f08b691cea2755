// MapPlayerCheckCollider's `shader`: foliage that thins out as _test_x goes from 0 to 3.
@shader Custom/leaf_dither
@property _MainTex white

@fragment
uniform sampler2D _MainTex;
uniform float _test_x;
uniform vec4 _light;
void main() {
  float gone = _test_x / 4.0;
  if (DitherThreshold() < gone) discard;
  o_color = vec4(mix(texture(_MainTex, v_uv).rgb * Daylight(), _light.rgb, gone), 1.0);
}
