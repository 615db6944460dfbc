/*
 * Adds a plain object pointer to the fields of a streaming exception. Copies of the exception
 * share that one object, and nothing here deletes it, so the code that catches the exception has
 * to settle what becomes of the object.
 */
#include "CGUIStreamingControlException.h"

CGUIStreamingControlException::CGUIStreamingControlException(const Qo_String& fileName, int lineNumber,
                                                             const Qo_String& expectedTag,
                                                             const Qo_String& readTag, CGUIObject* pStreamedObject)
    : CGUIStreamingException(fileName, lineNumber, expectedTag, readTag), m_pStreamedObject(pStreamedObject)
{
}

// Leaves the object null until SetStreamedObject is called, so a catcher must allow for null.
CGUIStreamingControlException::CGUIStreamingControlException(const CGUIStreamingException& other)
    : CGUIStreamingException(other), m_pStreamedObject(nullptr)
{
}

CGUIStreamingControlException::~CGUIStreamingControlException()
{
    m_pStreamedObject = nullptr;
}

CGUIObject* CGUIStreamingControlException::GetStreamedObject() const
{
    return m_pStreamedObject;
}

void CGUIStreamingControlException::SetStreamedObject(CGUIObject* pStreamedObject)
{
    m_pStreamedObject = pStreamedObject;
}
