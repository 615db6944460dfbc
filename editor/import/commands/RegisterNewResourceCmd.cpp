/*
 * Checks the ID names and files of new resources before a command registers them, and collects the
 * files that would clash with a different file of the same name. ValidateNewResources stops at the
 * first bad pair and queues a warning box through Refuse. A clash is no refusal: the result stays
 * true, and the caller has to look at the collected list, which GetConflictingFilesText turns into
 * text for a question.
 */
#include "RegisterNewResourceCmd.h"

#include "CommonHelpers.h"
#include "IDManager.h"
#include "MessageBoxCmd.h"

namespace register_new_resource_cmd
{
constexpr Qo_Int32 TEXT_CANNOT_ADD_TITLE = 596;
constexpr Qo_Int32 TEXT_CANNOT_ADD = 597;
constexpr Qo_Int32 TEXT_ID_EXISTS_TITLE = 594;
constexpr Qo_Int32 TEXT_ID_EXISTS = 595;
constexpr Qo_Int32 TEXT_NO_C_IDENTIFIER = 729;

void Refuse(Qo_Int32 iTitleTextID, const Qo_String& message)
{
    qev::MessageBoxCmd::Queue(qev::MessageBoxCmd::WARNING_ICON, qev::MessageBoxCmd::Text(iTitleTextID), message);
}

// Whether the folder holds a file of the path's name whose bytes differ.
bool DiffersFromNamesake(const Qo_String& path, const Qo_String& folder)
{
    try
    {
        return !CommonHelpers::IsFileAbsentOrEqual(path, folder);
    }
    catch (...)
    {
        // A source that cannot be read is told when it is copied.
        return false;
    }
}
} // namespace register_new_resource_cmd

qev::RegisterNewResourceCmd::RegisterNewResourceCmd(bool bOverwrite, bool bKeepExisting)
    : CGUICommand(0, 0, true), m_bOverwrite(bOverwrite), m_bKeepExisting(bKeepExisting)
{
}

qev::RegisterNewResourceCmd::~RegisterNewResourceCmd() = default;

bool qev::RegisterNewResourceCmd::ValidateNewResources(const IDManager& manager, const Qo_String& folder,
                                                      const Qo_TListDoubleLinked<Qo_String>& files,
                                                      const Qo_TListDoubleLinked<Qo_String>& ids)
{
    using namespace register_new_resource_cmd;
    // Emptied before any return, so a repeated check never mixes in files from an earlier one, and
    // an answered question leaves the list empty.
    m_ConflictingFiles.RemoveAll();
    if (m_bOverwrite || m_bKeepExisting)
        return true;
    // Equal lengths let the loop below walk both lists in step. Two empty lists pass and give
    // true.
    if (files.GetCount() != ids.GetCount())
    {
        Refuse(TEXT_CANNOT_ADD_TITLE, MessageBoxCmd::Text(TEXT_CANNOT_ADD));
        return false;
    }
    const auto* pFile = files.GetFirstNode();
    for (const auto* pID = ids.GetFirstNode(); pID != nullptr && pFile != nullptr;
         pID = pID->m_pNext, pFile = pFile->m_pNext)
    {
        const Qo_String& id = pID->m_Element;
        const Qo_String& file = pFile->m_Element;
        if (id.IsEmpty() || file.IsEmpty())
        {
            Refuse(TEXT_CANNOT_ADD_TITLE, MessageBoxCmd::Text(TEXT_CANNOT_ADD));
            return false;
        }
        // Asked before the identifier check, so a name that fails both is reported as already in
        // use.
        if (manager.HasName(id))
        {
            Refuse(TEXT_ID_EXISTS_TITLE, MessageBoxCmd::Text(TEXT_ID_EXISTS) + " (" + id + ")");
            return false;
        }
        if (!CommonHelpers::IsValidCIdentifier(id))
        {
            Refuse(TEXT_CANNOT_ADD_TITLE, MessageBoxCmd::Text(TEXT_NO_C_IDENTIFIER) + " (" + id + ")");
            return false;
        }
        // Files collected before a later pair is refused stay in the list, so it is complete only
        // when the result is true.
        if (DiffersFromNamesake(file, folder))
            m_ConflictingFiles.AddAtEnd(file);
    }
    return true;
}

// For "a.png" and "b.png" the text is "a.png\nb.png\n"; with no conflicts it is empty.
Qo_String qev::RegisterNewResourceCmd::GetConflictingFilesText() const
{
    Qo_String text;
    for (const auto* pNode = m_ConflictingFiles.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        text += pNode->m_Element + "\n";
    return text;
}
