@shader UI/Wipe
@property _MainTex white
@property _MaskTex white
@queue 3000
@state _Cull Off
@state _DepthWrite Off
@state _BlendSource SourceAlpha
@state _BlendDestination OneMinusSourceAlpha

@fragment
uniform sampler2D _MainTex, _MaskTex;
void main() {
  o_color = texture(_MainTex, v_uv) * v_color;
  o_color.a *= texture(_MaskTex, v_uv).a;
}
