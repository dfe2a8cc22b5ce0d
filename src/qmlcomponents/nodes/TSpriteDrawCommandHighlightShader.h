#pragma once

#include "qmlcomponents/nodes/ScenegraphDrawCommandNodes.h"

#include <QSGMaterial>
#include <QSGMaterialShader>

namespace dravo::qmlcomponents {

// The material of a highlighted sprite: its texture, the highlight colour
// and the sprite's rectangle, for the rim the shader draws.
class TSpriteDrawCommandHighlightMaterial : public QSGMaterial {
public:
    TSpriteDrawCommandHighlightMaterial();

    QSGMaterialType *type() const override;
    QSGMaterialShader *createShader() const override;

    TSpriteDrawCommandHighlightShaderState *state() { return &m_State; }
    const TSpriteDrawCommandHighlightShaderState *state() const { return &m_State; }

private:
    TSpriteDrawCommandHighlightShaderState m_State;
};

// One compiled program for all highlighted sprites; uniforms are uploaded
// only when colour or rectangle changed since the previous highlight.
class TSpriteDrawCommandHighlightShader : public QSGMaterialShader {
public:
    TSpriteDrawCommandHighlightShader();

    const char *const *attributeNames() const override;
    void updateState(const RenderState &state, QSGMaterial *pNewMaterial, QSGMaterial *pOldMaterial) override;
    // Both fuzzy-equal rectangles and equal colours leave the uniforms alone.
    static bool needsUniformUpload(const TSpriteDrawCommandHighlightShaderState *pNewState,
        const TSpriteDrawCommandHighlightShaderState *pOldState);

protected:
    void initialize() override;

private:
    int m_MatrixLocation = -1;
    int m_OpacityLocation = -1;
    int m_HighlightColorLocation = -1;
    int m_PositionAndSizeLocation = -1;
};

} // namespace dravo::qmlcomponents
