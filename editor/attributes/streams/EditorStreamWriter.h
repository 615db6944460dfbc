#ifndef EDITORSTREAMWRITER_H
#define EDITORSTREAMWRITER_H

#include "CGUIStreamWriter.h"

namespace qev
{
class AttributeReceiver;

// Turns every typed write of an object into one attribute record (tag, value
// text, kind) for the receiver. While it exists it is the current writer.
// Raw data blocks leave no record.
class EditorStreamWriter : public CGUIStreamWriter
{
public:
    // The receiver is not owned and must outlive the writer.
    explicit EditorStreamWriter(AttributeReceiver* pReceiver);
    ~EditorStreamWriter() override;

    void WriteUByte(Qo_UByte value, const char* tag) override;
    void WriteByte(int8_t value, const char* tag) override;
    void WriteUInt(uint32_t value, const char* tag) override;
    void WriteUShort(uint16_t value, const char* tag) override;
    void WriteInt(int32_t value, const char* tag) override;
    void WriteHex(uint32_t value, const char* tag) override;
    // A colour bound to a property is its property number, a plain one
    // "0x%08X" of its ARGB value.
    void WriteColor(const ColorOrProperty_t& value, const char* tag) override;
    // Six decimals; beyond the float range the framework's boundary text.
    void WriteFloat(float value, const char* tag) override;
    void WriteString(const Qo_String& value, const char* tag) override;
    void WriteShort(int16_t value, const char* tag) override;
    void WriteBool(bool value, const char* tag) override;
    void WriteBinary(const Qo_TArray<Qo_UByte>& data, const char* tag) override;

    void WriteObjectID(int32_t id, const char* tag) override;
    void WriteImageID(int32_t id, const char* tag) override;
    void WriteTextID(int32_t id, const char* tag) override;
    void WriteFontID(int32_t id, const char* tag) override;
    void WriteSoundID(int32_t id, const char* tag) override;
    void WriteAnimationChainID(int32_t id, const char* tag) override;
    void WriteGeneralResourceID(int32_t id, const char* tag) override;
    void WriteDatapoolID(int32_t id, const char* tag) override;
    void WritePropertyID(int32_t id, const char* tag) override;

    // The text form "%08X-%04X-%04X-%04X-%02X%02X%02X%02X%02X%02X".
    void WriteUUID(const UUID_t& uuid, const char* tag) override;

    // A record with the comment as its tag and an empty value.
    void WriteCommentTag(const Qo_String& tag) override;
    void WriteCommentTag(const char* tag) override;

    // The integer "FileVersion".
    void WriteStreamingFileHeader(int32_t version) override;

    // Records have no byte order or alignment: only 255 ("none") is accepted.
    bool SetEndianness(int endianness) override;
    bool SetAlignment(int alignment) override;

private:
    void Record(const char* tag, const Qo_String& value, int type);
    void Record(const char* tag, Qo_String&& value, int type);
    void RecordDecimal(const char* tag, int32_t value, int type);

    AttributeReceiver* m_pReceiver;
};

} // namespace qev

#endif
