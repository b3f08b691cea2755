// For the UI image beside Tessark.MapDynamicMask: a map, under the mask that area_mask.glsl makes.
@shader Tessark/MaskedMap
@queue 3000
@state _Cull Off
@state _DepthWrite Off

@fragment
uniform sampler2D _MainTex, _MaskTex;
void main() {
  const vec3 kFog = vec3(0.08, 0.09, 0.14);
  vec3 map = texture(_MainTex, v_uv).rgb * v_color.rgb;
  vec2 mask = texture(_MaskTex, v_uv).rg;
  vec3 gray = vec3(dot(map, vec3(0.3, 0.59, 0.11)));
  o_color = vec4(mix(kFog, mix(gray, map, mask.g), mask.r), 1.0);
}
