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
#include "DirectoryNotFoundException.h"
#include "FileNotFoundException.h"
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

// A name that leads out of the folder it is read in.
struct OutsideFolder
{
};

// The export formats of imported images: the file as it is, or 32-bit RAW.
constexpr int FILE_EXPORT_FORMAT = 1;
constexpr int SVG_EXPORT_FORMAT = 2;

// Copies the file of the folder into the project by the registration given;
// the ID, or the failure's value after its log line and a second one that
// names the cause. A name that is absolute or leads out of the folder would
// copy any file of the machine into the project: it fails like a file that
// cannot be imported.
template <typename Register>
Qo_Int32 ImportFile(const Qo_String& folder, const std::string& fileName, const char* pPrefix, const char* pWhat,
                    Qo_Int32 failure, Register registerFile)
{
    const Qo_String name = CTouchGfxImporter::ToText(fileName);
    CGUIFileSysWrapWin* pFiles = CGUIFileSysWrapWin::GetInstance();
    // Names written on Windows may separate with back-slashes.
    Qo_String path = pFiles->MakePlatformPath(folder + pFiles->GetPathSeparator() + name);
    Qo_String cause;
    try
    {
        Qo_String below;
        if (pFiles->IsAbsolutePath(pFiles->MakePlatformPath(name)) ||
            !CommonHelpers::GetPathBelowFolder(path, folder, below))
            throw OutsideFolder();
        path = CTouchGfxImporter::MatchFileCase(folder, path);
        const Qo_String sourceFolder = pFiles->AddTrailingSeparator(pFiles->GetDirectoryPart(path));
        const Qo_String file = pFiles->GetFileName(path);
        return registerFile(CTouchGfxImporter::ImportWorkspace(), CommonHelpers::CreateValidIDName(Qo_String(pPrefix), file),
                            sourceFolder, file);
    }
    catch (const OutsideFolder&)
    {
        cause = Qo_String("the name leads out of the folder '") + folder + "'";
    }
    catch (const FileNotFoundException&)
    {
        cause = Qo_String("the file '") + path + "' does not exist";
    }
    catch (const DirectoryNotFoundException&)
    {
        cause = Qo_String("the folder '") + pFiles->GetDirectoryPart(path) + "' of the file does not exist";
    }
    catch (const CGUIException& error)
    {
        cause = error.GetDescription();
    }
    catch (const std::exception& error)
    {
        cause = CTouchGfxImporter::ToText(error.what());
    }
    catch (...)
    {
    }
    CTouchGfxImporter::LogImportError(Qo_String("exception thrown during ") + pWhat + "-import of" + name + "\n");
    if (cause.IsEmpty())
        cause = Qo_String("the project cannot take the file '") + path + "'";
    CTouchGfxImporter::LogImportError(Qo_String("CTouchGfxImporter: The ") + pWhat + " '" + name +
                                      "' is not imported: " + cause + ".\n");
    return failure;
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
    // The components of a widget that holds them (a modal window, a list
    // layout) wait here until its control is made; they lie in it at their
    // places, above what the control draws itself.
    std::unique_ptr<CGUICompositeObject> pHeldContent;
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
        SetScrollBars(*pInnerParent, type, component);
        if (pParent == nullptr)
            pOrphanContainer.reset(pInnerParent);
        else if (Screen_t* pScreen = CurrentScreen())
            pScreen->components[name] = pInnerParent;
    }
    else if (component.contains("Components") && component.at("Components").is_array())
    {
        pHeldContent = std::make_unique<CGUICompositeObject>(nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0);
        pInnerParent = pHeldContent.get();
    }

    const nlohmann::json record = CollectMembers(component, pInnerParent, true);
    if (!record.contains("Type"))
    {
        // No component: what it holds stays where the walk put it.
        if (pHeldContent)
            MoveChildren(*pHeldContent, pParent);
        if (pOrphanContainer)
            ForgetComponents(pOrphanContainer.get());
        return;
    }

    // The factory makes no control for a container; it gives the container
    // what it shows beside its components.
    m_pBuiltContainer = bContainer ? pInnerParent : nullptr;
    CGUIObject* pControl = CreateControl(record);
    m_pBuiltContainer = nullptr;
    if (pOrphanContainer)
    {
        // Nothing will ever show it, nor what was put into it.
        ForgetComponents(pOrphanContainer.get());
        pOrphanContainer.reset();
    }
    if (pHeldContent)
    {
        // A control that holds no objects leaves them beside it.
        if (pControl != nullptr && pControl->IsComposite())
            MoveChildren(*pHeldContent, static_cast<CGUICompositeObject*>(pControl));
        else
            MoveChildren(*pHeldContent, pParent);
        pHeldContent.reset();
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
    // The designer names every component; one without a name is "no name",
    // as a container is. A name of another kind raises the type error.
    const std::string name = StringValue(record, "Name", "no name");
    if (bContainer || pParent == nullptr)
        return;
    if (Screen_t* pScreen = CurrentScreen())
        pScreen->components[name] = pControl;
}

