#ifndef WORKSPACESTREAMREADERXML_H
#define WORKSPACESTREAMREADERXML_H

#include "CGUIStreamReaderXML.h"
#include "IDManager.h"

namespace qev
{

// Reads the project's XML streams, in which every resource reference is the
// name that the open project's ID manager of its kind gives the ID. A name
// the manager knows is its ID; a whole number the manager holds is taken as
// it is; old numbers below a kind's first project ID move into the project
// range; anything else is an "ERROR: " line and ID 0. Colours, integers and
// UUIDs are read in the project's forms as well. Made on the stack around a
// load, during which it is the current reader; it resolves through the
// workspace of the application object (Workspace::GetOpenWorkspace).
class WorkspaceStreamReaderXML : public CGUIStreamReaderXML
{
public:
    WorkspaceStreamReaderXML();
    ~WorkspaceStreamReaderXML() override;

    // A plain workspace reader, also for the counting reader.
    CGUIStreamReader* CreateInstance() override;
    // A whole number; else a property's name; else an enum name of the
    // tag's enumeration; else the leading digits (0 when none).
    int32_t ReadInt(const char* tag) override;
    // A property's name or the number of the property before it refers to
    // the property; a text with "0x" is a fixed colour; anything else is the
    // fixed colour 0.
    ColorOrProperty_t ReadColor(const char* tag) override;
    int32_t ReadObjectID(const char* tag) override;
    int32_t ReadImageID(const char* tag) override;
    int32_t ReadTextID(const char* tag) override;
    int32_t ReadFontID(const char* tag) override;
    int32_t ReadSoundID(const char* tag) override;
    int32_t ReadGeneralResourceID(const char* tag) override;
    int32_t ReadDatapoolID(const char* tag) override;
    int32_t ReadPropertyID(const char* tag) override;
    int32_t ReadAnimationChainID(const char* tag) override;
    // The 36-character text form; fields that do not parse stay 0.
    UUID_t ReadUUID(const char* tag) override;

protected:
    // The manager of a kind in the open project.
    static IDManager* Manager(IDManagerKind_t kind);

private:
    int32_t ReadID(IDManagerKind_t kind, const char* tag);
};

} // namespace qev

#endif
