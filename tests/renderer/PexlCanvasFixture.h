#pragma once

#include "PexlScreenFixture.h"

#include "core/Pexl_AttributeSet.h"
#include "core/Pexl_PixelType.h"

#include <cstdint>

// A black 32 x 24 RGB32 bitmap of the fixture's screen to draw shapes into.
class PexlCanvasFixture : public PexlScreenFixture {
protected:
    void SetUp() override
    {
        PexlScreenFixture::SetUp();
        bitmap = MakeBitmap(Pexl_PixelType::RGB32, 32, 24);
        bitmap->Clear(0);
    }

    Pexl_AttributeSet& Attributes() { return screen->GetAttributes(); }

    // The number of pixels that are no longer 0.
    uint32_t CountTouched() const
    {
        uint32_t touched = 0;
        for (const uint32_t pixel : Pixels32(bitmap)) {
            touched += pixel != 0 ? 1 : 0;
        }
        return touched;
    }

    Pexl_Bitmap* bitmap = nullptr;
};
