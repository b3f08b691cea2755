// For Tessark.RadialBlurScreenFilter.
@shader Tessark/RadialBlur

@fragment
uniform sampler2D _MainTex;
uniform float _Value, _Value2, _Value3, _Value4;

#define INTENSITY _Value
#define CENTRE vec2(_Value2, _Value3)
#define WIDTH _Value4

void main() {
  const int kTaps = 12;
  vec2 reach = (CENTRE - v_uv) * INTENSITY * WIDTH;
  o_color = vec4(0.0);
  for (int i = 0; i < kTaps; ++i) {
    o_color += texture(_MainTex, v_uv + reach * float(i) / float(kTaps)) / float(kTaps);
  }
}
