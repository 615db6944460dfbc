/*
 * Lists the colour-format codes in enumeration order and releases an image record's memory. The
 * destructor and explicit calls share FreeData, which acts only when the ownership flag says the
 * record owns its data.
 */
#include "CGUIImageData.h"

#include "Qo_Memory.h"

const Qo_UInt32 g_aColorFormats[COLOR_FORMAT_COUNT] = {
    COLOR_FORMAT_NONE,     COLOR_FORMAT_A8,         COLOR_FORMAT_RESERVED_1, COLOR_FORMAT_GREY8,
    COLOR_FORMAT_RESERVED_3, COLOR_FORMAT_RGB565,   COLOR_FORMAT_BGR565,     COLOR_FORMAT_GRAB4444,
    COLOR_FORMAT_4444,     COLOR_FORMAT_RESERVED_2_4, COLOR_FORMAT_ARGB4444, COLOR_FORMAT_RGBA4444,
    COLOR_FORMAT_RGB24,    COLOR_FORMAT_BGR24,      COLOR_FORMAT_ARGB32,     COLOR_FORMAT_ABGR32,
    COLOR_FORMAT_RGBA32,   COLOR_FORMAT_BGRA32,     COLOR_FORMAT_RGBA32_2};

CGUIImageData::~CGUIImageData()
{
    FreeData();
}

void CGUIImageData::FreeData()
{
    if (m_iDataNotOwned != DATA_OWNED)
    {
        return;
    }
    delete[] m_pShapes;
    m_pShapes = nullptr;
    // No count may promise shapes that are gone.
    m_uiShapeCount = 0;
    Qo_Free(m_pData);
    // Cleared because the destructor runs this function again after an explicit call.
    m_pData = nullptr;
}
