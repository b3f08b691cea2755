// The scenes' usual surface, which GameDitherFadeControl can fade.
@shader scene/solid
@property _MainTex white
@property _Color 1 1 1 1
@keyword GAME_DITHER_FADE

@fragment
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _GameDitherValue;
void main() {
#ifdef GAME_DITHER_FADE
  if (_GameDitherValue < DitherThreshold()) discard;
#endif
  o_color = texture(_MainTex, v_uv) * _Color * v_color;
  o_color.rgb *= Daylight();
}
