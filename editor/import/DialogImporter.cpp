#include "DialogImporter.h"

#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "CGUIFactoryManager.h"
#include "CGUIServices.h"
#include "ChangeStateManager.h"
#include "CommonHelpers.h"
#include "DialogImporterException.h"
#include "EditedDialogList.h"
#include "ImportResourceType.h"
#include "ImportStreamReaderXML.h"
#include "QEVDialogManager.h"
#include "Qo_File.h"
#include "ResourceImportHandler.h"
#include "ResourceImporter.h"
#include "TerminationRequestedException.h"
#include "Workspace.h"

namespace qev
{

DialogImporter* DialogImporter::s_pInstance = nullptr;

namespace
{
// The animations file of an export, as its exporter names it.
const char* const ANIMATIONS_PATTERN = "animations*.xml";

// The editor's workspace; throws CGUIException outside the editor.
Workspace& EditorWorkspace()
{
    Workspace* pWorkspace = Workspace::FindOpenWorkspace();
    if (pWorkspace == nullptr)
        throw CGUIException();
    return *pWorkspace;
}
} // namespace

DialogImporter::DialogImporter() = default;

DialogImporter::~DialogImporter() = default;

DialogImporter* DialogImporter::GetInstance()
{
    if (s_pInstance == nullptr)
        s_pInstance = new DialogImporter();
    return s_pInstance;
}

void DialogImporter::DeleteInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

void DialogImporter::LogError(const Qo_String& message)
{
    ::LogError(message);
}

void DialogImporter::AddDialog(const Qo_String& path, const Qo_String& name)
{
    if (name.IsEmpty() || m_Dialogs.count(name) != 0)
        throw DialogImporterException();
    const Workspace* pProject = &EditorWorkspace();
    if (!pProject->IsUninitialized() && pProject->GetDialogManager()->HasDialog(name))
        throw DialogImporterException();
    m_Dialogs.emplace(name, path);
}

Qo_String DialogImporter::GetDialogPath(const Qo_String& name) const
{
    const auto found = m_Dialogs.find(name);
    if (found == m_Dialogs.end())
        throw DialogImporterException();
    return found->second;
}

void DialogImporter::RemoveDialog(const Qo_String& name)
{
    m_Dialogs.erase(name);
}

ResourceImportHandler& DialogImporter::GetHandler()
{
    if (m_pHandler == nullptr)
        m_pHandler = std::make_unique<ResourceImportHandler>();
    return *m_pHandler;
}

bool DialogImporter::PrepareResources(const Qo_String& rootFolder, const Qo_String& imageList,
                                      const Qo_String& fontList, const Qo_String& soundList,
                                      const Qo_String& generalResourceList, const Qo_String& languageFile)
{
    ResourceImportHandler& handler = GetHandler();
    handler.SetRootFolder(rootFolder);
    const std::pair<const Qo_String*, Qo_Int32> lists[] = {
        {&imageList, IMPORT_IMAGE},           {&fontList, IMPORT_FONT}, {&soundList, IMPORT_SOUND},
        {&generalResourceList, IMPORT_GENERAL_RESOURCE}, {&languageFile, IMPORT_TEXT}};
    for (const auto& list : lists)
    {
        if (list.first->IsEmpty())
            continue;
        if (ResourceImporter* pImporter = handler.GetImporter(list.second))
            pImporter->PrepareResourcesFromFile(rootFolder, *list.first);
    }
    // The chains that the dialogs' commands start and stop: the export
    // writes them beside its lists, under the root.
    Qo_String animations;
    if (!rootFolder.IsEmpty() &&
        CommonHelpers::FindFileBelow(Qo_String(ANIMATIONS_PATTERN), rootFolder, animations))
    {
        if (ResourceImporter* pImporter = handler.GetImporter(IMPORT_ANIMATION_CHAIN))
            pImporter->PrepareResourcesFromFile(rootFolder, animations);
    }
    if (!handler.HasNoErrors())
        throw DialogImporterException();
    return true;
}

void DialogImporter::ImportDialogs()
{
    if (m_pHandler == nullptr)
        throw DialogImporterException();
    Workspace& workspace = EditorWorkspace();
    EditedDialogList* pDialogs = EditedDialogList::Find();
    if (workspace.IsUninitialized() || pDialogs == nullptr)
        throw DialogImporterException();
    EditedDialogList& dialogs = *pDialogs;
    for (const auto& entry : m_Dialogs)
    {
        // Many dialogs take long: the system's request to end the editor
        // stops the import before the next one.
        TerminationRequestedException::ThrowIfRequested();
        if (entry.second.IsEmpty())
            continue;
        m_LoadingName = entry.first;
        CGUICompositeObject* pDialog = LoadDialog(entry.second);
        m_LoadingName = Qo_String();
        if (pDialog == nullptr)
            throw DialogImporterException();
        // A dialog cannot be added while another is shown.
        if (!dialogs.GetCurrentDialogName().IsEmpty())
        {
            workspace.FlushDialogsToMemFiles();
            dialogs.CloseCurrentDialog();
        }
        // A refusal has said why; a tree that the project's list did not
        // take belongs to nobody then.
        if (dialogs.AddDialog(entry.first, 0.0f, 0.0f, 0, pDialog))
            // No step of the undo history: the project stays modified until
            // it is saved.
            workspace.GetStateManager()->MarkChanged();
        else if (!workspace.GetDialogManager()->HasDialog(entry.first))
            delete pDialog;
    }
}

CGUICompositeObject* DialogImporter::LoadDialog(const Qo_String& path)
{
    // The dialog becomes a file of the project: one larger than the editor
    // reads there is refused.
    const std::unique_ptr<Qo_File> pFile = CommonHelpers::OpenFileOfProjectSize(path);
    CGUIObject* pObject = nullptr;
    try
    {
        ImportStreamReaderXML reader;
        pObject = CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadDialogFromFile(pFile.get());
        if (pObject != nullptr && !pObject->IsComposite())
        {
            delete pObject;
            pObject = nullptr;
            LogError("DialogImporter::LoadDialog: Loaded object is no composite.\n");
            throw DialogImporterException();
        }
    }
    catch (...)
    {
        LogError("DialogImporter::LoadDialog: Caught an unknown exception while loading dialog from file '" + path +
                 "'!\n");
        return nullptr;
    }
    return static_cast<CGUICompositeObject*>(pObject);
}

} // namespace qev
