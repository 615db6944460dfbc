#ifndef CFNTWRAPGLTARGET_H
#define CFNTWRAPGLTARGET_H

#include "Qo_Types.h"

// What the glyph-atlas font back end needs of the OpenGL graphics back end to
// draw a line of text: the back end's shader switches, its vertex buffer, its
// model-view matrix and its texture names and binding. The OpenGL graphics
// back end derives from this class; the font back end finds it in the
// registered graphics back end and draws nothing (but still measures) when
// that is not an OpenGL one. The back end skips a binding it believes is
// already there, so a texture bound past it would make the next image draw
// with the wrong one: every binding of the atlas goes through here.
class CFntWrapGLTarget
{
public:
    CFntWrapGLTarget() = default;
    CFntWrapGLTarget(const CFntWrapGLTarget&) = delete;
    CFntWrapGLTarget& operator=(const CFntWrapGLTarget&) = delete;
    virtual ~CFntWrapGLTarget();

    // Enables or disables the vertex attribute arrays 0 (position, 2 floats)
    // and 1 (texture coordinate, 2 floats).
    virtual void SetAttributeArrays(const bool& bPosition, const bool& bTextureCoordinates) = 0;
    // The shader's "TextureActive" switch, sampling "TexSampler" on texture
    // unit 0.
    virtual void SetTextureActive(const bool& bActive) = 0;
    // The shader's "MixWithColor" switch: the texel is multiplied by the
    // foreground colour (and the current alpha).
    virtual void SetMixWithColor(const bool& bMix) = 0;
    // Binds the back end's vertex buffer as the array buffer; the text's
    // vertices are uploaded into it.
    virtual void BindVertexBuffer() = 0;
    // The model-view matrix in the back end's coordinates, y growing upwards
    // from the bottom of the current target.
    virtual void PushMatrix() = 0;
    virtual void Translate(const float& fX, const float& fY, const float& fZ) = 0;
    virtual void PopMatrix() = 0;
    // A new texture name, bound, with linear filtering; 0 when none is given.
    virtual Qo_UInt32 GenTexture() = 0;
    virtual void BindTexture(Qo_UInt32 uiTexture) = 0;
    // Deletes the texture; texture 0 is bound when it was the bound one.
    virtual void DeleteTexture(Qo_UInt32 uiTexture) = 0;
};

#endif
