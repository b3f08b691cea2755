// For PostProcess: sepia, with dark corners.
@shader Tessark/OldPhoto

@fragment
uniform sampler2D _MainTex;
void main() {
  vec4 base = texture(_MainTex, v_uv);
  vec3 sepia = dot(base.rgb, vec3(0.3, 0.59, 0.11)) * vec3(1.3, 1.05, 0.75);
  o_color = vec4(sepia * (1.0 - smoothstep(0.3, 0.8, distance(v_uv, vec2(0.5)))), base.a);
}
