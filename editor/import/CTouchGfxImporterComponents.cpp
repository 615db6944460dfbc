// The component walker of the TouchGFX import, and the import of the image
// and video files that components name.

#include "CTouchGfxImporter.h"
#include "Workspace.h"

#include "CGUIComponentRegistry.h"
#include "CGUIDirectory.h"
#include "CGUIException.h"
#include "CGUICompositeObject.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIScrollView.h"
#include "CGUITouchScrollView.h"
#include "CGUITrace.h"
#include "CommonHelpers.h"
#include "ObjectIDManager.h"
#include "Qo_CaseMapping.h"
#include "Qo_TListDoubleLinked.h"
#include "StandardImageID.h"

#include <exception>
#include <memory>

qev::Workspace& CTouchGfxImporter::ImportWorkspace()
{
    // Only the editor's application object has a project: without it the
    // editor itself has failed, and that leaves the import.
    qev::Workspace* pWorkspace = qev::Workspace::FindOpenWorkspace();
    if (pWorkspace == nullptr)
        throw CGUIException();
    return *pWorkspace;
}

void CTouchGfxImporter::LogImportError(const Qo_String& message)
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(Qo_String("ERROR: "), message, Qo_String(), Qo_String());
}

namespace
{

// The container widgets, which the walker builds itself so that their
// children can be attached to them.
CGUICompositeObject* NewContainer(const std::string& type, CGUICompositeObject* pParent, float fX, float fY,
                                  float fWidth, float fHeight)
{
    if (type == "Container" || type == "SlideMenu")
        return new CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, 0);
    if (type == "ScrollableContainer")
        return new CGUIScrollView(pParent, fX, fY, fWidth, fHeight, 0);
    if (type == "SwipeContainer")
        return new CGUITouchScrollView(pParent, fX, fY, fWidth, fHeight, 0);
    return nullptr;
}

// Copies the file of the folder into the project by the registration given;
// the ID, or the failure's value after its log line. A name that is
// absolute or leads out of the folder would copy any file of the machine
// into the project: it fails like a file that cannot be imported.
template <typename Register>
Qo_Int32 ImportFile(const Qo_String& folder, const std::string& fileName, const char* pPrefix, const char* pWhat,
                    Qo_Int32 failure, Register registerFile)
{
    const Qo_String name = CTouchGfxImporter::ToText(fileName);
    try
    {
        CGUIFileSysWrapWin* pFiles = CGUIFileSysWrapWin::GetInstance();
        // Names written on Windows may separate with back-slashes.
        Qo_String path = pFiles->MakePlatformPath(folder + pFiles->GetPathSeparator() + name);
        Qo_String below;
        if (pFiles->IsAbsolutePath(pFiles->MakePlatformPath(name)) ||
            !CommonHelpers::GetPathBelowFolder(path, folder, below))
            throw std::exception();
        path = CTouchGfxImporter::MatchFileCase(folder, path);
        const Qo_String sourceFolder = pFiles->AddTrailingSeparator(pFiles->GetDirectoryPart(path));
        const Qo_String file = pFiles->GetFileName(path);
        return registerFile(CTouchGfxImporter::ImportWorkspace(), CommonHelpers::CreateValidIDName(Qo_String(pPrefix), file),
                            sourceFolder, file);
    }
    catch (...)
    {
        CTouchGfxImporter::LogImportError(Qo_String("exception thrown during ") + pWhat + "-import of" + name + "\n");
        return failure;
    }
}

} // namespace

Qo_String CTouchGfxImporter::MatchFileCase(const Qo_String& folder, const Qo_String& path)
{
    CGUIFileSysWrapWin* pFiles = CGUIFileSysWrapWin::GetInstance();
    Qo_String below;
    if (pFiles->IsFile(path) || !CommonHelpers::GetPathBelowFolder(path, folder, below))
        return path;
    const Qo_String separator = pFiles->GetPathSeparator();
    Qo_String matched = CommonHelpers::NormalisedPath(folder);
    while (!below.IsEmpty())
    {
        const unsigned uiAt = below.Find(separator);
        const Qo_String name = uiAt == 0xFFFFFFFFu ? below : below.GetSubString(0, uiAt);
        below = uiAt == 0xFFFFFFFFu ? Qo_String() : below.GetSubString(uiAt + 1, below.GetLength() - uiAt - 1);
        if (name.IsEmpty())
            continue;
        const Qo_String exact = pFiles->AddTrailingSeparator(matched) + name;
        if (pFiles->Exists(exact))
        {
            matched = exact;
            continue;
        }
        const std::unique_ptr<CGUIDirectory> pDirectory(pFiles->NewDirectory(matched, Qo_String("*")));
        if (pDirectory == nullptr || !pDirectory->Exists())
            return path;
        const Qo_String sought = Qo_ToLower(name);
        Qo_String found;
        Qo_TListDoubleLinked<Qo_String> entries = pDirectory->GetEntryNames();
        for (auto* pNode = entries.GetFirstNode(); pNode != nullptr && found.IsEmpty(); pNode = pNode->m_pNext)
        {
            if (Qo_ToLower(pNode->m_Element) == sought)
                found = pNode->m_Element;
        }
        if (found.IsEmpty())
            return path;
        matched = pFiles->AddTrailingSeparator(matched) + found;
    }
    return pFiles->IsFile(matched) ? matched : path;
}

