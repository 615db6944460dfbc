#pragma once

#include <cstdint>

#include "Qo_String.h"

// Base of every class that reads and writes itself through the current stream
// reader or writer. It holds the class's tag name (for example "GUIObject"),
// which names the class block in streams and the class in version errors.
class CGUIStreamableObject
{
public:
    CGUIStreamableObject() = default;
    CGUIStreamableObject(const CGUIStreamableObject&) = default;
    CGUIStreamableObject& operator=(const CGUIStreamableObject&) = default;
    virtual ~CGUIStreamableObject();

    // Read the object's fields from the current reader, starting with
    // "ClassVersion" (the factory manager has consumed the class tag and ID).
    virtual void ReadFromStream();
    // Write the object's block to the current writer; with bWriteClassID the
    // block is bracketed by the tag name and carries the class ID.
    virtual void WriteToStream(const bool& bWriteClassID);

    const Qo_String& GetTagName() const
    {
        return m_pClassTagName != nullptr && m_TagName.IsEmpty() ? *m_pClassTagName : m_TagName;
    }
    // The object's own name; it replaces the name of its class.
    void SetTagName(const Qo_String& tagName)
    {
        m_TagName = tagName;
        m_pClassTagName = nullptr;
    }

    // With writeClassID: the comment tag with the tag name and the class ID
    // under classIDTag; always "ClassVersion".
    void WriteClassHeader(bool writeClassID, const char* classIDTag, int classID, unsigned version);
    // With writeClassID: the closing comment tag "/" + tag name.
    void WriteClassFooter(bool writeClassID);
    // Reads "ClassVersion" and throws CGUIStreamingException when it is newer
    // than current or (oldest not 0) older than oldest; returns the version.
    uint32_t ReadAndCheckClassVersion(uint32_t current, uint32_t oldest);

protected:
    // A text that lives for the whole run (also after static destruction, for the objects still alive then),
    // made once per class from its name: every object of the class shares it, so making an object copies no
    // name.
    static const Qo_String& MakeClassTagName(const char* name);
    // The object names itself by its class's text (one of MakeClassTagName).
    void SetClassTagName(const Qo_String& classTagName)
    {
        m_pClassTagName = &classTagName;
        m_TagName.Clear();
    }
    // Both parts of the name, as a copy of the object would have them.
    void CopyTagName(const CGUIStreamableObject& other)
    {
        m_TagName = other.m_TagName;
        m_pClassTagName = other.m_pClassTagName;
    }

    // The name set for this object. While it is empty, the class's shared text stands (m_pClassTagName), so a
    // subclass that assigns a name of its own here overrides the name of its base class.
    Qo_String m_TagName;

private:
    const Qo_String* m_pClassTagName = nullptr;
};
