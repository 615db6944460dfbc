#pragma once

#include <cstdint>
#include <forward_list>

class Pexl_Screen;

// A function a client registers under an integer key: four pointer-sized arguments, a pointer-sized result.
using Pexl_ExtensionFunction = uintptr_t (*)(uintptr_t, uintptr_t, uintptr_t, uintptr_t);

// The renderer's library object: one per process, shared through Pexl_Acquire / Pexl_Release. It creates
// screens, allocates the pixel memory of bitmaps by pixel type and keeps a registry of extension functions.
// Its creation builds the renderer's process-wide tables and its last release frees them, so every screen
// and bitmap must be destroyed before that release.
class Pexl {
public:
    Pexl(const Pexl&) = delete;
    Pexl& operator=(const Pexl&) = delete;

    // A screen of `count` buffers made over the caller's pixel blocks (`buffers` holds `count` pointers),
    // each buffer with the given external-memory flag. Null when count is 0 or above 8, or when a buffer
    // of the type cannot be made.
    virtual Pexl_Screen* CreateScreenOnMemory(uint32_t pixelType, uint32_t width, uint32_t height,
        uint32_t count, void* const* buffers, uint8_t externalMemory);
    // A screen of `count` buffers whose pixel memory the library allocates. The mode and the bits per
    // pixel have no effect. Null as for CreateScreenOnMemory.
    virtual Pexl_Screen* CreateScreen(uint32_t mode, uint32_t pixelType, uint32_t width, uint32_t height,
        uint32_t count, uint32_t bitsPerPixel);
    virtual uint8_t GetStatus() const;
    // Calls the function registered under the key with (first, key, first, second); 0 without one.
    virtual uintptr_t CallExtension(uint32_t key, uintptr_t first, uintptr_t second);
    // An uninitialised block for a bitmap of the type and size, or null when the external-memory flag is
    // set, the type has no block of its own (the run-length types and numbers that are no type) or the
    // size does not fit: a row longer than a 32-bit stride or a block beyond the address space.
    virtual void* AllocPixelBuffer(uint32_t pixelType, uint8_t externalMemory, uint32_t width, uint32_t height);
    // Frees the block when it is not null and the external-memory flag is 0.
    virtual void FreePixelBuffer(void* block, uint8_t externalMemory);

    // False, changing nothing, when the key is in use.
    virtual bool RegisterExtension(uint32_t key, Pexl_ExtensionFunction function);
    virtual void Reset();

protected:
    virtual ~Pexl();

private:
    struct Extension {
        uint32_t key;
        Pexl_ExtensionFunction function;
    };

    Pexl();

    friend Pexl* Pexl_Acquire();
    friend uint32_t Pexl_Release();

    uint8_t m_status = 0;
    uint32_t m_counter = 0;
    // Newest first; each key at most once.
    std::forward_list<Extension> m_extensions;
};

// Returns the library object, creating it and the process-wide tables on the first call; each call adds
// one reference.
Pexl* Pexl_Acquire();
// Drops one reference and returns the count left; the last one destroys the object and the tables.
// Without a reference left it does nothing and returns 0.
uint32_t Pexl_Release();
