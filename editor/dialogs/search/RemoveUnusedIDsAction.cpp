/*
 * Captures, removes and restores IDs of one resource kind. Capture has to run before Remove,
 * because it reads from the kind's manager what the removal will take away and packs copies of it
 * into a function object. The action is then built from the names and these function objects: Undo
 * runs them from last to first, Redo calls Remove from first to last, and both refresh the kind's
 * dialog afterwards. The function objects look up the workspace or the manager again when they
 * run, so they hold no reference to either between the steps.
 */
#include "RemoveUnusedIDsAction.h"

#include "CGUIServices.h"
#include "EditorTexts.h"
#include "FindUnusedResourcesCmd.h"
#include "ObjectIDManager.h"
#include "ResourceDialogAccess.h"
#include "ResourceSetKinds.h"
#include "Workspace.h"

#include <type_traits>
#include <utility>

namespace remove_unused_ids_action
{
using Kind = qev::FindUnusedResourcesCmd;

// The kind of the window's kind index among the kinds with sets; 0 for the
// object IDs, which have none.
Qo_Int32 SetKindOf(Qo_Int32 iKind)
{
    using Sets = qev::ResourceSetKinds;
    switch (iKind)
    {
    case Kind::KIND_IMAGES:
        return Sets::IMAGES;
    case Kind::KIND_TEXTS:
        return Sets::TEXTS;
    case Kind::KIND_FONTS:
        return Sets::FONTS;
    case Kind::KIND_SOUNDS:
        return Sets::SOUNDS;
    case Kind::KIND_GENERAL_RESOURCES:
        return Sets::GENERAL_RESOURCES;
    case Kind::KIND_PROPERTIES:
        return Sets::PROPERTIES;
    default:
        // An unexpected index ends here too, not only the object IDs. RefreshManager tests for
        // this 0 and then does nothing.
        return 0;
    }
}

// The ID added again under its name from one of its records, as the kind's
// own "new" does; each manager says why it refuses.
bool AddAgain(qev::ImageIDManager& images, const Qo_String& name, const qev::ImageResourceProperties& record)
{
    // A result of 0 counts as a refusal. The font and sound overloads and the one for general
    // resources read their manager's result the same way.
    return images.AddImage(name, record.GetFileName(), record.IsPermanent(), record.IsMarkedAsUsed(),
                           record.GetOwnExportFormat()) != 0;
}
bool AddAgain(qev::FontIDManager& fonts, const Qo_String& name, const qev::FontResourceProperties& record)
{
    return fonts.AddFont(name, record.GetFileName(), record.GetStyle(), record.GetSize(), record.IsPermanent(),
                         record.IsMarkedAsUsed(), record.GetOwnExportFormat()) != 0;
}
bool AddAgain(qev::SoundIDManager& sounds, const Qo_String& name, const qev::SoundResourceProperties& record)
{
    return sounds.AddSound(name, record.GetFileName(), record.IsPermanent(), record.IsMarkedAsUsed()) != 0;
}
bool AddAgain(qev::GeneralResourceIDManager& resources, const Qo_String& name,
              const qev::GeneralResourceProperties& record)
{
    return resources.AddResource(name, record.GetFileName(), record.IsPermanent(), record.IsMarkedAsUsed()) != 0;
}
bool AddAgain(qev::TextIDManager& texts, const Qo_String& name, const qev::TextResourceProperties& record)
{
    // The value comes first and the name second here, the reverse of the overloads above. The
    // result of the call is not looked at, so only an exception, caught in CaptureSetRecords,
    // tells of a refusal.
    texts.AddText(record.GetText(), name);
    return true;
}
bool AddAgain(qev::PropertyIDManager& properties, const Qo_String& name,
              const qev::PropertyResourceProperties& record)
{
    properties.AddProperty(record.GetValue(), name);
    return true;
}

// Every set's record of the name, and what brings them back: the ID added
// from the record of the set that is active then (or of the one that was
// active now), then each set that is still there gets its own record again.
template <typename Manager_t>
qev::RemoveUnusedIDsAction::Restore_t CaptureSetRecords(Qo_Int32 iSetKind, Manager_t& manager,
                                                        const Qo_String& name)
{
    using Record_t = typename Manager_t::PropertyMap_t::mapped_type;
    // Records are copied by value, since the manager's own entries are gone once the ID is
    // removed.
    std::vector<std::pair<Qo_String, Record_t>> records;
    for (const Qo_String& set : manager.GetSetNames())
    {
        // A set that has no entry for the name adds nothing. With sets A, B and C and entries in A
        // and C, the list ends with two pairs, in the order of GetSetNames.
        const auto& map = manager.GetPropertyMap(set);
        const auto found = map.find(name);
        if (found != map.end())
            records.emplace_back(set, found->second);
    }
    // The empty function tells Undo that there is nothing to run, which it counts as a failure.
    // Past this point the list has at least one record, which the call of front() below relies on.
    if (records.empty())
        return {};
    const Qo_String wasActive = manager.GetActiveSetName();
    // Everything is captured by copy and the manager not at all, because the reference may no
    // longer be valid when Undo runs this much later.
    return [iSetKind, name, records, wasActive]() {
        bool bRestored = false;
        // The generic lambda is compiled for each manager type that WithSetManager can pass.
        // AddAgain has no overload that pairs another manager with this record type, so the
        // constexpr test has to drop the body for the others. The result then stays false.
        qev::ResourceSetKinds::WithSetManager(iSetKind, [&](auto& current) {
            if constexpr (std::is_same_v<std::decay_t<decltype(current)>, Manager_t>)
            {
                const auto recordOf = [&records](const Qo_String& set) -> const Record_t* {
                    for (const auto& entry : records)
                    {
                        if (entry.first == set)
                            return &entry.second;
                    }
                    return nullptr;
                };
                const Record_t* pRecord = recordOf(current.GetActiveSetName());
                // The active set may have changed since the capture. With records for A and B, A
                // active then and C active now, C has no record and the one of A is used.
                if (pRecord == nullptr)
                    pRecord = recordOf(wasActive);
                // Neither set needs to have a record: the name may have been held only by B while
                // A was active. The first record then serves to add the ID.
                if (pRecord == nullptr)
                    pRecord = &records.front().second;
                try
                {
                    bRestored = AddAgain(current, name, *pRecord);
                }
                catch (...)
                {
                    // The manager has logged its refusal.
                    bRestored = false;
                }
                // Stopping here matters when the name was taken again in the meantime: the loop
                // below would otherwise overwrite the records of the new ID with the old ones.
                if (!bRestored)
                    return;
                for (const auto& entry : records)
                {
                    // A set deleted since the capture is skipped rather than asked for its map.
                    // For the others the index operator replaces what AddAgain stored there or
                    // creates the entry, so the loop has to follow the add.
                    if (current.HasSet(entry.first))
                        current.GetPropertyMap(entry.first)[name] = entry.second;
                }
            }
        });
        return bRestored;
    };
}
} // namespace remove_unused_ids_action

