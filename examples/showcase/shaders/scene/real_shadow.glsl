// Tessark.RealShadow's plane: dark wherever the shadow camera has seen something nearer.
@shader Tessark/Special/RealShadow
@property _Alpha 0.5
@queue 2600
@state _DepthWrite Off
@state _BlendSource SourceAlpha
@state _BlendDestination OneMinusSourceAlpha

@vertex
void main() {
  StandardVertex();
  // The plane lies on the ground, and must win against it.
  gl_Position = u_projection * (u_view * vec4(v_position + vec3(0.0, 0.01, 0.0), 1.0));
}

@fragment
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform mat4 _CamMatrix;
uniform float _Alpha;
void main() {
  vec3 seen = (_CamMatrix * vec4(v_position, 1.0)).xyz * 0.5 + 0.5;
  if (seen != clamp(seen, 0.0, 1.0)) discard;
  float hidden = 0.0;
  for (int i = 0; i < 9; ++i) {
    vec2 beside = vec2(i % 3 - 1, i / 3 - 1) * _MainTex_TexelSize.xy;
    hidden += float(texture(_MainTex, seen.xy + beside).r < seen.z) / 9.0;
  }
  o_color = vec4(0.0, 0.0, 0.0, hidden * _Alpha);
}
