#pragma once

#include "CGUIException.h"
#include "Qo_String.h"

// Thrown by the stream readers. Readers do not know the name of their file:
// they pass the empty text and the loader that catches the exception sets
// the name before it logs the exception.
class CGUIStreamingException : public CGUIException
{
public:
    CGUIStreamingException(const Qo_String& fileName, int lineNumber, const Qo_String& expectedTag,
                           const Qo_String& readTag);
    CGUIStreamingException(const CGUIStreamingException&) = default;
    CGUIStreamingException& operator=(const CGUIStreamingException&) = default;
    ~CGUIStreamingException() override;

    // "Problem encountered while streaming file <name> (Line <n>) \n", then
    // the expected and the read tag when there are any.
    Qo_String GetDescription() const override;

    void SetFileName(const Qo_String& fileName);
    const Qo_String& GetFileName() const;
    int GetLineNumber() const;
    const Qo_String& GetExpectedTag() const;
    const Qo_String& GetReadTag() const;

private:
    Qo_String m_FileName;
    int m_iLineNumber;
    Qo_String m_ExpectedTag;
    Qo_String m_ReadTag;
};