void CTouchGfxImporter::MoveChildren(CGUICompositeObject& holder, CGUICompositeObject* pTarget)
{
    if (pTarget == nullptr)
    {
        // They would go with the holder.
        ForgetComponents(&holder);
        return;
    }
    while (holder.GetChildCount() > 0)
        holder.GetChild(0)->SetParent(pTarget);
}

Qo_Int32 CTouchGfxImporter::ImportImage(const nlohmann::json& object, const std::string& key)
{
    m_UsedImageKeys.insert(key);
    std::string fileName;
    GetStringValue(object, key, std::string(), fileName);
    if (fileName.empty())
        return IMG_STDCTRL_PLACEHOLDER;
    // The player reads no vector images: the export gives an SVG file's
    // pixels (32-bit RAW), every other file goes as it is.
    const std::string lower = LowerAscii(fileName);
    const bool bVector = lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".svg") == 0;
    const int iExportFormat = bVector ? SVG_EXPORT_FORMAT : FILE_EXPORT_FORMAT;
    const Qo_Int32 image = ImportFile(m_ImagesFolder, fileName, "IMGI_", "image", IMG_STDCTRL_PLACEHOLDER,
                                      [iExportFormat](qev::Workspace& workspace, const Qo_String& idName,
                                                      const Qo_String& folder, const Qo_String& file) {
                                          return workspace.AddImageFromFile(idName, folder, file, false, false,
                                                                            iExportFormat, true);
                                      });
    // The placeholder or nothing stands where the file was meant to show.
    if (image == IMG_STDCTRL_PLACEHOLDER || image == 0)
        ++m_Losses.hiddenImages;
    return image;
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

void CTouchGfxImporter::SetScrollBars(CGUICompositeObject& container, const std::string& type,
                                      const nlohmann::json& component)
{
    auto* pView = dynamic_cast<CGUIScrollView*>(&container);
    if (pView == nullptr)
        return;
    // A scrollable container shows a bar in a direction it scrolls in, when
    // its bars are shown at all (always, or while it is pressed); each switch
    // left out is off. A swipe container shows none.
    bool bHorizontal = false;
    bool bVertical = false;
    if (type == "ScrollableContainer")
    {
        const bool bShown = GetBoolValue(component, "ScrollbarsVisible", false);
        const bool bShownOnPress = GetBoolValue(component, "ScrollbarsVisibleOnPressed", false);
        bHorizontal = GetBoolValue(component, "HorizontalScrollEnabled", false) && (bShown || bShownOnPress);
        bVertical = GetBoolValue(component, "VerticalScrollEnabled", false) && (bShown || bShownOnPress);
    }
    pView->SetHorizontalScrollbarPolicy(bHorizontal ? CGUIScrollView::AUTOMATIC : CGUIScrollView::NEVER_VISIBLE);
    pView->SetVerticalScrollbarPolicy(bVertical ? CGUIScrollView::AUTOMATIC : CGUIScrollView::NEVER_VISIBLE);
    // The widget draws its bars over its content, which keeps the whole view.
    pView->SetArrangeScrollbars(false);
    if (CGUICompositeObject* pClipping = pView->GetClippingContainer())
    {
        pClipping->SetXPos(0.0f);
        pClipping->SetYPos(0.0f);
        pClipping->SetWidth(pView->GetWidth());
        pClipping->SetHeight(pView->GetHeight());
    }
    pView->AdjustScrollBars();
}
