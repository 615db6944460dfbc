#pragma once

#include "CGUIStreamingException.h"

class CGUIObject;

// Thrown while a dialog is read: carries the part of the object tree read so
// far up through the enclosing composites. The object is not owned.
class CGUIStreamingControlException : public CGUIStreamingException
{
public:
    CGUIStreamingControlException(const Qo_String& fileName, int lineNumber, const Qo_String& expectedTag,
                                  const Qo_String& readTag, CGUIObject* pStreamedObject);
    // Takes the four fields of a plain streaming exception; no object.
    explicit CGUIStreamingControlException(const CGUIStreamingException& other);
    CGUIStreamingControlException(const CGUIStreamingControlException&) = default;
    CGUIStreamingControlException& operator=(const CGUIStreamingControlException&) = default;
    // Never deletes the object.
    ~CGUIStreamingControlException() override;

    CGUIObject* GetStreamedObject() const;
    void SetStreamedObject(CGUIObject* pStreamedObject);

private:
    CGUIObject* m_pStreamedObject;
};
