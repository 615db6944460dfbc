#ifndef CGUIJPEGDECOMPRESSOR_H
#define CGUIJPEGDECOMPRESSOR_H

#include "Qo_Types.h"

#include <csetjmp>
#include <cstddef>
// libjpeg's header uses FILE and size_t without including their headers.
#include <cstdio>

#include <jpeglib.h>

// One libjpeg decompressor whose fatal errors jump back to the caller instead
// of ending the process, and whose warnings are silent. The caller arms the
// jump with setjmp(GetJumpBuffer()) in the function that makes the library
// calls; nothing with a destructor may live between that setjmp and the call
// that jumps. After a jump the decompressor may still be aborted and is
// destroyed by the destructor.
class CGUIJpegDecompressor
{
public:
    CGUIJpegDecompressor();
    ~CGUIJpegDecompressor();
    CGUIJpegDecompressor(const CGUIJpegDecompressor&) = delete;
    CGUIJpegDecompressor& operator=(const CGUIJpegDecompressor&) = delete;

    // False when the library could not even set the decompressor up; it must
    // then not be used.
    bool IsCreated() const { return m_bCreated; }
    jpeg_decompress_struct& GetInfo() { return m_Info; }
    std::jmp_buf& GetJumpBuffer() { return m_Errors.jump; }
    // The library's text for the error behind the last jump; empty before one.
    const char* GetLastError() const { return m_Errors.aMessage; }

    // Makes the bytes the whole input, served as one block: reading past
    // them is the library's input-empty error. They must stay while the
    // library reads them; calling again points the input at other bytes.
    void SetMemoryBlock(const Qo_UByte* pData, size_t size);

private:
    struct ErrorManager_t
    {
        jpeg_error_mgr base;
        std::jmp_buf jump;
        char aMessage[JMSG_LENGTH_MAX];
    };

    [[noreturn]] static void ErrorExit(j_common_ptr pInfo);
    static void OutputMessage(j_common_ptr pInfo);
    static void InitBlock(j_decompress_ptr pInfo);
    static boolean FillBlock(j_decompress_ptr pInfo);
    static void SkipInBlock(j_decompress_ptr pInfo, long count);
    static void TermBlock(j_decompress_ptr pInfo);

    jpeg_decompress_struct m_Info;
    ErrorManager_t m_Errors;
    jpeg_source_mgr m_Block;
    bool m_bCreated;
};

#endif
