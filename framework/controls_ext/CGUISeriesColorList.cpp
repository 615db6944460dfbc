/*
 * Reads and writes a counted run of colours held in consecutive slots of a colour observer, going
 * through the shared stream reader and writer and keeping no state of its own.
 */
#include "CGUISeriesColorList.h"

#include "CGUIColorPropertyObserver.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"

#include <algorithm>
#include <cstdint>

unsigned CGUISeriesColorList::Read(CGUIColorPropertyObserver& slots, const char* pCountTag, unsigned uiFirstSlot,
                                   unsigned uiMaxColors, Qo_UInt32 uiPreset)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const int32_t iCount = pReader->ReadInt(pCountTag);
    for (int32_t i = 0; i < iCount; ++i)
    {
        const ColorOrProperty_t color = pReader->ReadColor("Color");
        // Tested after the read, so that surplus entries are still consumed and the reader ends up
        // behind the list: a count of 5 with a limit of 3 reads five entries and returns 3.
        if (static_cast<unsigned>(i) >= uiMaxColors)
            continue;
        slots.SetColor(uiFirstSlot + static_cast<unsigned>(i), uiPreset);
        slots.SetColorOrProperty(uiFirstSlot + static_cast<unsigned>(i), color);
    }
    // Widened to 64 bits so that the signed count and the unsigned limit compare without wrapping:
    // -2 gives 0.
    return static_cast<unsigned>(std::clamp<int64_t>(iCount, 0, uiMaxColors));
}

void CGUISeriesColorList::Write(const CGUIColorPropertyObserver& slots, const char* pCountTag, unsigned uiFirstSlot,
                                unsigned uiCount)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteInt(static_cast<int32_t>(uiCount), pCountTag);
    for (unsigned i = 0; i < uiCount; ++i)
        pWriter->WriteColor(slots.GetColorOrProperty(uiFirstSlot + i), "Color");
}
