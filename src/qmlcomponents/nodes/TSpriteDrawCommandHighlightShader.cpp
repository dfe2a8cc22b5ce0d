/*
 * Feeds the highlight's uniforms to an OpenGL scene graph shader from the state each material
 * carries. The renderer takes the program from createShader, calls initialize once after linking
 * to look up the uniform locations, then calls updateState for the materials it draws. There the
 * new state is compared with the previous material's, so colour and rectangle are sent only on a
 * change.
 */
#include "qmlcomponents/nodes/TSpriteDrawCommandHighlightShader.h"

#include <QOpenGLShaderProgram>
#include <QSGTexture>

namespace dravo::qmlcomponents {

namespace {

bool fuzzyEqual(qreal a, qreal b)
{
    // qFuzzyCompare is relative and fails against zero: for 0 and 1e-13 it says different, while
    // both pass qFuzzyIsNull and so count as equal.
    return qFuzzyCompare(a, b) || (qFuzzyIsNull(a) && qFuzzyIsNull(b));
}

} // namespace

TSpriteDrawCommandHighlightMaterial::TSpriteDrawCommandHighlightMaterial()
{
    // Without this flag the renderer may draw the node as opaque, and transparent pixels would
    // cover what lies behind.
    setFlag(QSGMaterial::Blending);
}

QSGMaterialType *TSpriteDrawCommandHighlightMaterial::type() const
{
    // The address is the identity: the renderer keeps one shader per type pointer, so all
    // instances must return the same one.
    static QSGMaterialType type;
    return &type;
}

QSGMaterialShader *TSpriteDrawCommandHighlightMaterial::createShader() const
{
    return new TSpriteDrawCommandHighlightShader();
}

TSpriteDrawCommandHighlightShader::TSpriteDrawCommandHighlightShader()
{
    setShaderSourceFile(QOpenGLShader::Vertex, QStringLiteral(":/shaders/worldmap-highlight.vsh"));
    setShaderSourceFile(QOpenGLShader::Fragment, QStringLiteral(":/shaders/worldmap-highlight.fsh"));
}

const char *const *TSpriteDrawCommandHighlightShader::attributeNames() const
{
    // The position in the list is the attribute's location, so the order must match the geometry's
    // attributes; the null ends the list.
    static const char *const names[] = { "aVertex", "aTexCoord", nullptr };
    return names;
}

bool TSpriteDrawCommandHighlightShader::needsUniformUpload(
    const TSpriteDrawCommandHighlightShaderState *pNewState,
    const TSpriteDrawCommandHighlightShaderState *pOldState)
{
    if (pOldState == nullptr || pOldState->highlightColor != pNewState->highlightColor)
        return true;
    const QRectF &a = pOldState->positionAndSize;
    const QRectF &b = pNewState->positionAndSize;
    return !(fuzzyEqual(a.x(), b.x()) && fuzzyEqual(a.y(), b.y()) && fuzzyEqual(a.width(), b.width()) &&
        fuzzyEqual(a.height(), b.height()));
}

void TSpriteDrawCommandHighlightShader::updateState(
    const RenderState &state, QSGMaterial *pNewMaterial, QSGMaterial *pOldMaterial)
{
    if (state.isMatrixDirty())
        program()->setUniformValue(m_MatrixLocation, state.combinedMatrix());
    if (state.isOpacityDirty())
        program()->setUniformValue(m_OpacityLocation, state.opacity());
    const TSpriteDrawCommandHighlightShaderState *pNewState =
        static_cast<TSpriteDrawCommandHighlightMaterial *>(pNewMaterial)->state();
    // The cast holds because the renderer passes only an old material of the same type, or null
    // when there is none to compare with.
    const TSpriteDrawCommandHighlightShaderState *pOldState =
        pOldMaterial ? static_cast<TSpriteDrawCommandHighlightMaterial *>(pOldMaterial)->state() : nullptr;
    if (needsUniformUpload(pNewState, pOldState)) {
        const QColor &color = pNewState->highlightColor;
        program()->setUniformValue(m_HighlightColorLocation, static_cast<float>(color.redF()),
            static_cast<float>(color.greenF()), static_cast<float>(color.blueF()),
            static_cast<float>(color.alphaF()));
        const QRectF &rect = pNewState->positionAndSize;
        program()->setUniformValue(m_PositionAndSizeLocation, static_cast<float>(rect.x()),
            static_cast<float>(rect.y()), static_cast<float>(rect.width()),
            static_cast<float>(rect.height()));
    }
    // Bound outside the comparison above, which ignores the texture: two sprites may share colour
    // and rectangle yet show different pictures.
    if (pNewState->texture != nullptr)
        pNewState->texture->bind();
}

void TSpriteDrawCommandHighlightShader::initialize()
{
    m_MatrixLocation = program()->uniformLocation("qt_Matrix");
    m_OpacityLocation = program()->uniformLocation("qt_Opacity");
    m_HighlightColorLocation = program()->uniformLocation("highlightColor");
    m_PositionAndSizeLocation = program()->uniformLocation("positionAndSize");
}

} // namespace dravo::qmlcomponents
