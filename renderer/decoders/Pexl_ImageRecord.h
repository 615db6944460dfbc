#pragma once

class Pexl_Bitmap;

// The bitmaps an image was loaded into: the colour bitmap and, for an image with alpha, a separate alpha
// bitmap (null when there is none). The caller releases both.
struct Pexl_ImageRecord {
    Pexl_Bitmap* colorBitmap = nullptr;
    Pexl_Bitmap* alphaBitmap = nullptr;
};
