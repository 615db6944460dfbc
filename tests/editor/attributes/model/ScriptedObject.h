/*
 * Provides a GUI object whose streamed content is a list of records chosen by the test, so that
 * code working on streamed attributes can be tried with any mix of tags and kinds. Writing turns
 * the text of each record into the typed call for its kind; reading walks the same list in the
 * same order and stores each value as text again. The list is thus both the layout and the data.
 * The two switches have to stay in step: a kind added to one needs its counterpart in the other.
 */
#ifndef SCRIPTEDOBJECT_H
#define SCRIPTEDOBJECT_H

#include "AttributeRecord.h"
#include "CGUIObject.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "LogCapture.h"

#include <cstdlib>
#include <string>
#include <vector>

// An object whose streaming is its script of records, under the class name
// it is given: it writes them in order, and reading takes the values back
// into the script by the same tags and kinds: every kind of the editor
// streams but UUIDs and binary data.
class ScriptedObject : public CGUIObject
{
public:
    // The object has no parent and a fixed size of 10 by 10. The script is taken by value and
    // moved into the member, so the caller's list is not shared.
    ScriptedObject(const char* className, std::vector<qev::AttributeRecord> script, ObjectHandle_t objectID = 0)
        : CGUIObject(nullptr, 0.0f, 0.0f, 10.0f, 10.0f, objectID), m_Script(std::move(script))
    {
        SetTagName(Qo_String(className));
    }

