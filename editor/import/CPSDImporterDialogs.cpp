// The importer's dialogs: each chosen top-level group becomes a dialog of
// the project that receives the group's objects, one dialog per import
// step; an existing dialog passes what the user set up on it to the new
// content. Also the choice of top-level entries and the counts the import
// steps show.

#include "CPSDImporter.h"

#include "CGUI.h"
#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "ChangeStateManager.h"
#include "CommonHelpers.h"
#include "EditedDialogList.h"
#include "ExportConfiguration.h"
#include "HierarchyManager.h"
#include "ObjectIDManager.h"
#include "QEVDialogManager.h"
#include "ReferenceMatcher.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

#include <algorithm>

namespace psd_importer_dialogs
{

qev::EditedDialogList& DialogList()
{
    qev::EditedDialogList* pDialogs = qev::EditedDialogList::Find();
    if (pDialogs == nullptr)
        throw CGUIException();
    return *pDialogs;
}

} // namespace psd_importer_dialogs

Qo_UInt32 CPSDImporter::GetTopLevelEntryCount() const
{
    return m_pRoot != nullptr ? static_cast<Qo_UInt32>(m_pRoot->children.size()) : 0;
}

std::string CPSDImporter::GetTopLevelEntryName(Qo_UInt32 uiIndex) const
{
    if (m_pRoot == nullptr || uiIndex >= m_pRoot->children.size())
        return std::string();
    return m_pRoot->children[uiIndex]->GetNameText();
}

void CPSDImporter::SelectTopLevelEntry(Qo_UInt32 uiIndex, bool bSelected)
{
    if (m_pRoot == nullptr || uiIndex >= m_pRoot->children.size())
        return;
    m_pRoot->children[uiIndex]->SetSelected(bSelected);

    const Qo_UInt32 entries = GetTopLevelEntryCount();
    m_uiDialogCursor = entries;
    for (Qo_UInt32 i = 0; i < entries; ++i)
    {
        if (m_pRoot->children[i]->bSelected)
        {
            m_uiDialogCursor = i;
            break;
        }
    }
    // The objects are made from the top of the document down, from the
    // last selected record of the list on.
    const Qo_UInt32 count = static_cast<Qo_UInt32>(m_Layers.size());
    m_uiObjectCursor = count;
    for (Qo_UInt32 i = count; i > 0; --i)
    {
        if (m_Layers[i - 1]->bSelected)
        {
            m_uiObjectCursor = count - i;
            break;
        }
    }
    RewindImageCursor();
}

void CPSDImporter::RewindImageCursor()
{
    Qo_UInt32 i = 0;
    while (i < m_Layers.size() && !IsEligibleLayer(m_Layers[i].get()))
        ++i;
    m_uiImageCursor = i;
}

Qo_UInt32 CPSDImporter::GetImageCount() const
{
    return static_cast<Qo_UInt32>(std::count_if(m_Layers.begin(), m_Layers.end(),
                                                [this](const std::unique_ptr<PSDLayer_t>& pLayer)
                                                { return IsEligibleLayer(pLayer.get()); }));
}

Qo_UInt32 CPSDImporter::GetObjectCount() const
{
    if (!m_bImportDialogs)
        return static_cast<Qo_UInt32>(m_Layers.size());
    return static_cast<Qo_UInt32>(std::count_if(m_Layers.begin(), m_Layers.end(),
                                                [](const std::unique_ptr<PSDLayer_t>& pLayer)
                                                { return pLayer->bSelected; }));
}

Qo_UInt32 CPSDImporter::GetDialogCount() const
{
    if (m_pRoot == nullptr || !m_bImportDialogs)
        return 0;
    return static_cast<Qo_UInt32>(std::count_if(m_pRoot->children.begin(), m_pRoot->children.end(),
                                                [](const PSDLayer_t* pEntry) { return pEntry->bSelected; }));
}

bool CPSDImporter::CreateNextDialog()
{
    const Qo_UInt32 entries = GetTopLevelEntryCount();
    if (m_uiDialogCursor < entries)
    {
        CreateDialogFromEntry(m_uiDialogCursor);
        Qo_UInt32 i = m_uiDialogCursor + 1;
        while (i < entries && !m_pRoot->children[i]->bSelected)
            ++i;
        m_uiDialogCursor = i;
        if (i < entries)
            return true;
    }
    // After the last dialog too: the dialogs reach their memory files, and a
    // project without a screen size takes the document's.
    qev::Workspace& workspace = OpenWorkspace();
    workspace.FlushDialogsToMemFiles();
    qev::ExportConfiguration& configuration = workspace.GetSettings()->GetActiveExportConfiguration();
    if (configuration.GetScreenWidth() == 0)
        configuration.SetScreenWidth(static_cast<Qo_Int32>(m_Header.width));
    if (configuration.GetScreenHeight() == 0)
        configuration.SetScreenHeight(static_cast<Qo_Int32>(m_Header.height));
    return false;
}

