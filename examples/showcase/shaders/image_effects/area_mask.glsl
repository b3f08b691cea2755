// For Tessark.MapDynamicMask. The area picture's red is an area's number in tenths. The areas up to
// _MaskOrder are open (red), and of those the ones up to _GrayOrder have their colours (green).
@shader Tessark/AreaMask

@fragment
uniform sampler2D _MainTex;
uniform int _MaskOrder, _GrayOrder;
void main() {
  int area = int(round(texture(_MainTex, v_uv).r * 10.0));
  o_color = vec4(area <= _MaskOrder, area <= _GrayOrder, 0.0, 1.0);
}
