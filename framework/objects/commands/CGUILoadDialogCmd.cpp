/*
 * Loads a dialog from a file, hangs it into the object tree and then deletes another object,
 * typically the one being replaced. Parent and deletion target are kept as IDs and looked up at
 * each run, so the command holds no pointer to either between runs. ID 0 means the application
 * object for the parent and no deletion for the target.
 */
#include "CGUILoadDialogCmd.h"

#include "CGUIObjectLookup.h"
#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFactoryManager.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CommandClassID.h"
#include "StandardCommandSupport.h"

namespace
{
constexpr Qo_UInt32 LoadDialogCmdVersion = 1;
const char* const LoadDialogClassName = "GUILoadDialogCommand";
} // namespace

CGUILoadDialogCmd::CGUILoadDialogCmd() : CGUICommand(0, 0, true), m_ParentObjectID(0), m_DeleteObjectID(0)
{
    static const Qo_String& ClassTagName = MakeClassTagName(LoadDialogClassName);
    SetClassTagName(ClassTagName);
}

CGUILoadDialogCmd::CGUILoadDialogCmd(const Qo_String& dialogFileName, const ObjectHandle_t& parentObjectID,
                                     const ObjectHandle_t& deleteObjectID)
    : CGUICommand(0, 0, true), m_DialogFileName(dialogFileName), m_ParentObjectID(parentObjectID),
      m_DeleteObjectID(deleteObjectID)
{
    static const Qo_String& ClassTagName = MakeClassTagName(LoadDialogClassName);
    SetClassTagName(ClassTagName);
}

CGUILoadDialogCmd::~CGUILoadDialogCmd() = default;

void CGUILoadDialogCmd::ReadFromStream()
{
    ReadAndCheckClassVersion(LoadDialogCmdVersion, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const Qo_String fileName = pReader->ReadString("DialogFileName");
    const ObjectHandle_t parentID = pReader->ReadObjectID("ParentObjectID");
    const ObjectHandle_t deleteID = pReader->ReadObjectID("DeleteObjectID");
    CGUICommand::ReadFromStream();
    // The members are set after the base part, so a block that throws part-way leaves the previous
    // file name and IDs together.
    m_DialogFileName = fileName;
    m_ParentObjectID = parentID;
    m_DeleteObjectID = deleteID;
}

void CGUILoadDialogCmd::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "CommandClassID", CMD_LOAD_DIALOG, LoadDialogCmdVersion);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteString(m_DialogFileName, "DialogFileName");
    pWriter->WriteObjectID(m_ParentObjectID, "ParentObjectID");
    pWriter->WriteObjectID(m_DeleteObjectID, "DeleteObjectID");
    CGUICommand::WriteToStream(bWriteClassID);
    WriteClassFooter(bWriteClassID);
}

// Falls back step by step instead of failing: ID 0 or an unknown ID gives the application object,
// and an object that is no composite gives its own parent. The ID of a plain child inside a panel
// therefore puts the dialog into the panel, beside that child.
CGUICompositeObject* CGUILoadDialogCmd::FindParent() const
{
    CGUI* pApplication = CGUI::GetInstance();
    if (m_ParentObjectID == 0)
        return pApplication;
    CGUIObject* pObject = CGUIObjectLookup::InApplication(m_ParentObjectID);
    if (pObject == nullptr)
    {
        StandardCommandSupport::LogError(Qo_String("CGUILoadDialogCmd::Do: Designated parent object with ID ") +
                                         Qo_String(static_cast<int>(m_ParentObjectID)) +
                                         " not found. Using root object.\n");
        return pApplication;
    }
    if (!pObject->IsComposite())
    {
        StandardCommandSupport::LogError(Qo_String("CGUILoadDialogCmd::Do: Designated parent object with ID ") +
                                         Qo_String(static_cast<int>(m_ParentObjectID)) +
                                         " is no composite object. Using its parent instead.\n");
        return pObject->GetParent() != nullptr ? pObject->GetParent() : pApplication;
    }
    // The cast is valid because IsComposite was checked above.
    return static_cast<CGUICompositeObject*>(pObject);
}

void CGUILoadDialogCmd::Do()
{
    try
    {
        // Reset first, so that a run that loads nothing or throws does not leave GetLoadedDialog
        // reporting the dialog of an earlier run.
        m_LoadedDialog = nullptr;
        if (!m_DialogFileName.IsEmpty())
            m_LoadedDialog = CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadDialogFromFile(
                m_DialogFileName);
        CGUIObject* pDialog = m_LoadedDialog.Get();
        if (pDialog != nullptr)
            pDialog->SetParent(FindParent());

        // This step does not depend on a dialog having been loaded: an empty file name with a
        // deletion ID makes a command that just deletes. An exception from loading or attaching
        // does skip it, so the old object then stays.
        if (m_DeleteObjectID != 0)
        {
            CGUIObject* pObject = CGUIObjectLookup::InApplication(m_DeleteObjectID);
            if (pObject == nullptr)
                StandardCommandSupport::LogError(Qo_String("CGUILoadDialogCmd::Do: Object for deletion not found. ID ") +
                                                 Qo_String(static_cast<int>(m_DeleteObjectID)) + ".\n");
            // The application object is the root of everything and never
            // deleted by dialog data.
            else if (pObject != CGUI::GetInstance())
                delete pObject;
        }
    }
    catch (...)
    {
    }
}