void CPSDImporter::CreateDialogFromEntry(Qo_UInt32 uiIndex)
{
    if (m_pRoot == nullptr || uiIndex >= m_pRoot->children.size())
        return;
    PSDLayer_t* pEntry = m_pRoot->children[uiIndex];
    if (pEntry->pCreatedObject == nullptr || !pEntry->bSelected)
        return;
    const Qo_String dialogName(pEntry->GetNameText().c_str());
    const Qo_String idName = OpenWorkspace().GetObjectIDM()->GetIDName(pEntry->pCreatedObject->GetObjectID());
    // Images, text fields, buttons and the like give no dialog.
    auto* pContainer = dynamic_cast<CGUICompositeObject*>(pEntry->pCreatedObject);
    if (pContainer != nullptr && !FillDialog(dialogName, idName, pContainer))
        m_SkippedDialogs.push_back(dialogName);
}

bool CPSDImporter::FillDialog(const Qo_String& dialogName, const Qo_String& idName, CGUICompositeObject* pContainer)
{
    qev::Workspace& workspace = OpenWorkspace();
    qev::QEVDialogManager* pDialogs = workspace.GetDialogManager();
    qev::ObjectIDManager* pIDs = workspace.GetObjectIDM();
    qev::EditedDialogList& dialogList = psd_importer_dialogs::DialogList();
    const float fWidth = static_cast<float>(m_Header.width);
    const float fHeight = static_cast<float>(m_Header.height);
    if (!pDialogs->HasDialog(dialogName))
    {
        // The dialog's name becomes the name of its file in the project
        // folder: a layer name that cannot be one gives no dialog.
        if (!CommonHelpers::IsValidFileName(dialogName))
        {
            LogError("CPSDImporter::FillDialog: The layer name '" + dialogName +
                     "' cannot name a dialog (it is no file name).\n");
            return false;
        }
        const int dialogID = pIDs->HasName(idName) ? pIDs->GetID(idName, true)
                                                   : pIDs->GenerateObjectID(idName, false, false, false);
        pContainer->SetWidth(fWidth);
        pContainer->SetHeight(fHeight);
        dialogList.CloseCurrentDialog();
        dialogList.AddDialog(dialogName, pContainer->GetWidth(), pContainer->GetHeight(), dialogID);
    }
    else if (!m_bOverwriteDialogs)
    {
        // A listed dialog that is not loaded gives no reference.
        if (auto* pReference = dynamic_cast<CGUICompositeObject*>(pDialogs->GetDialog(dialogName)))
        {
            ReferenceMatcher matcher;
            matcher.SetObjects(pReference, pContainer);
            matcher.Apply(ReferenceMatcher::MATCH_BY_OBJECT_ID);
        }
    }

    bool bShown = false;
    dialogList.CloseCurrentDialog();
    dialogList.ShowDialog(dialogName);
    if (auto* pDialog = dynamic_cast<CGUICompositeObject*>(dialogList.GetCurrentDialog()))
    {
        pDialog->SetWidth(fWidth);
        pDialog->SetHeight(fHeight);
        // The rebuild below restores the tree as it is now, while its rows
        // still name the dialog's live objects.
        workspace.GetHierarchyManager()->RebuildHierarchy();
        pDialog->DeleteChildren();
        // Each child keeps its place in the order and its position relative
        // to its parent.
        while (pContainer->GetChildCount() > 0)
            pContainer->GetChild(0)->SetParent(pDialog);
        pDialog->InvalidateArea();
        bShown = true;
    }
    dialogList.UpdateCurrentDialog();
    workspace.GetHierarchyManager()->TriggerRebuild();
    pDialogs->UpdateDialogPreview(dialogName);
    // The import is no step of the undo history: the project stays modified
    // until it is saved, also when the history says "unchanged" later (the
    // next switch to another dialog).
    if (bShown)
        workspace.GetStateManager()->MarkChanged();
    return bShown;
}
