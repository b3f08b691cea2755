// For Tessark.RealShadow.SetFakeShadow: a soft dark disc.
@shader Tessark/Special/FakeShadow
@property _Alpha 0.5
@queue 2600
@state _DepthWrite Off
@state _BlendSource SourceAlpha
@state _BlendDestination OneMinusSourceAlpha

@vertex
void main() {
  StandardVertex();
  // The quad lies on the ground, and must win against it.
  gl_Position = u_projection * (u_view * vec4(v_position + vec3(0.0, 0.01, 0.0), 1.0));
}

@fragment
uniform float _Alpha;
void main() {
  o_color = vec4(0.0, 0.0, 0.0, _Alpha * (1.0 - smoothstep(0.25, 0.5, distance(v_uv, vec2(0.5)))));
}
