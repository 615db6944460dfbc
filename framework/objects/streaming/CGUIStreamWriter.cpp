/*
 * Implements what stream writers of different formats share. Construction puts a writer on the
 * writer stack and destruction withdraws it, so GetInstance yields the current one without callers
 * passing it along. The ID writes end in the virtual WriteInt, where the concrete format takes
 * over, and plug-in parts either write themselves or leave an empty block.
 */
#include "CGUIStreamWriter.h"

#include <string>

#include "CGUIStreamWriterStack.h"
#include "CGUIStreamableObject.h"
#include "Qo_File.h"

CGUIStreamWriter::CGUIStreamWriter(int fileType, int endianness, int alignment)
    : m_FileType(fileType), m_Endianness(endianness), m_Alignment(alignment)
{
    // The pointer is registered before the subclass is constructed, so nothing may write through
    // GetInstance until the whole constructor has finished.
    CGUIStreamWriterStack::Get()->Push(this);
}

CGUIStreamWriter::~CGUIStreamWriter()
{
    CGUIStreamWriterStack::Get()->Withdraw(
        this, "CGUIStreamWriter::~CGUIStreamWriter: Destroyed stream writer that is not on top of the stack. Will try to "
              "find and clean it up inside the stack, nevertheless this is a bug and should be fixed.\n");
}

Qo_String CGUIStreamWriter::GetFileSuffix()
{
    return Qo_String("");
}

void CGUIStreamWriter::WriteObjectID(int32_t id, const char* tag)
{
    WriteInt(id, tag);
}

void CGUIStreamWriter::WriteImageID(int32_t id, const char* tag)
{
    WriteInt(id, tag);
}

void CGUIStreamWriter::WriteTextID(int32_t id, const char* tag)
{
    WriteInt(id, tag);
}

void CGUIStreamWriter::WriteFontID(int32_t id, const char* tag)
{
    WriteInt(id, tag);
}

void CGUIStreamWriter::WriteSoundID(int32_t id, const char* tag)
{
    WriteInt(id, tag);
}

void CGUIStreamWriter::WriteAnimationChainID(int32_t id, const char* tag)
{
    WriteInt(id, tag);
}

void CGUIStreamWriter::WriteGeneralResourceID(int32_t id, const char* tag)
{
    WriteInt(id, tag);
}

void CGUIStreamWriter::WriteDatapoolID(int32_t id, const char* tag)
{
    WriteInt(id, tag);
}

void CGUIStreamWriter::WritePropertyID(int32_t id, const char* tag)
{
    WriteInt(id, tag);
}

void CGUIStreamWriter::WriteUUID(const UUID_t&, const char*)
{
}

CGUIStreamWriter* CGUIStreamWriter::GetInstance()
{
    return CGUIStreamWriterStack::Get()->GetCurrent(
        "CGUIStreamWriter::GetInstance: No writer initialized. At least one writer needs to be initialized before "
        "requesting the active stream writer.\n");
}

void CGUIStreamWriter::SetStreamingFile(Qo_File* pFile)
{
    m_pStreamingFile = pFile;
    // The byte order is taken from m_Endianness at this moment; a later change of endianness has
    // to update the file itself, and null just detaches the output.
    if (pFile != nullptr)
        pFile->SetByteOrder(m_Endianness == 1 ? Qo_File::MODE_NATIVE : Qo_File::MODE_SWAP);
}

void CGUIStreamWriter::WritePluginPart(CGUIStreamableObject* pPart, const char* blockTag, const char* classIDTag)
{
    if (pPart != nullptr)
    {
        pPart->WriteToStream(true);
        return;
    }
    // This function is static, so it asks for the current writer. An absent text part gives the
    // group tag "GUIText", TextTypeID 0 and the group tag "/GUIText".
    CGUIStreamWriter* pWriter = GetInstance();
    pWriter->WriteCommentTag(blockTag);
    pWriter->WriteInt(0, classIDTag);
    pWriter->WriteCommentTag(("/" + std::string(blockTag)).c_str());
}
