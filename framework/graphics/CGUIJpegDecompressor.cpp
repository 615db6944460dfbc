#include "CGUIJpegDecompressor.h"


#include <jerror.h>

CGUIJpegDecompressor::CGUIJpegDecompressor() : m_Info(), m_Errors(), m_Block(), m_bCreated(false)
{
    m_Info.err = jpeg_std_error(&m_Errors.base);
    m_Errors.base.error_exit = &ErrorExit;
    m_Errors.base.output_message = &OutputMessage;
    // Creation fails only when the library is out of memory or of another
    // version; its error must not end the process either.
    if (setjmp(m_Errors.jump) == 0)
    {
        jpeg_create_decompress(&m_Info);
        m_bCreated = true;
    }
    m_Block.init_source = &InitBlock;
    m_Block.fill_input_buffer = &FillBlock;
    m_Block.skip_input_data = &SkipInBlock;
    m_Block.resync_to_restart = &jpeg_resync_to_restart;
    m_Block.term_source = &TermBlock;
}

CGUIJpegDecompressor::~CGUIJpegDecompressor()
{
    jpeg_destroy_decompress(&m_Info);
}

void CGUIJpegDecompressor::SetMemoryBlock(const Qo_UByte* pData, size_t size)
{
    m_Block.next_input_byte = pData;
    m_Block.bytes_in_buffer = size;
    m_Info.src = &m_Block;
}

void CGUIJpegDecompressor::ErrorExit(j_common_ptr pInfo)
{
    // The error manager is the first member of the record that holds the jump.
    ErrorManager_t* pErrors = reinterpret_cast<ErrorManager_t*>(pInfo->err);
    (*pInfo->err->format_message)(pInfo, pErrors->aMessage);
    std::longjmp(pErrors->jump, 1);
}

// Warnings (such as corrupt data the library steps over) are the library's business.
void CGUIJpegDecompressor::OutputMessage(j_common_ptr) {}

void CGUIJpegDecompressor::InitBlock(j_decompress_ptr) {}

boolean CGUIJpegDecompressor::FillBlock(j_decompress_ptr pInfo)
{
    // The block was the whole input: a datastream that asks for more is cut.
    ERREXIT(pInfo, JERR_INPUT_EMPTY);
    return FALSE;
}

void CGUIJpegDecompressor::SkipInBlock(j_decompress_ptr pInfo, long count)
{
    if (count <= 0)
    {
        return;
    }
    jpeg_source_mgr* pSource = pInfo->src;
    const size_t step =
        static_cast<unsigned long>(count) < pSource->bytes_in_buffer ? static_cast<size_t>(count) : pSource->bytes_in_buffer;
    pSource->next_input_byte += step;
    pSource->bytes_in_buffer -= step;
}

void CGUIJpegDecompressor::TermBlock(j_decompress_ptr) {}
