#ifndef EDITORSTREAMREADER_H
#define EDITORSTREAMREADER_H

#include "CGUIStreamReader.h"

namespace qev
{
class AttributeProvider;

// Answers every typed read of an object with the value of the provider's
// next record, after checking that the record is of the kind the read
// expects. Tags are never compared: the n-th read takes the n-th record.
// While it exists it is the current reader. A text that does not parse reads
// as 0 (false for a boolean); it is not an error.
class EditorStreamReader : public CGUIStreamReader
{
public:
    // The provider is not owned and must outlive the reader; its cursor is
    // put on the first record.
    explicit EditorStreamReader(AttributeProvider* pProvider);
    ~EditorStreamReader() override;

    // Records cannot be read by a fresh reader of their own: null.
    CGUIStreamReader* CreateInstance() override;

    Qo_UByte ReadUByte(const char* tag) override;
    int8_t ReadByte(const char* tag) override;
    uint32_t ReadUInt(const char* tag) override;
    int32_t ReadInt(const char* tag) override;
    uint32_t ReadHex(const char* tag) override;
    // "0x" or "0X" first: a plain colour of that hexadecimal value; any
    // other text: the colour bound to the property of that number.
    ColorOrProperty_t ReadColor(const char* tag) override;
    float ReadFloat(const char* tag) override;
    Qo_String ReadString(const char* tag) override;
    uint16_t ReadUShort(const char* tag) override;
    int16_t ReadShort(const char* tag) override;
    // True exactly for the text "true".
    bool ReadBool(const char* tag) override;
    // Raw blocks have no record: nothing is consumed.
    void ReadBinary(Qo_TArray<Qo_UByte>& data, const char* tag) override;

    int32_t ReadObjectID(const char* tag) override;
    int32_t ReadImageID(const char* tag) override;
    int32_t ReadTextID(const char* tag) override;
    int32_t ReadFontID(const char* tag) override;
    int32_t ReadSoundID(const char* tag) override;
    int32_t ReadGeneralResourceID(const char* tag) override;
    int32_t ReadDatapoolID(const char* tag) override;
    int32_t ReadPropertyID(const char* tag) override;
    int32_t ReadAnimationChainID(const char* tag) override;

    UUID_t ReadUUID(const char* tag) override;

    // Consumes the next record when it is a comment tag, whatever its text.
    void DeleteCommentTag(const Qo_String& tag) override;
    void DeleteCommentTag(const char* tag) override;

    // The integer "FileVersion".
    int32_t ReadStreamingFileHeader() override;

private:
    // The next value parsed by the framework's scan with the format; 0 when
    // the text holds no number.
    uint32_t ScanNext(int type, const char* format);

    AttributeProvider* m_pProvider;
};

} // namespace qev

#endif
