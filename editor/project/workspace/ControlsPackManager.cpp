/*
 * Keeps the list of image packs found on disk and switches the editor's images between them. A
 * scan rebuilds the list with the empty name at the front, and both ways of selecting a pack end
 * in SwitchTo, which registers the images and asks for a repaint. The current name and the current
 * index are stored side by side, so SwitchTo sets them together.
 */
#include "ControlsPackManager.h"

#include "CGUI.h"
#include "CGUIDirectory.h"
#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CommonHelpers.h"
#include "EditorPaths.h"
#include "MyGUIResources.h"

#include <memory>

namespace qev
{

ControlsPackManager::ControlsPackManager() : m_iCurrentIndex(0) {}

ControlsPackManager::~ControlsPackManager() = default;

Qo_String ControlsPackManager::GetControlsPacksFolder()
{
    return EditorPaths::GetResourcesDirectory() + "VeltraResources/";
}

void ControlsPackManager::ScanControlsPacks()
{
    ScanFolder(GetControlsPacksFolder());
}

void ControlsPackManager::ScanFolder(const Qo_String& folder)
{
    m_Packs.RemoveAll();
    m_CurrentPack = Qo_String();
    m_iCurrentIndex = 0;
    // The empty name goes in before the folder is looked at, so position 0 is the standard pack
    // even when the folder does not exist.
    AddControlsPack(Qo_String());
    CGUIFileSysWrapWin* pFileSystem = CGUIFileSysWrapWin::GetInstance();
    const std::unique_ptr<CGUIDirectory> pDirectory(pFileSystem->NewDirectory(folder, Qo_String("")));
    if (pDirectory == nullptr || !pDirectory->Exists())
        return;
    pDirectory->SetListingOption(LISTING_NO_FILTER);
    pDirectory->Refresh();
    const Qo_TListDoubleLinked<Qo_String> names = pDirectory->GetEntryNames();
    for (auto* pNode = names.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        const Qo_String& name = pNode->m_Element;
        if (name != Qo_String(".svn") && IsFolderName(name) && pFileSystem->IsDirectory(folder + name))
            AddControlsPack(name);
    }
}

bool ControlsPackManager::AddControlsPack(const Qo_String& folderName)
{
    if (IndexOf(folderName) >= 0)
        return false;
    m_Packs.AddAtEnd(ControlsPack_t{folderName});
    return true;
}

void ControlsPackManager::SelectControlsPack(Qo_UInt32 uiPosition)
{
    Qo_UInt32 uiAt = 0;
    for (auto* pNode = m_Packs.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext, ++uiAt)
    {
        if (uiAt == uiPosition)
        {
            SwitchTo(pNode->m_Element.folderName);
            return;
        }
    }
    CommonHelpers::LogError(Qo_String("ControlsPackManager::SelectControlsPack: Index ") + Qo_String(uiPosition) +
                            " out of range.\n");
    throw CGUIException();
}

void ControlsPackManager::SetControlsPack(const Qo_String& folderName)
{
    if (!IsFolderName(folderName))
    {
        CommonHelpers::LogError(Qo_String("ControlsPackManager::SetControlsPack: Invalid controls pack folder name '") +
                                folderName + "'.\n");
        return;
    }
    SwitchTo(folderName);
}

void ControlsPackManager::SwitchTo(const Qo_String& folderName)
{
    if (folderName == m_CurrentPack)
        return;
    // The name is stored only after the images are registered: if registering throws, the old pack
    // stays current.
    MyGUIResources::RegisterControlsPackImages(folderName);
    if (CGUI* pRoot = CGUI::GetInstance())
        pRoot->InvalidateArea();
    m_CurrentPack = folderName;
    const Qo_Int32 iIndex = IndexOf(folderName);
    // A pack that is not listed gets index 0, the same as the standard pack; only the name tells
    // the two apart.
    m_iCurrentIndex = iIndex >= 0 ? iIndex : 0;
}

Qo_Int32 ControlsPackManager::IndexOf(const Qo_String& folderName) const
{
    Qo_Int32 iAt = 0;
    for (auto* pNode = m_Packs.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext, ++iAt)
    {
        if (pNode->m_Element.folderName == folderName)
            return iAt;
    }
    return -1;
}

bool ControlsPackManager::IsFolderName(const Qo_String& text)
{
    // The empty name is the standard pack, not a folder below the resources.
    if (text == Qo_String(".") || text == Qo_String(".."))
        return false;
    const char16_t* pUnits = text.GetBuffer();
    for (unsigned i = 0; pUnits != nullptr && i < text.GetLength(); ++i)
    {
        // Both separators are refused on whatever platform, so "a/b" fails while "a..b" passes as
        // one folder name.
        if (pUnits[i] == u'/' || pUnits[i] == u'\\' || pUnits[i] == 0)
            return false;
    }
    return true;
}

} // namespace qev
