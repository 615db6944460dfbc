#pragma once

#include "core/Pexl.h"
#include "core/Pexl_Screen.h"

#include <cstdint>

// The library object and one RGB32 screen of the given size, for the length of one benchmark.
class PexlBenchSurface {
public:
    PexlBenchSurface(uint32_t width, uint32_t height)
        : m_library(Pexl_Acquire())
        , m_screen(m_library->CreateScreen(0, 1, width, height, 1, 0))
    {
        m_screen->Clear(0x00204060);
    }

    ~PexlBenchSurface()
    {
        m_screen->Release();
        Pexl_Release();
    }

    PexlBenchSurface(const PexlBenchSurface&) = delete;
    PexlBenchSurface& operator=(const PexlBenchSurface&) = delete;

    Pexl_Screen* Screen() const { return m_screen; }

private:
    Pexl* m_library;
    Pexl_Screen* m_screen;
};
