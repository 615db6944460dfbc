/*
 * Reads and writes the docking block of the settings stream and translates between tool window IDs
 * and layout titles. ReadLayout and WriteLayout follow the same sequence of tags and values, so a
 * change to one needs the matching change in the other. Reading only moves the stream past the
 * block; it neither creates nor places a window.
 */
#include "DockingManager.h"

#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"

namespace
{
struct LayoutTitle_t
{
    const char* pTitle;
    ObjectHandle_t objectID;
};

// Titles and IDs are both unique here, so the table can be searched either way: 761 gives
// "Attribute" and "Attribute" gives 761. No entry uses 0, which leaves it free to mean an unknown
// title.
const LayoutTitle_t LAYOUT_TITLES[] = {{"Animations", 764}, {"Attribute", 761}, {"Console", 868}, {"Controls", 2},
                                       {"Dialogs", 371},    {"Hierarchy", 750}, {"Workspace", 345}};
} // namespace

qev::DockingManager::DockingManager(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                    const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
}

qev::DockingManager::~DockingManager() = default;

Qo_String qev::DockingManager::GetLayoutTitle(ObjectHandle_t objectID)
{
    for (const LayoutTitle_t& entry : LAYOUT_TITLES)
    {
        if (entry.objectID == objectID)
            return Qo_String(entry.pTitle);
    }
    return Qo_String();
}

ObjectHandle_t qev::DockingManager::GetLayoutObjectID(const Qo_String& title)
{
    for (const LayoutTitle_t& entry : LAYOUT_TITLES)
    {
        if (title == Qo_String(entry.pTitle))
            return entry.objectID;
    }
    return 0;
}

void qev::DockingManager::ReadLayout()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("DockingManager");
    pReader->DeleteCommentTag("UndockedWindows");
    // Floating windows take their place from their own settings blocks.
    const Qo_UInt32 uiFloating = pReader->ReadUInt("Count");
    // The titles are dropped, but each must be consumed or the closing tag would not come next in
    // the stream.
    for (Qo_UInt32 i = 0; i < uiFloating; ++i)
        pReader->ReadString("Title");
    pReader->DeleteCommentTag("/UndockedWindows");
    pReader->DeleteCommentTag("DockedWindows");
    // Without split containers there is no docked layout to rebuild; the
    // records are consumed.
    const Qo_UInt32 uiRecords = pReader->ReadUInt("ContainerCount");
    for (Qo_UInt32 i = 0; i < uiRecords; ++i)
    {
        pReader->ReadUInt("Type");
        pReader->ReadUInt("Orientation");
        pReader->ReadFloat("Position");
        pReader->ReadString("Title");
    }
    pReader->DeleteCommentTag("/DockedWindows");
    pReader->DeleteCommentTag("/DockingManager");
}

void qev::DockingManager::WriteLayout(bool /*bWriteClassID*/)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("DockingManager");
    pWriter->WriteCommentTag("UndockedWindows");
    const Qo_TListDoubleLinked<CGUIObject*>& children = GetChildList();
    // ReadLayout loops by this count, so exactly one title must follow per child; a child outside
    // the table still writes an empty one.
    pWriter->WriteUInt(children.GetCount(), "Count");
    for (auto* pNode = children.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        pWriter->WriteString(GetLayoutTitle(pNode->m_Element->GetObjectID()), "Title");
    pWriter->WriteCommentTag("/UndockedWindows");
    pWriter->WriteCommentTag("DockedWindows");
    // With a count of 0 no records follow, and the reader's second loop is skipped.
    pWriter->WriteUInt(0, "ContainerCount");
    pWriter->WriteCommentTag("/DockedWindows");
    pWriter->WriteCommentTag("/DockingManager");
}
