// The renderer's image loader as the player drives it: every image file becomes bitmaps of the screen's
// pixel type with an A8 alpha bitmap, which are then drawn. The input is offered once as a file in
// memory (the packed resources, used in place) and once as a file on disk (read through the decoders).

#include "FuzzTarget.h"

#include "core/Pexl.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_PixelType.h"
#include "core/Pexl_Screen.h"
#include "decoders/Pexl_DecoderRegistry.h"
#include "decoders/Pexl_ImageLoader.h"
#include "decoders/Pexl_ImageRecord.h"
#include "decoders/Pexl_MemoryFile.h"

namespace
{

constexpr uint32_t SCREEN_SIZE = 16;

// A file whose data pointer is null, as for a file on disk.
class StreamedFile : public Pexl_MemoryFile
{
public:
    StreamedFile(const void* data, size_t size) : Pexl_MemoryFile(data, size) {}
    const uint8_t* GetData() const override { return nullptr; }
};

struct Renderer
{
    Renderer()
        : library(Pexl_Acquire()),
          rgb32(library->CreateScreen(0, Pexl_PixelType::RGB32, SCREEN_SIZE, SCREEN_SIZE, 1, 0)),
          rgb565(library->CreateScreen(0, Pexl_PixelType::RGB565, SCREEN_SIZE, SCREEN_SIZE, 1, 0))
    {
        Pexl_CreateDecoders();
    }
    // Lives as long as the process: libFuzzer never returns from its loop.
    Pexl* library;
    Pexl_Screen* rgb32;
    Pexl_Screen* rgb565;
};

void LoadAndDraw(Pexl_File& file, Pexl_Screen* screen)
{
    Pexl_ImageRecord record;
    if (Pexl_LoadImage(&file, screen, &record, screen->GetPixelType(), Pexl_PixelType::A8, 0, 0, 0) &&
        record.colorBitmap != nullptr)
    {
        Pexl_Bitmap* image = record.colorBitmap;
        const auto width = static_cast<int32_t>(image->GetWidth());
        const auto height = static_cast<int32_t>(image->GetHeight());
        screen->Blit(image, width, height, 0, 0, 0, 0, 0, 255, 0);
        screen->StretchBlit(image, width, height, 0, 0, SCREEN_SIZE, SCREEN_SIZE, 0, 0, 0, 255, 0);
    }
    for (Pexl_Bitmap* bitmap : {record.colorBitmap, record.alphaBitmap})
    {
        if (bitmap != nullptr)
            bitmap->Release();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Renderer s_Renderer;
    Pexl_MemoryFile inMemory(data, size);
    LoadAndDraw(inMemory, s_Renderer.rgb32);
    StreamedFile onDisk(data, size);
    LoadAndDraw(onDisk, s_Renderer.rgb565);
    return 0;
}
