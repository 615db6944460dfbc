#pragma once

#include "core/Pexl_AttributeSet.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_Screen.h"
#include "paint/Pexl_Texture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

// The textured-polygon state over a family's shape fixture TBase (a PexlScreenFixture): texturing on with
// the direct mapping u = x, v = y, and the texture a test makes; the texture, texturing and the state's
// alpha are switched off again after the test.
template <class TBase>
class PexlTextureStateFixture : public TBase {
protected:
    void SetUp() override
    {
        TBase::SetUp();
        Pexl_AttributeSet& a = this->screen->GetAttributes();
        a.SetByte(Pexl_AttributeSet::TextureOn, 1);
        a.SetInt(Pexl_AttributeSet::TextureMapping, 5);
        a.SetFloat(Pexl_AttributeSet::TextureOriginX + 3, 1.0f); // u per column
        a.SetFloat(Pexl_AttributeSet::TextureOriginX + 7, 1.0f); // v per row
    }

    void TearDown() override
    {
        Pexl_AttributeSet& a = this->screen->GetAttributes();
        a.SetPointer(Pexl_AttributeSet::Texture, nullptr);
        a.SetByte(Pexl_AttributeSet::TextureOn, 0);
        a.SetByte(Pexl_AttributeSet::AlphaEnabled, 0);
        texture.reset();
        TBase::TearDown();
    }

    // A size x size texture of the type whose first level fill(level) sets, made the state's texture.
    template <class TFill>
    void MakeTextureOf(uint32_t type, uint32_t size, const TFill& fill)
    {
        texture.reset(this->screen->CreateTexture(type, size, size, 0));
        ASSERT_NE(texture, nullptr);
        fill(texture->GetLevel(0));
        this->screen->GetAttributes().SetPointer(Pexl_AttributeSet::Texture, texture.get());
    }

    // The textured 24 x 20 square at the origin, in the colour, with the flags besides the colour key.
    static void Fill(Pexl_Bitmap* canvas, uint32_t flags = 0, uint32_t color = 0)
    {
        const float square[] = {0, 0, 24, 0, 24, 20, 0, 20};
        canvas->Polygon(square, 4, color, Pexl_DrawFlags::ColorKey | flags);
    }

    std::unique_ptr<Pexl_Texture> texture;
};
