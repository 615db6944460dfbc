#ifndef QEV_MANAGEFILERESOURCEKINDDIALOG_H
#define QEV_MANAGEFILERESOURCEKINDDIALOG_H

#include "ManageFileResourcesDialog.h"
#include "RemovedResourceFile.h"
#include "ResourceDialogAccess.h"
#include "Workspace.h"

namespace qev
{

// A file-resource management dialog over the ID manager of one kind (the
// font, sound or general-resource manager of the workspace): how the kind
// reaches its manager, the framework's path of an ID, its removal and its
// folder.
template <typename Manager_t>
class ManageFileResourceKindDialog : public ManageFileResourcesDialog
{
public:
    struct Kind_t
    {
        Manager_t* (Workspace::*getManager)() const;
        Qo_String (*registeredPath)(int id);
        bool (Manager_t::*remove)(const Qo_String& name);
        // The workspace's folder kind of the kind's files.
        int folderKind;
        // The kind's word in log lines, "font" for example.
        const char* pKindWord;
    };

    ManageFileResourceKindDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                 const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID,
                                 const Layout_t& layout, std::unique_ptr<FilterResourcesObserver> pFilter,
                                 const Kind_t& kind)
        : ManageFileResourcesDialog(pParent, fX, fY, fWidth, fHeight, dialogID, layout, std::move(pFilter)),
          m_Kind(kind)
    {
    }

    // Null without the editor's workspace.
    Manager_t* FindKindManager() const
    {
        Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
        return pWorkspace != nullptr ? (pWorkspace->*m_Kind.getManager)() : nullptr;
    }

protected:
    IDManager* FindManager() const override { return FindKindManager(); }
    void GetActiveSetEntries(std::vector<Entry_t>& entries) override
    {
        if (Manager_t* pManager = FindKindManager())
            CollectEntries(*pManager, entries);
    }
    bool IsMarkedAsUsed(int id) override
    {
        Manager_t* pManager = FindKindManager();
        return pManager != nullptr && pManager->GetIDProperties(pManager->GetIDName(id)).IsMarkedAsUsed();
    }
    Qo_String GetRegisteredPath(int id) override { return m_Kind.registeredPath(id); }
    Qo_String GetRecordFileName(int id) override
    {
        Manager_t* pManager = FindKindManager();
        return pManager != nullptr ? pManager->GetIDProperties(pManager->GetIDName(id)).GetFileName() : Qo_String();
    }
    bool RemoveResource(const Qo_String& name) override
    {
        Manager_t* pManager = FindKindManager();
        return pManager != nullptr && (pManager->*m_Kind.remove)(name);
    }
    void DeleteRemovedFile(const Qo_String& path, const char* pCommandName) override
    {
        Manager_t* pManager = FindKindManager();
        if (pManager == nullptr)
            return;
        RemovedResourceFile::Delete(
            path, m_Kind.folderKind, m_Kind.pKindWord,
            [pManager](const Qo_String& normalised) {
                return RemovedResourceFile::AnySetRefersTo(*pManager, normalised);
            },
            pCommandName);
    }

private:
    Kind_t m_Kind;
};

} // namespace qev

#endif
