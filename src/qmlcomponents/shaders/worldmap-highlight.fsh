uniform sampler2D qt_Texture;
uniform lowp float qt_Opacity;
uniform lowp vec4 highlightColor;
uniform highp vec4 positionAndSize;
varying highp vec2 vTexCoord;
varying highp vec2 vLocal;

void main()
{
    lowp vec4 texel = texture2D(qt_Texture, vTexCoord);
    // The sprite keeps its shape; its colour is pulled towards the highlight.
    lowp vec3 tinted = mix(texel.rgb, highlightColor.rgb * texel.a, highlightColor.a);
    gl_FragColor = vec4(tinted, texel.a) * qt_Opacity;
}
