attribute highp vec4 aVertex;
attribute highp vec2 aTexCoord;
uniform highp mat4 qt_Matrix;
uniform highp vec4 positionAndSize;
varying highp vec2 vTexCoord;
varying highp vec2 vLocal;

void main()
{
    vTexCoord = aTexCoord;
    // 0..1 across the sprite, for the rim of the highlight.
    vLocal = (aVertex.xy - positionAndSize.xy) / max(positionAndSize.zw, vec2(1.0));
    gl_Position = qt_Matrix * aVertex;
}
