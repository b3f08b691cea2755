// Foliage. MapPlayerCheckCollider knows it by its name.
@shader scene/leaf
@property _TextureSample0 white
@keyword GAME_DITHER_FADE

@fragment
uniform sampler2D _TextureSample0;
uniform float _GameDitherValue;
void main() {
#ifdef GAME_DITHER_FADE
  if (_GameDitherValue < DitherThreshold()) discard;
#endif
  o_color = vec4(texture(_TextureSample0, v_uv).rgb * Daylight(), 1.0);
}