    // Neither the flag nor the base class's own streaming is used, so the output holds the
    // script's records and nothing else.
    void WriteToStream(const bool& /*bWriteClassID*/) override
    {
        CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
        for (const qev::AttributeRecord& record : m_Script)
        {
            // Both texts are kept in local strings because the c_str() pointers passed to the
            // writer are valid only while these live.
            const std::string tag = ToUtf8(record.tag);
            const std::string value = ToUtf8(record.value);
            switch (record.type)
            {
            case qev::ATTRIBUTE_COMMENT_TAG: pWriter->WriteCommentTag(record.tag); break;
            case qev::ATTRIBUTE_STRING: pWriter->WriteString(record.value, tag.c_str()); break;
            case qev::ATTRIBUTE_UBYTE:
                pWriter->WriteUByte(static_cast<Qo_UByte>(std::atoi(value.c_str())), tag.c_str());
                break;
            case qev::ATTRIBUTE_BYTE: pWriter->WriteByte(static_cast<int8_t>(std::atoi(value.c_str())), tag.c_str()); break;
            case qev::ATTRIBUTE_SHORT:
                pWriter->WriteShort(static_cast<int16_t>(std::atoi(value.c_str())), tag.c_str());
                break;
            case qev::ATTRIBUTE_USHORT:
                // A number too large for the kind wraps in the cast: "70000" is written as 4464.
                // Text that does not start with a number becomes 0.
                pWriter->WriteUShort(static_cast<uint16_t>(std::atoi(value.c_str())), tag.c_str());
                break;
            case qev::ATTRIBUTE_UINT:
                // Parsed with strtoul because atoi returns an int and could not hold values above
                // 2147483647, such as "4294967295".
                pWriter->WriteUInt(static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10)), tag.c_str());
                break;
            case qev::ATTRIBUTE_FLOAT: pWriter->WriteFloat(std::strtof(value.c_str(), nullptr), tag.c_str()); break;
            case qev::ATTRIBUTE_COLOR:
            {
                ColorOrProperty_t color;
                // The spelling decides the kind: text starting with "0x" gives kind 0 and
                // everything else kind 1. So "0xff00ff00" is kind 0 with the value 4278255360, and
                // "12" is kind 1 with the value 12.
                color.kind = value.rfind("0x", 0) == 0 ? 0 : 1;
                color.value = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 0));
                pWriter->WriteColor(color, tag.c_str());
                break;
            }
            case qev::ATTRIBUTE_HEX:
                // Base 0 lets the prefix choose the number system: "0x10" is 16, "10" is 10 and
                // "010" is 8.
                pWriter->WriteHex(static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 0)), tag.c_str());
                break;
            // Only the exact text "true" counts as true; "True" and "1" are written as false.
            case qev::ATTRIBUTE_BOOL: pWriter->WriteBool(value == "true", tag.c_str()); break;
            // This and the other ID kinds expect the ID as a number. A symbolic name in the record
            // would be written as 0.
            case qev::ATTRIBUTE_OBJECT_ID: pWriter->WriteObjectID(std::atoi(value.c_str()), tag.c_str()); break;
            case qev::ATTRIBUTE_IMAGE_ID: pWriter->WriteImageID(std::atoi(value.c_str()), tag.c_str()); break;
            case qev::ATTRIBUTE_TEXT_ID: pWriter->WriteTextID(std::atoi(value.c_str()), tag.c_str()); break;
            case qev::ATTRIBUTE_FONT_ID: pWriter->WriteFontID(std::atoi(value.c_str()), tag.c_str()); break;
            case qev::ATTRIBUTE_SOUND_ID: pWriter->WriteSoundID(std::atoi(value.c_str()), tag.c_str()); break;
            case qev::ATTRIBUTE_GENERAL_RESOURCE_ID:
                pWriter->WriteGeneralResourceID(std::atoi(value.c_str()), tag.c_str());
                break;
            case qev::ATTRIBUTE_DATAPOOL_ID: pWriter->WriteDatapoolID(std::atoi(value.c_str()), tag.c_str()); break;
            case qev::ATTRIBUTE_PROPERTY_ID: pWriter->WritePropertyID(std::atoi(value.c_str()), tag.c_str()); break;
            case qev::ATTRIBUTE_ANIMATION_CHAIN_ID:
                pWriter->WriteAnimationChainID(std::atoi(value.c_str()), tag.c_str());
                break;
            // Takes the plain integers and every kind without a case of its own, so such a record
            // is written as an int whatever its type says.
            default: pWriter->WriteInt(std::atoi(value.c_str()), tag.c_str()); break;
            }
        }
    }

    void ReadFromStream() override
    {
        CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
        // Counted before any value is read, so a call counts even if the script is empty.
        ++m_uiReads;
        // Taken by reference, since reading replaces the value in the script itself. The tag and
        // the type stay as they are, so the object can be written again afterwards.
        for (qev::AttributeRecord& record : m_Script)
        {
            const std::string tag = ToUtf8(record.tag);
            switch (record.type)
            {
            // A comment has no value to take back; its tag is only removed, and the record stays
            // unchanged.
            case qev::ATTRIBUTE_COMMENT_TAG: pReader->DeleteCommentTag(record.tag); break;
            case qev::ATTRIBUTE_STRING: record.value = pReader->ReadString(tag.c_str()); break;
            // Here and for the other narrow kinds, the cast to int makes the choice of the
            // Qo_String constructor independent of the type the reader returns.
            case qev::ATTRIBUTE_UBYTE: record.value = Qo_String(static_cast<int>(pReader->ReadUByte(tag.c_str()))); break;
            case qev::ATTRIBUTE_BYTE: record.value = Qo_String(static_cast<int>(pReader->ReadByte(tag.c_str()))); break;
            case qev::ATTRIBUTE_SHORT: record.value = Qo_String(static_cast<int>(pReader->ReadShort(tag.c_str()))); break;
            case qev::ATTRIBUTE_USHORT:
                record.value = Qo_String(static_cast<int>(pReader->ReadUShort(tag.c_str())));
                break;
            case qev::ATTRIBUTE_UINT: record.value = Qo_String(static_cast<unsigned>(pReader->ReadUInt(tag.c_str()))); break;
            // The text is formatted anew from the number, so a value scripted as "1.5" may come
            // back in a different spelling.
            case qev::ATTRIBUTE_FLOAT: record.value = Qo_String(pReader->ReadFloat(tag.c_str()), 6); break;
            case qev::ATTRIBUTE_COLOR: record.value = Qo_String(pReader->ReadColor(tag.c_str()).value); break;
            case qev::ATTRIBUTE_HEX: record.value = Qo_String(static_cast<unsigned>(pReader->ReadHex(tag.c_str()))); break;
            // Uses the same two words that WriteToStream compares with, so a value read here is
            // written again as the same bool.
            case qev::ATTRIBUTE_BOOL: record.value = Qo_String(pReader->ReadBool(tag.c_str()) ? "true" : "false"); break;
            case qev::ATTRIBUTE_OBJECT_ID: record.value = Qo_String(pReader->ReadObjectID(tag.c_str())); break;
            case qev::ATTRIBUTE_IMAGE_ID: record.value = Qo_String(pReader->ReadImageID(tag.c_str())); break;
            case qev::ATTRIBUTE_TEXT_ID: record.value = Qo_String(pReader->ReadTextID(tag.c_str())); break;
            case qev::ATTRIBUTE_FONT_ID: record.value = Qo_String(pReader->ReadFontID(tag.c_str())); break;
            case qev::ATTRIBUTE_SOUND_ID: record.value = Qo_String(pReader->ReadSoundID(tag.c_str())); break;
            case qev::ATTRIBUTE_GENERAL_RESOURCE_ID:
                record.value = Qo_String(pReader->ReadGeneralResourceID(tag.c_str()));
                break;
            case qev::ATTRIBUTE_DATAPOOL_ID: record.value = Qo_String(pReader->ReadDatapoolID(tag.c_str())); break;
            case qev::ATTRIBUTE_PROPERTY_ID: record.value = Qo_String(pReader->ReadPropertyID(tag.c_str())); break;
            case qev::ATTRIBUTE_ANIMATION_CHAIN_ID:
                record.value = Qo_String(pReader->ReadAnimationChainID(tag.c_str()));
                break;
            // Mirrors the default of WriteToStream: what was written with WriteInt is read with
            // ReadInt.
            default: record.value = Qo_String(static_cast<int>(pReader->ReadInt(tag.c_str()))); break;
            }
        }
    }

    // Public, so a test can look at the values after a read or change them before a write. The
    // order of the records is the order in the stream.
    std::vector<qev::AttributeRecord> m_Script;
    // The number of ReadFromStream calls so far, which lets a test tell whether and how often the
    // object was read back.
    unsigned m_uiReads = 0;
};

#endif
