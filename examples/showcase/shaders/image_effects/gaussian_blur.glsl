// For Tessark.MapDynamicMask: five taps, _BlurSize texels apart.
@shader Tessark/GaussianBlur

@common
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _BlurSize;

vec4 Blur(vec2 direction) {
  vec2 d = direction * _MainTex_TexelSize.xy * _BlurSize;
  return texture(_MainTex, v_uv) * 0.4026 +
         (texture(_MainTex, v_uv + d) + texture(_MainTex, v_uv - d)) * 0.2442 +
         (texture(_MainTex, v_uv + 2.0 * d) + texture(_MainTex, v_uv - 2.0 * d)) * 0.0545;
}

@pass Vertical
@fragment
void main() { o_color = Blur(vec2(0.0, 1.0)); }

@pass Horizontal
@fragment
void main() { o_color = Blur(vec2(1.0, 0.0)); }
