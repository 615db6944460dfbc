/*
 * Translates the editor's IDs into exported numbers just before the base writer puts them in the
 * stream. Object, text, datapool and property IDs go straight through ExportedIDNumber; image,
 * font, sound and general resource IDs pass through WriteResourceID, which first asks the active
 * export configuration whether standard resources of that kind are exported. Both routes end in
 * TBase's WriteInt and look up the open workspace on each call, so a project must be open while
 * IDs are written.
 */
#include "ExportIDStreamWriter.h"

#include "CGUIServices.h"
#include "CGUIStreamWriterBinary.h"
#include "CGUIStreamWriterXML.h"
#include "ExportConfiguration.h"
#include "ExportedIDNumber.h"
#include "IDManager.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

namespace qev
{

// The separator is kept as a bare pointer, so it must outlive the writer; the derived writers pass
// string literals.
template <class TBase>
ExportIDStreamWriter<TBase>::ExportIDStreamWriter(const Qo_String& name, const char* dummySeparator)
    : m_Name(name), m_DummySeparator(dummySeparator)
{
}

template <class TBase>
ExportIDStreamWriter<TBase>::~ExportIDStreamWriter() = default;

template <class TBase>
int32_t ExportIDStreamWriter<TBase>::ExportedPropertyID(uint32_t id)
{
    // A stored 0xFFFFFFFF becomes -1 here, so a standard property is seen as negative rather than
    // as a huge project ID.
    return ExportedIDNumber::Of(KIND_PROPERTY, static_cast<int32_t>(id));
}

// A negative ID marks a standard resource; 0 and project IDs skip the mode check.
template <class TBase>
void ExportIDStreamWriter<TBase>::WriteResourceID(IDManagerKind_t kind, ExportMode_t exportMode, const char* dummyName,
                                                  int32_t id, const char* tag)
{
    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    // Mode 0 exports none of the kind's standard resources.
    if (id < 0 && (pWorkspace->GetSettings()->GetActiveExportConfiguration().*exportMode)() == 0)
    {
        const Qo_String idName = pWorkspace->GetIDManager(kind)->GetIDName(id);
        LogError("Exporting dialog '" + m_Name + m_DummySeparator + dummyName + " is used instead of '" + idName +
                 "' since the export of standard resources is disabled.\n");
        this->WriteInt(0, tag);
        return;
    }
    this->WriteInt(ExportedIDNumber::Of(*pWorkspace->GetIDManager(kind), id), tag);
}

template <class TBase>
void ExportIDStreamWriter<TBase>::WriteObjectID(int32_t id, const char* tag)
{
    this->WriteInt(ExportedIDNumber::Of(KIND_OBJECT, id), tag);
}

template <class TBase>
void ExportIDStreamWriter<TBase>::WriteImageID(int32_t id, const char* tag)
{
    WriteResourceID(KIND_IMAGE, &ExportConfiguration::GetExportVeltraImages, "DUMMY_IMAGE", id, tag);
}

template <class TBase>
void ExportIDStreamWriter<TBase>::WriteTextID(int32_t id, const char* tag)
{
    this->WriteInt(ExportedIDNumber::Of(KIND_TEXT, id), tag);
}

template <class TBase>
void ExportIDStreamWriter<TBase>::WriteFontID(int32_t id, const char* tag)
{
    WriteResourceID(KIND_FONT, &ExportConfiguration::GetExportVeltraFonts, "DUMMY_FONT", id, tag);
}

template <class TBase>
void ExportIDStreamWriter<TBase>::WriteSoundID(int32_t id, const char* tag)
{
    WriteResourceID(KIND_SOUND, &ExportConfiguration::GetExportVeltraSounds, "DUMMY_SOUND", id, tag);
}

template <class TBase>
void ExportIDStreamWriter<TBase>::WriteGeneralResourceID(int32_t id, const char* tag)
{
    WriteResourceID(KIND_GENERAL_RESOURCE, &ExportConfiguration::GetExportVeltraGeneralResources, "DUMMY_RESOURCE",
                    id, tag);
}

template <class TBase>
void ExportIDStreamWriter<TBase>::WriteDatapoolID(int32_t id, const char* tag)
{
    this->WriteInt(ExportedIDNumber::Of(KIND_DATAPOOL, id), tag);
}

template <class TBase>
void ExportIDStreamWriter<TBase>::WritePropertyID(int32_t id, const char* tag)
{
    this->WriteInt(ExportedPropertyID(static_cast<uint32_t>(id)), tag);
}

// The member definitions are visible only here, so a further base writer needs its own
// instantiation line or its users fail to link.
template class ExportIDStreamWriter<CGUIStreamWriterXML>;
template class ExportIDStreamWriter<CGUIStreamWriterBinary>;

} // namespace qev