namespace qev
{

RemoveUnusedIDsAction::Restore_t RemoveUnusedIDsAction::Capture(Qo_Int32 iKind, const Qo_String& name)
{
    namespace local = remove_unused_ids_action;
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    if (pWorkspace == nullptr)
        return {};
    if (iKind == local::Kind::KIND_OBJECT_IDS)
    {
        ObjectIDManager& objects = *pWorkspace->GetObjectIDM();
        int id = 0;
        if (!objects.FindID(name, id))
            return {};
        // Asked now, while the manager still holds the ID; the flag is handed back with the number
        // when the ID is added again.
        const bool bDefinedByUser = objects.IsDefinedByUser(id);
        return [name, id, bDefinedByUser]() {
            Workspace* pProject = ResourceDialogAccess::FindWorkspace();
            if (pProject == nullptr)
                return false;
            try
            {
                pProject->GetObjectIDM()->AddObjectID(name, id, bDefinedByUser);
            }
            catch (...)
            {
                // The manager has logged that the name or the number is taken.
                return false;
            }
            return true;
        };
    }
    const Qo_Int32 iSetKind = local::SetKindOf(iKind);
    Restore_t restore;
    // The callback fills a local by reference. The local stays empty when the manager does not
    // hold the name, and the caller gets that empty function.
    ResourceSetKinds::WithSetManager(iSetKind, [&](auto& manager) {
        if (manager.HasName(name))
            restore = local::CaptureSetRecords(iSetKind, manager, name);
    });
    return restore;
}

bool RemoveUnusedIDsAction::Remove(Qo_Int32 iKind, const Qo_String& name)
{
    namespace local = remove_unused_ids_action;
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    if (pWorkspace == nullptr)
        return false;
    switch (iKind)
    {
    case local::Kind::KIND_OBJECT_IDS:
        return pWorkspace->GetObjectIDM()->RemoveObjectID(name);
    case local::Kind::KIND_IMAGES:
        return pWorkspace->GetImageIDM()->RemoveImage(name);
    case local::Kind::KIND_TEXTS:
        return pWorkspace->GetTextIDM()->RemoveText(name);
    case local::Kind::KIND_FONTS:
        return pWorkspace->GetFontIDM()->RemoveFont(name);
    case local::Kind::KIND_SOUNDS:
        return pWorkspace->GetSoundIDM()->RemoveSound(name);
    case local::Kind::KIND_GENERAL_RESOURCES:
        return pWorkspace->GetGenResIDM()->RemoveResource(name);
    case local::Kind::KIND_PROPERTIES:
        return pWorkspace->GetPropertyIDM()->RemoveProperty(name);
    default:
        LogError(Qo_String("RemoveUnusedIDCmd::Do: Unexpected index in OBJ_SEARCH_FOR_COMBO.\n"));
        return false;
    }
}

void RemoveUnusedIDsAction::RefreshManager(Qo_Int32 iKind)
{
    // Object IDs map to 0, so removing or restoring them refreshes no dialog here.
    const Qo_Int32 iSetKind = remove_unused_ids_action::SetKindOf(iKind);
    if (iSetKind != 0)
        ResourceSetKinds::RefreshKindDialog(iSetKind, true, true);
}

RemoveUnusedIDsAction::RemoveUnusedIDsAction(Qo_Int32 iKind, std::vector<Removed_t> removed)
    : m_iKind(iKind), m_Removed(std::move(removed))
{
    m_bModifiesProject = true;
    // The parameter has been moved from in the initializer list, so the body may only ask the
    // member for its size.
    m_bHasEffect = !m_Removed.empty();
    // One ID takes a text of its own without a number; three IDs take the other text with 3 as its
    // argument.
    m_Description = m_Removed.size() == 1 ? EditorText(EditorTextID::UNUSED_IDS_REMOVE_ONE_STEP)
                                          : EditorText(EditorTextID::UNUSED_IDS_REMOVE_STEP,
                                                       static_cast<unsigned>(m_Removed.size()));
}

RemoveUnusedIDsAction::~RemoveUnusedIDsAction() = default;

bool RemoveUnusedIDsAction::Undo()
{
    bool bAll = true;
    // The restore call stands left of the && so that it runs even after an earlier failure. If the
    // second of three fails, the remaining one is still restored and the result is false.
    for (auto it = m_Removed.rbegin(); it != m_Removed.rend(); ++it)
        bAll = (it->restore && it->restore()) && bAll;
    RefreshManager(m_iKind);
    return bAll;
}

bool RemoveUnusedIDsAction::Redo()
{
    bool bAll = true;
    // The restore functions are left as they are: a later Undo uses the records captured before
    // the first removal again. As in Undo, one failure does not keep the other names from being
    // tried.
    for (const Removed_t& removed : m_Removed)
        bAll = Remove(m_iKind, removed.name) && bAll;
    RefreshManager(m_iKind);
    return bAll;
}

} // namespace qev
