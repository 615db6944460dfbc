/*
 * Keeps a tab page's caption as either a text ID or a text of its own, and streams it with the
 * page. The constructors all go through Init, and GetCaption chooses between the two sources by
 * the ID alone. Writer and reader must agree on the field order. After a read, the container, if
 * there is one, dresses its buttons again, since the caption may have changed.
 */
#include "CGUITabItem.h"

#include "CGUIComponentRegistry.h"
#include "CGUILocalisationHandler.h"
#include "CGUIStreamLog.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITabClientArea.h"
#include "CGUITabContainer.h"
#include "ControlClassID.h"

namespace
{
constexpr unsigned TABITEM_CLASS_VERSION = 2;
// From this version the text ID comes first and the text only for ID -1.
constexpr unsigned TEXT_ID_FIRST_VERSION = 2;

CGUILocalisationHandler* Texts()
{
    return CGUIComponentRegistry::GetInstance()->GetLocalisationHandler();
}
} // namespace

CGUITabItem::CGUITabItem(const float& fX, const float& fY, const float& fWidth, const float& fHeight,
                         const Qo_String& caption, const ObjectHandle_t& objectID)
    : CGUICompositeObject(nullptr, fX, fY, fWidth, fHeight, objectID)
{
    Init(caption, OWN_CAPTION);
}

CGUITabItem::CGUITabItem(const float& fX, const float& fY, const float& fWidth, const float& fHeight, int iTextID,
                         const ObjectHandle_t& objectID)
    : CGUICompositeObject(nullptr, fX, fY, fWidth, fHeight, objectID)
{
    Init(Qo_String(""), iTextID);
}

CGUITabItem::CGUITabItem() : CGUICompositeObject()
{
    Init(Qo_String("Headline"), OWN_CAPTION);
}

void CGUITabItem::Init(const Qo_String& caption, int iTextID)
{
    // Also for streaming: a page read and written again keeps its class tag.
    static const Qo_String& ClassTagName = MakeClassTagName("GUITabItem");
    SetClassTagName(ClassTagName);
    m_Caption = caption;
    m_iTextID = iTextID;
}

Qo_String CGUITabItem::GetCaption() const
{
    // The table is asked at each call and the result is not kept, so the caption follows whatever
    // the table returns now.
    return m_iTextID == OWN_CAPTION ? m_Caption : Texts()->GetText(m_iTextID);
}

void CGUITabItem::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_TABITEM, TABITEM_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUITabItem");
    pWriter->WriteInt(m_iTextID, "TextID");
    if (m_iTextID == OWN_CAPTION)
        pWriter->WriteString(m_Caption, "Text");
    pWriter->WriteCommentTag("/GUITabItem");
    WriteClassFooter(bWriteClassID);
}

void CGUITabItem::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(TABITEM_CLASS_VERSION, 0);
    CGUICompositeObject::ReadFromStream();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("GUITabItem");
    // Starts from the present text, so a version 2 stream that carries a text ID leaves the stored
    // text as it was.
    Qo_String caption = m_Caption;
    int iTextID = OWN_CAPTION;
    if (uiVersion < TEXT_ID_FIRST_VERSION)
    {
        // Before version 2 both fields are present, text first. The text "Start" with ID 0 becomes
        // OWN_CAPTION, while an empty text with ID 0 stays at ID 0.
        caption = pReader->ReadString("Text");
        iTextID = pReader->ReadInt("TextID");
        // Old pages without a text stored ID 0 for their own text.
        if (!caption.IsEmpty() && iTextID == 0)
            iTextID = OWN_CAPTION;
    }
    else
    {
        iTextID = pReader->ReadInt("TextID");
        if (iTextID == OWN_CAPTION)
        {
            caption = pReader->ReadString("Text");
        }
        else if (!Texts()->IsValidTextID(iTextID))
        {
            LogStreamError(Qo_String("CGUITabItem::ReadFromStream: Encountered invalid text ID ") +
                           Qo_String(iTextID) + ".\n");
            iTextID = 0;
        }
    }
    pReader->DeleteCommentTag("/GUITabItem");
    m_Caption = caption;
    m_iTextID = iTextID;

    // Must come after the members are set, because UpdateTabs dresses the buttons with the
    // captions. A page outside a client area, or in one without a container, skips it.
    auto* pArea = dynamic_cast<CGUITabClientArea*>(GetParent());
    if (pArea != nullptr && pArea->GetContainer() != nullptr)
        pArea->GetContainer()->UpdateTabs();
}
