// For Engine.Highlight: the object's shape, moved by _Offset pixels, outside the stencil's.
@shader Highlight/Outline
@state _Cull Off
@state _DepthTest Always
@state _DepthWrite Off
@state _StencilTest Equal

@vertex
uniform vec2 _Offset;
void main() {
  StandardVertex();
  gl_Position.xy += _Offset * 2.0 / u_target_size * gl_Position.w;
}

@fragment
uniform vec4 _Color;
void main() { o_color = _Color; }
