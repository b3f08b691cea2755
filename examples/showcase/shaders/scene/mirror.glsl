// For the surface of Tessark.XPlanarReflection: the mirror image over _Color, bent by ripples.
@shader Tessark/Mirror
@property _ReflectionTex black
@property _Color 0.1 0.25 0.4 1
@property _Strength 0.6
@property _Ripple 0

@fragment
uniform sampler2D _ReflectionTex;
uniform vec4 _Color;
uniform float _Strength, _Ripple;
void main() {
  vec2 uv = gl_FragCoord.xy / u_target_size;
  uv.x += sin(v_position.z * 14.0 + u_time * 2.0) * _Ripple;
  vec4 mirrored = texture(_ReflectionTex, uv);
  o_color = vec4(mix(_Color.rgb, mirrored.rgb, mirrored.a * _Strength), 1.0);
}