void CTouchGfxImporter::ParseComponent(const nlohmann::json& component, CGUICompositeObject* pParent)
{
    std::string type;
    GetStringValue(component, "Type", "undefined", type);

    // The parent of everything inside the component; a container without a
    // parent of its own belongs to the walk until it ends.
    CGUICompositeObject* pInnerParent = pParent;
    std::unique_ptr<CGUICompositeObject> pOrphanContainer;
    // A modal window's components wait here until the window is made; they
    // lie in it at their places, above its background and image.
    std::unique_ptr<CGUICompositeObject> pModalContent;
    const bool bContainer =
        type == "Container" || type == "SlideMenu" || type == "ScrollableContainer" || type == "SwipeContainer";
    if (bContainer)
    {
        std::string name;
        GetStringValue(component, "Name", "no name", name);
        const Qo_UInt32 uiWidth = static_cast<Qo_UInt32>(GetIntValue(component, "Width", 0));
        const Qo_UInt32 uiHeight = static_cast<Qo_UInt32>(GetIntValue(component, "Height", 0));
        const Qo_Int32 iX = GetIntValue(component, "X", 0);
        const Qo_Int32 iY = GetIntValue(component, "Y", 0);
        // A hidden or translucent panel hides or fades what it holds.
        const bool bVisible = GetBoolValue(component, "Visible", true);
        const Qo_UInt32 uiAlpha = GetUnsignedValue(component, "Alpha", 255) & 0xFFu;
        const Qo_Int32 objectID = ImportWorkspace().GetObjectIDM()->GenerateObjectID(ToText(name), false, true, false);
        pInnerParent = NewContainer(type, pParent, static_cast<float>(iX), static_cast<float>(iY),
                                    static_cast<float>(uiWidth), static_cast<float>(uiHeight));
        pInnerParent->SetObjectID(objectID);
        pInnerParent->SetAlpha(static_cast<Qo_UByte>(uiAlpha));
        pInnerParent->SetInvisible(!bVisible);
        if (pParent == nullptr)
            pOrphanContainer.reset(pInnerParent);
        else if (Screen_t* pScreen = CurrentScreen())
            pScreen->components[name] = pInnerParent;
    }
    else if (type == "ModalWindow")
    {
        pModalContent = std::make_unique<CGUICompositeObject>(nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0);
        pInnerParent = pModalContent.get();
    }

    const nlohmann::json record = CollectMembers(component, pInnerParent, true);
    if (pOrphanContainer)
    {
        // Nothing will ever show it, nor what was put into it.
        ForgetComponents(pOrphanContainer.get());
        pOrphanContainer.reset();
    }
    if (!record.contains("Type"))
    {
        if (pModalContent)
            ForgetComponents(pModalContent.get());
        return;
    }

    CGUIObject* pControl = CreateControl(record);
    if (pModalContent)
    {
        if (pControl != nullptr && pControl->IsComposite())
        {
            auto* pWindow = static_cast<CGUICompositeObject*>(pControl);
            while (pModalContent->GetChildCount() > 0)
                pModalContent->GetChild(0)->SetParent(pWindow);
        }
        else
            ForgetComponents(pModalContent.get());
        pModalContent.reset();
    }
    if (pControl != nullptr)
    {
        if (pParent != nullptr)
            pControl->SetParent(pParent);
        else
        {
            // Attached nowhere, it would only leak.
            ForgetComponents(pControl);
            delete pControl;
            pControl = nullptr;
        }
    }
    // A missing or non-string name raises the library's type error.
    const std::string name = Required(record, "Name").get<std::string>();
    if (bContainer || pParent == nullptr)
        return;
    if (Screen_t* pScreen = CurrentScreen())
        pScreen->components[name] = pControl;
}

Qo_Int32 CTouchGfxImporter::ImportImage(const nlohmann::json& object, const std::string& key)
{
    m_UsedImageKeys.insert(key);
    std::string fileName;
    GetStringValue(object, key, std::string(), fileName);
    if (fileName.empty())
        return IMG_STDCTRL_PLACEHOLDER;
    return ImportFile(m_ImagesFolder, fileName, "IMGI_", "image", IMG_STDCTRL_PLACEHOLDER,
                      [](qev::Workspace& workspace, const Qo_String& idName, const Qo_String& folder,
                         const Qo_String& file) {
                          return workspace.AddImageFromFile(idName, folder, file, false, false, 1, true);
                      });
}

Qo_Int32 CTouchGfxImporter::ImportResource(const std::string& fileName)
{
    if (fileName.empty())
        return 0;
    return ImportFile(m_VideosFolder, fileName, "RESI_", "resource", 0,
                      [](qev::Workspace& workspace, const Qo_String& idName, const Qo_String& folder,
                         const Qo_String& file) {
                          return workspace.AddGeneralResourceFromFile(idName, folder, file, false, false, true);
                      });
}
