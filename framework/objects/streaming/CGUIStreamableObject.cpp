/*
 * Gives streamed classes their common block frame: an optional opening tag and class ID, the class
 * version, the fields a subclass writes, and an optional closing tag. Header and footer fetch the
 * current writer and the version check the current reader, so one must be in place before the
 * call. The base read and write do nothing, so a class that overrides neither adds nothing to the
 * stream.
 */
#include "CGUIStreamableObject.h"

#include "CGUIStreamLog.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIStreamingException.h"

CGUIStreamableObject::~CGUIStreamableObject() = default;

const Qo_String& CGUIStreamableObject::MakeClassTagName(const char* name)
{
    // Never freed on purpose: see the declaration.
    return *new Qo_String(name);
}

void CGUIStreamableObject::ReadFromStream()
{
}

void CGUIStreamableObject::WriteToStream(const bool&)
{
}

void CGUIStreamableObject::WriteClassHeader(bool writeClassID, const char* classIDTag, int classID, unsigned version)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    if (writeClassID)
    {
        pWriter->WriteCommentTag(GetTagName());
        pWriter->WriteInt(classID, classIDTag);
    }
    pWriter->WriteInt(static_cast<int32_t>(version), "ClassVersion");
}

void CGUIStreamableObject::WriteClassFooter(bool writeClassID)
{
    // Needs the same writeClassID and an unchanged tag name since WriteClassHeader, or the opening
    // and closing tags no longer match.
    if (writeClassID)
        CGUIStreamWriter::GetInstance()->WriteCommentTag(Qo_String("/") + GetTagName());
}

uint32_t CGUIStreamableObject::ReadAndCheckClassVersion(uint32_t current, uint32_t oldest)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // Compared as unsigned, so a stored -1 counts as the newest possible version.
    const uint32_t version = static_cast<uint32_t>(pReader->ReadInt("ClassVersion"));

    Qo_String message;
    // With current 5 and oldest 3, versions 3 to 5 are returned, while 2 and 6 are logged and
    // thrown.
    if (version > current)
    {
        message = GetTagName() + "::ReadFromStream: Incompatible class version! Current version is " +
                  Qo_String(current) + ", read version is " + Qo_String(version) + ".\n";
    }
    else if (oldest != 0 && version < oldest)
    {
        message = GetTagName() + "::ReadFromStream: Incompatible class version!\nVersions before " + Qo_String(oldest) +
                  " are not supported anymore. Current version is " + Qo_String(current) + ", read version is " +
                  Qo_String(version) + ".\nTo solve this problem, please run the QEV converter.\n";
    }
    else
    {
        return version;
    }
    LogStreamError(message);
    throw CGUIStreamingException(Qo_String(""), static_cast<int>(pReader->GetLineNumber()), Qo_String(""),
                                 Qo_String(""));
}
