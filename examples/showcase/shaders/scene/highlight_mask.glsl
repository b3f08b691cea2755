// For Engine.Highlight: writes the object's shape into the stencil.
@shader Highlight/Mask
@state _Cull Off
@state _DepthTest Always
@state _DepthWrite Off
@state _ColorMask 0
@state _StencilPass Replace

@fragment
void main() { o_color = vec4(0.0); }
