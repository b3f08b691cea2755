// The passes of Tessark.Bloom (0 to 8) and Tessark.MultiPostProcess (0 to 9), in their order.
@shader Tessark/Bloom

@common
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec2 _scaler;

vec4 Box() {
  vec4 d = _MainTex_TexelSize.xyxy * vec4(1.0, 1.0, -1.0, -1.0);
  return (texture(_MainTex, v_uv + d.xy) + texture(_MainTex, v_uv + d.xw) +
          texture(_MainTex, v_uv + d.zy) + texture(_MainTex, v_uv + d.zw)) / 4.0;
}

// A bell curve of `taps` texels to each side, along _scaler.
vec4 Blur(int taps) {
  vec4 sum = vec4(0.0);
  float total = 0.0;
  for (int i = -taps; i <= taps; ++i) {
    float along = float(i) / float(taps);
    float weight = exp(-3.0 * along * along);
    sum += texture(_MainTex, v_uv + _scaler * _MainTex_TexelSize.xy * float(i)) * weight;
    total += weight;
  }
  return sum / total;
}

float Luminance(vec3 color) { return dot(color, vec3(0.2126, 0.7152, 0.0722)); }

@pass FirstDownSample
@fragment
void main() { o_color = Box(); }

@pass Filter
@fragment
uniform float _Threshhold, _Scaler;
void main() {
  vec3 color = texture(_MainTex, v_uv).rgb;
  float brightest = max(color.r, max(color.g, color.b));
  float share = max(brightest - _Threshhold, 0.0) / max(1.0 - _Threshhold, 0.01);
  o_color = vec4(color * share * _Scaler, 1.0);
}

@pass Blur0
@fragment
void main() { o_color = Blur(4); }

@pass DownSampleDirectly
@fragment
void main() { o_color = Box(); }

@pass Blur1
@fragment
void main() { o_color = Blur(6); }

@pass Blur2
@fragment
void main() { o_color = Blur(8); }

@pass Blur3
@fragment
void main() { o_color = Blur(12); }

@pass Upsample
@fragment
uniform sampler2D _MainTex0, _MainTex1, _MainTex2, _MainTex3;
uniform vec4 coeff;
void main() {
  o_color = mat4(texture(_MainTex0, v_uv), texture(_MainTex1, v_uv), texture(_MainTex2, v_uv),
                 texture(_MainTex3, v_uv)) * coeff;
}

@pass Final
@fragment
uniform sampler2D _BloomTex;
void main() { o_color = texture(_MainTex, v_uv) + vec4(texture(_BloomTex, v_uv).rgb, 0.0); }

@pass BSC
@fragment
uniform float _Brightness, _Saturation, _Contrast;
void main() {
  vec4 base = texture(_MainTex, v_uv);
  vec3 color = base.rgb * _Brightness;
  color = mix(vec3(Luminance(color)), color, _Saturation);
  o_color = vec4(mix(vec3(0.5), color, _Contrast), base.a);
}
