// For Tessark.ReverseColor.
@shader Tessark/ReverseColor

@fragment
uniform sampler2D _MainTex;
void main() {
  vec4 base = texture(_MainTex, v_uv);
  o_color = vec4(1.0 - base.rgb, base.a);
}
