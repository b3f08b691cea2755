// For Tessark.RainScreenFilter. Texture2, if there is one, tints the streaks.
@shader Tessark/Rain

@fragment
uniform sampler2D _MainTex, Texture2;
uniform float _TimeX, _Value, _Value2, _Value3, _Value4, _Value5, _Value6, _Value7, _Value8;
uniform vec2 _ScreenResolution;

#define FADE _Value
#define INTENSITY _Value2
#define SLANT _Value3
#define SPEED _Value4
#define SIZE _Value5
#define DISTORTION _Value6
#define FLASHES _Value7
#define DROPS _Value8

float Noise(vec2 cell) { return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453); }

float Streaks(vec2 p, float columns) {
  float x = (p.x + p.y * SLANT) * columns;
  float y = (p.y + _TimeX * SPEED * 6.0) * columns / 16.0 + Noise(vec2(floor(x), columns)) * 9.0;
  float falls = step(Noise(floor(vec2(x, y))), 0.3);
  return falls * (1.0 - fract(y)) * (1.0 - smoothstep(0.0, 0.25, abs(fract(x) - 0.5)));
}

// How a drop on the lens bends the view.
vec2 Drop(vec2 p) {
  vec2 cell = floor(p * 7.0);
  vec2 from_centre = fract(p * 7.0) - 0.25 - 0.5 * vec2(Noise(cell), Noise(cell.yx + 3.0));
  float radius = 0.25 * (1.0 - fract(_TimeX * 0.2 + Noise(cell + 7.0)));
  return from_centre * step(length(from_centre), radius) * 8.0;
}

void main() {
  vec2 p = v_uv * vec2(_ScreenResolution.x / _ScreenResolution.y, 1.0) / max(SIZE, 0.01);
  float rain = (Streaks(p, 90.0) + 0.6 * Streaks(p, 170.0)) * INTENSITY;
  vec4 base = texture(_MainTex, v_uv + (Drop(p) * DROPS + rain * 0.2) * DISTORTION * FADE);
  float flash = step(0.97, Noise(vec2(floor(_TimeX * 8.0), 1.0))) * FLASHES;
  vec3 wet = base.rgb * (0.75 + flash * 0.6) + rain * texture(Texture2, v_uv).rgb;
  o_color = vec4(mix(base.rgb, wet, FADE), base.a);
}
