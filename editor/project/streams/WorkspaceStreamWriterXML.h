#ifndef WORKSPACESTREAMWRITERXML_H
#define WORKSPACESTREAMWRITERXML_H

#include "CGUIStreamWriterXML.h"
#include "IDManager.h"

namespace qev
{

// Writes the project's XML streams: every resource reference as the name
// that the open project's ID manager of its kind gives the ID (an ID the
// manager does not hold as an empty element), fixed colours as "0x" and
// eight hexadecimal digits, colour properties by name, and UUIDs in their
// 36-character text form. Made on the stack around a save, during which it
// is the current writer.
class WorkspaceStreamWriterXML : public CGUIStreamWriterXML
{
public:
    WorkspaceStreamWriterXML();
    ~WorkspaceStreamWriterXML() override;

    void WriteInt(int32_t value, const char* tag) override;
    void WriteColor(const ColorOrProperty_t& value, const char* tag) override;
    void WriteObjectID(int32_t id, const char* tag) override;
    void WriteImageID(int32_t id, const char* tag) override;
    void WriteTextID(int32_t id, const char* tag) override;
    void WriteFontID(int32_t id, const char* tag) override;
    void WriteSoundID(int32_t id, const char* tag) override;
    void WriteAnimationChainID(int32_t id, const char* tag) override;
    void WriteGeneralResourceID(int32_t id, const char* tag) override;
    void WriteDatapoolID(int32_t id, const char* tag) override;
    void WritePropertyID(int32_t id, const char* tag) override;
    void WriteUUID(const UUID_t& uuid, const char* tag) override;

private:
    void WriteID(IDManagerKind_t kind, int32_t id, const char* tag);
};

} // namespace qev

#endif
