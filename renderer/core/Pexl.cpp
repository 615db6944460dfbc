/*
 * Keeps one reference-counted library object per process and gives callers their screens, pixel
 * blocks and extension calls through it. The first acquire creates the object and builds the
 * shared tables and scratch storage; the release that drops the count to zero tears them down, and
 * a later acquire builds them afresh. Both ways of creating a screen end in the same factory, told
 * apart by whether a buffer list is passed.
 */
#include "core/Pexl.h"

#include "core/Pexl_Memory.h"
#include "core/Pexl_PixelType.h"
#include "core/Pexl_Screen.h"
#include "geometry/Pexl_Scratch.h"
#include "tables/Pexl_BuiltinFont.h"
#include "tables/Pexl_LookupTables.h"

#include <cstddef>
#include <limits>

namespace {

// The curve of the antialiased circle edges.
constexpr float kGammaExponent = 2.2f;

Pexl* g_instance = nullptr;
uint32_t g_references = 0;

} // namespace

Pexl::Pexl() = default;

Pexl::~Pexl() = default;

Pexl_Screen* Pexl::CreateScreenOnMemory(uint32_t pixelType, uint32_t width, uint32_t height, uint32_t count,
    void* const* buffers, uint8_t externalMemory)
{
    // A null list must stop here, because CreateScreen passes null to the same factory to have the
    // library allocate the pixels.
    if (buffers == nullptr) {
        return nullptr;
    }
    return Pexl_Screen::Create(this, pixelType, width, height, count, buffers, externalMemory);
}

Pexl_Screen* Pexl::CreateScreen(uint32_t, uint32_t pixelType, uint32_t width, uint32_t height, uint32_t count,
    uint32_t)
{
    return Pexl_Screen::Create(this, pixelType, width, height, count, nullptr, 0);
}

uint8_t Pexl::GetStatus() const
{
    return m_status;
}

// The function also receives the key, so one function can serve several keys.
uintptr_t Pexl::CallExtension(uint32_t key, uintptr_t first, uintptr_t second)
{
    for (const Extension& extension : m_extensions) {
        if (extension.key == key) {
            return extension.function(first, key, first, second);
        }
    }
    return 0;
}

void* Pexl::AllocPixelBuffer(uint32_t pixelType, uint8_t externalMemory, uint32_t width, uint32_t height)
{
    if (externalMemory != 0) {
        return nullptr;
    }
    // Both factors are below 2^32, so the pixel count fits 64 bits.
    const uint64_t pixels = static_cast<uint64_t>(width) * height;
    uint64_t size = 0;
    if (pixelType == Pexl_PixelType::A1) {
        size = pixels / 8;
    } else {
        const uint64_t bytes = Pexl_PixelType::BytesPerPixel(pixelType);
        // The run-length types always come with their coded data.
        if (bytes == 0) {
            return nullptr;
        }
        // A row must fit the bitmap's 32-bit stride; a wrapped stride would make rows overlap and a
        // wrapped size would give a block far smaller than the bitmap writes.
        const uint64_t rowBytes = static_cast<uint64_t>(width) * bytes;
        // At 4 bytes per pixel, a width of 1073741824 gives 4294967296 row bytes, one more than
        // the stride can hold, and is refused. The height test keeps the division from dividing by
        // zero.
        if (rowBytes > std::numeric_limits<uint32_t>::max() ||
            (height != 0 && rowBytes > std::numeric_limits<uint64_t>::max() / height)) {
            return nullptr;
        }
        size = rowBytes * height;
    }
    // This matters where size_t is narrower than 64 bits: the cast below would cut the size down.
    if (size > std::numeric_limits<size_t>::max()) {
        return nullptr;
    }
    return Pexl_Memory::Allocate(static_cast<size_t>(size));
}

void Pexl::FreePixelBuffer(void* block, uint8_t externalMemory)
{
    if (block != nullptr && externalMemory == 0) {
        Pexl_Memory::Free(block);
    }
}

bool Pexl::RegisterExtension(uint32_t key, Pexl_ExtensionFunction function)
{
    for (const Extension& extension : m_extensions) {
        if (extension.key == key) {
            return false;
        }
    }
    // The search above keeps keys unique, so the first match in CallExtension is the only one.
    m_extensions.push_front(Extension{key, function});
    return true;
}

void Pexl::Reset()
{
    // Registered extensions and the status survive a reset.
    m_counter = 0;
}

Pexl* Pexl_Acquire()
{
    ++g_references;
    if (g_instance != nullptr) {
        return g_instance;
    }
    g_instance = new Pexl();
    g_instance->Reset();
    Pexl_LookupTables::Build(kGammaExponent);
    Pexl_Scratch::Prepare();
    return g_instance;
}

uint32_t Pexl_Release()
{
    if (g_references == 0) {
        return 0;
    }
    // With two references, the first release sees 2 and returns 1; the second sees 1, goes on to
    // the teardown and returns 0.
    const uint32_t before = g_references--;
    if (g_instance == nullptr || before != 1) {
        return g_references;
    }
    g_instance->m_extensions.clear();
    Pexl_LookupTables::Free();
    Pexl_Scratch::Free();
    Pexl_BuiltinFont::Release();
    delete g_instance;
    // Pexl_Acquire tests this pointer, so it must be null for the next call to create a new
    // object.
    g_instance = nullptr;
    return g_references;
}
