#pragma once

#include "qmlcomponents/nodes/ScenegraphDrawCommandNodes.h"

#include <QSGSimpleMaterialShader>

namespace dravo::qmlcomponents {

// One compiled program for all highlighted sprites; uniforms are uploaded
// only when colour or rectangle changed since the previous highlight.
class TSpriteDrawCommandHighlightShader
    : public QSGSimpleMaterialShader<TSpriteDrawCommandHighlightShaderState> {
public:
    TSpriteDrawCommandHighlightShader();

    QList<QByteArray> attributes() const override;
    void updateState(const TSpriteDrawCommandHighlightShaderState *pNewState,
        const TSpriteDrawCommandHighlightShaderState *pOldState) override;
    // Both fuzzy-equal rectangles and equal colours leave the uniforms alone.
    static bool needsUniformUpload(const TSpriteDrawCommandHighlightShaderState *pNewState,
        const TSpriteDrawCommandHighlightShaderState *pOldState);

protected:
    void resolveUniforms() override;

private:
    int m_HighlightColorLocation = -1;
    int m_PositionAndSizeLocation = -1;
};

QSGMaterialShader *createHighlightShader();

} // namespace dravo::qmlcomponents
