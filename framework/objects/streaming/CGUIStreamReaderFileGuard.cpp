/*
 * Ties attaching and detaching to one scope; the reader must outlive the guard, whose destructor
 * uses it.
 */
#include "CGUIStreamReaderFileGuard.h"

#include "CGUIStreamReader.h"

CGUIStreamReaderFileGuard::CGUIStreamReaderFileGuard(CGUIStreamReader* pReader, Qo_File* pFile)
    : m_pReader(pReader)
{
    m_pReader->SetStreamingFile(pFile);
}

CGUIStreamReaderFileGuard::~CGUIStreamReaderFileGuard() { m_pReader->ClearStreamingFile(); }
