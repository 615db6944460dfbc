// The component walker of the TouchGFX import, and the import of the image
// and video files that components name.

#include "CTouchGfxImporter.h"

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUICompositeObject.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIScrollView.h"
#include "CGUITouchScrollView.h"
#include "CGUITrace.h"
#include "CommonHelpers.h"
#include "MyGUI.h"
#include "ObjectIDManager.h"
#include "StandardImageID.h"
#include "Workspace.h"

#include <exception>
#include <memory>

qev::Workspace& CTouchGfxImporter::ImportWorkspace()
{
    // Only the editor's application object has a project: without it the
    // editor itself has failed, and that leaves the import.
    auto* pApplication = dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
    if (pApplication == nullptr || pApplication->GetWorkspace() == nullptr)
        throw CGUIException();
    return *pApplication->GetWorkspace();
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
        const Qo_String path = pFiles->MakePlatformPath(folder + pFiles->GetPathSeparator() + name);
        Qo_String below;
        if (pFiles->IsAbsolutePath(pFiles->MakePlatformPath(name)) ||
            !CommonHelpers::GetPathBelowFolder(path, folder, below))
            throw std::exception();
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

void CTouchGfxImporter::ParseComponent(const nlohmann::json& component, CGUICompositeObject* pParent)
{
    std::string type;
    GetStringValue(component, "Type", "undefined", type);

    // The parent of everything inside the component; a container without a
    // parent of its own belongs to the walk until it ends.
    CGUICompositeObject* pInnerParent = pParent;
    std::unique_ptr<CGUICompositeObject> pOrphanContainer;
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
        const Qo_Int32 objectID = ImportWorkspace().GetObjectIDM()->GenerateObjectID(ToText(name), false, true, false);
        pInnerParent = NewContainer(type, pParent, static_cast<float>(iX), static_cast<float>(iY),
                                    static_cast<float>(uiWidth), static_cast<float>(uiHeight));
        pInnerParent->SetObjectID(objectID);
        if (pParent == nullptr)
            pOrphanContainer.reset(pInnerParent);
        else if (Screen_t* pScreen = CurrentScreen())
            pScreen->components[name] = pInnerParent;
    }

    const nlohmann::json record = CollectMembers(component, pInnerParent, true);
    if (pOrphanContainer)
    {
        // Nothing will ever show it, nor what was put into it.
        ForgetComponents(pOrphanContainer.get());
        pOrphanContainer.reset();
    }
    if (!record.contains("Type"))
        return;

    CGUIObject* pControl = CreateControl(record);
    if (pControl != nullptr)
    {
        if (pParent != nullptr)
            pControl->SetParent(pParent);
        else
        {
            // Attached nowhere, it would only leak.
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
