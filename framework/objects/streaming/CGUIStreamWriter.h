#pragma once

#include <cstdint>
#include <type_traits>

#include "ColorOrProperty_t.h"
#include "Qo_String.h"
#include "Qo_TArray.h"
#include "Qo_Types.h"
#include "UUID_t.h"

class Qo_File;
class CGUIStreamableObject;
class CGUIAnimation;
class CGUIBehaviourDecorator;
class CGUICommand;
class CGUILayouter;
class CGUIText;
namespace NSmartPtr
{
template <class T>
class SharedPtr;
}

// The abstract stream writer. Persistent classes ask GetInstance for the
// current writer at every call. Constructing a writer makes it current (it is
// pushed on the registry's writer stack), destroying it pops it again.
//
// Every typed write takes (value, tag name). The slot order of the virtual
// operations is part of the interface: subclasses override single slots.
class CGUIStreamWriter
{
public:
    // fileType 0 XML, 1 binary, 2 JSON; endianness 0 big, 1 little, 255 none;
    // alignment code 0 to 3, 255 none.
    CGUIStreamWriter(int fileType, int endianness, int alignment);
    virtual ~CGUIStreamWriter();

    CGUIStreamWriter(const CGUIStreamWriter&) = delete;
    CGUIStreamWriter& operator=(const CGUIStreamWriter&) = delete;

    virtual Qo_String GetFileSuffix();

    virtual void WriteUByte(Qo_UByte value, const char* tag) = 0;
    virtual void WriteByte(int8_t value, const char* tag) = 0;
    virtual void WriteUInt(uint32_t value, const char* tag) = 0;
    virtual void WriteUShort(uint16_t value, const char* tag) = 0;
    virtual void WriteInt(int32_t value, const char* tag) = 0;
    virtual void WriteHex(uint32_t value, const char* tag) = 0;
    virtual void WriteColor(const ColorOrProperty_t& value, const char* tag) = 0;
    virtual void WriteFloat(float value, const char* tag) = 0;
    virtual void WriteString(const Qo_String& value, const char* tag) = 0;
    virtual void WriteShort(int16_t value, const char* tag) = 0;
    virtual void WriteBool(bool value, const char* tag) = 0;
    virtual void WriteBinary(const Qo_TArray<Qo_UByte>& data, const char* tag) = 0;

    // The ID writes are WriteInt unless a subclass maps the IDs.
    virtual void WriteObjectID(int32_t id, const char* tag);
    virtual void WriteImageID(int32_t id, const char* tag);
    virtual void WriteTextID(int32_t id, const char* tag);
    virtual void WriteFontID(int32_t id, const char* tag);
    virtual void WriteSoundID(int32_t id, const char* tag);
    virtual void WriteAnimationChainID(int32_t id, const char* tag);
    virtual void WriteGeneralResourceID(int32_t id, const char* tag);
    virtual void WriteDatapoolID(int32_t id, const char* tag);
    virtual void WritePropertyID(int32_t id, const char* tag);

    // Writes nothing.
    virtual void WriteUUID(const UUID_t& uuid, const char* tag);

    // A group tag; closing tags are passed as "/" + name.
    virtual void WriteCommentTag(const Qo_String& tag) = 0;
    virtual void WriteCommentTag(const char* tag) = 0;

    virtual void WriteStreamingFileHeader(int32_t version) = 0;

    // True when the writer accepts the value.
    virtual bool SetEndianness(int endianness) = 0;
    virtual bool SetAlignment(int alignment) = 0;

    // The current writer; logs and throws CGUIException when there is none.
    static CGUIStreamWriter* GetInstance();

    // Sets the output (not owned). A file gets the byte order of the
    // writer's endianness: 1 native little-endian, else big-endian.
    void SetStreamingFile(Qo_File* pFile);

    // Optional plug-in parts: the part writes its own block with its class
    // ID; an absent part is an empty block of class ID 0 on the current
    // writer, which the factory manager reads as "none". The parameters are
    // templates only so that this header needs no part class; callers pass
    // their part pointer as usual.
    template <class TAnimation = CGUIAnimation>
    void WriteGUIAnimation(std::type_identity_t<TAnimation>* pAnimation)
    {
        WritePluginPart(pAnimation, "GUIAnimation", "AnimationClassID");
    }
    template <class TBehaviour = CGUIBehaviourDecorator>
    void WriteGUIBehaviour(std::type_identity_t<TBehaviour>* pBehaviour)
    {
        WritePluginPart(pBehaviour, "GUIBehaviour", "BehaviourClassID");
    }
    // Takes its own reference, released on return: a command whose last
    // reference this was is deleted then.
    template <class TCommand = CGUICommand>
    void WriteGUICommand(NSmartPtr::SharedPtr<std::type_identity_t<TCommand>> pCommand)
    {
        WritePluginPart(pCommand.Get(), "GUICommand", "CommandClassID");
    }
    template <class TLayouter = CGUILayouter>
    void WriteGUILayouter(std::type_identity_t<TLayouter>* pLayouter)
    {
        WritePluginPart(pLayouter, "GUILayouter", "LayouterClassID");
    }
    template <class TText = CGUIText>
    void WriteGUIText(std::type_identity_t<TText>* pText)
    {
        WritePluginPart(pText, "GUIText", "TextTypeID");
    }

    // A writer that dumps the running state (a remote reply, an export of
    // the shown objects) rather than a design: what the user typed in
    // password mode stays out of it.
    void SetRunTimeExport(bool bRunTimeExport) { m_bRunTimeExport = bRunTimeExport; }
    bool IsRunTimeExport() const { return m_bRunTimeExport; }

protected:
    Qo_File* m_pStreamingFile = nullptr;
    bool m_bRunTimeExport = false;
    int m_FileType;
    int m_Endianness;
    int m_Alignment;

private:
    static void WritePluginPart(CGUIStreamableObject* pPart, const char* blockTag, const char* classIDTag);
};
