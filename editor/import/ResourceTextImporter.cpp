#include "ResourceTextImporter.h"

#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamTextHelpers.h"
#include "CommonHelpers.h"
#include "MessageBoxCmd.h"
#include "TextIDManager.h"
#include "Workspace.h"

#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"

namespace qev
{

ResourceTextImporter::ResourceTextImporter() = default;

ResourceTextImporter::~ResourceTextImporter() = default;

void ResourceTextImporter::PrepareResourcesFromFile(const Qo_String&, const Qo_String& listFile)
{
    try
    {
        // Its texts become the project's: a file larger than the editor
        // reads of its project's files is refused as one it cannot load.
        if (CGUIFileSysWrapWin::GetInstance()->IsFile(listFile))
            CommonHelpers::OpenFileOfProjectSize(listFile);
        m_Table.LoadLocalisationFile(listFile);
    }
    catch (const CGUIException&)
    {
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(
            new MessageBoxCmd(MessageBoxCmd::ERROR_ICON, TITLE_TEXT,
                              MessageBoxCmd::Text(LOAD_FAILED_TEXT) + " '" + listFile + "'", MessageBoxCmd::OK_TEXT_ID,
                              NSmartPtr::SharedPtr<CGUICommand>())));
        SetError();
        return;
    }
    // Text 0 is the empty text of every project.
    for (unsigned id = 1; id < m_Table.GetTextCount(); ++id)
    {
        if (m_Table.GetText(static_cast<int>(id)) != nullptr)
            m_Map.emplace(static_cast<Qo_Int32>(id), 0);
    }
}

Qo_Int32 ResourceTextImporter::MapResourceID(Qo_Int32 sourceID)
{
    if (sourceID <= 0)
        return sourceID;
    const auto found = m_Map.find(sourceID);
    if (found == m_Map.end())
        return 0;
    if (found->second != 0)
        return found->second;
    const Qo_String* pText = m_Table.GetText(sourceID);
    if (pText == nullptr)
        return 0;
    // A text longer than the project's text file takes is not imported; the
    // references to it become the empty text, and the line says it once.
    if (!IsReadableStreamValue(*pText))
    {
        LogError(Qo_String("ResourceTextImporter::MapResourceID: The text ") + Qo_String(static_cast<int>(sourceID)) +
                 " of the language file is longer than " +
                 Qo_String(static_cast<unsigned>(CGUIStreamReader::MaxValueSize - 1)) +
                 " bytes as the project stores it: it is not imported.\n");
        m_Map.erase(found);
        return 0;
    }
    TextIDManager& texts = *OpenWorkspace().GetTextIDM();
    Qo_String name;
    do
        name = "TXT_" + Qo_String(m_uiNextNumber++);
    while (texts.HasName(name));
    found->second = static_cast<Qo_Int32>(texts.AddText(*pText, name));
    texts.UpdateTranslationTable();
    return found->second;
}

} // namespace qev
