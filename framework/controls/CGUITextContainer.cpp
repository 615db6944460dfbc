/*
 * Holds the lines of a multi-line text as an ordered vector that owns them, and stacks and draws
 * them. Inserting or deleting changes only the vector; no position is recomputed. After either, or
 * after a change of a line's height, StackLinesFrom has to run from the first affected index, or
 * the lines behind it keep their old y.
 */
#include "CGUITextContainer.h"

#include "CGUIEditableText.h"
#include "ControlClassID.h"

namespace
{
constexpr unsigned TEXT_CONTAINER_CLASS_VERSION = 1;
} // namespace

CGUITextContainer::CGUITextContainer(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                     const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : CGUIObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUITextContainer");
    SetClassTagName(ClassTagName);
}

CGUITextContainer::~CGUITextContainer() = default;

CGUIEditableText* CGUITextContainer::GetLine(unsigned uiIndex) const
{
    return uiIndex < m_Lines.size() ? m_Lines[uiIndex].get() : nullptr;
}

CGUIEditableText* CGUITextContainer::InsertLine(unsigned uiIndex, std::unique_ptr<CGUIEditableText> pLine)
{
    if (pLine == nullptr)
        return nullptr;
    pLine->SetOwner(this);
    // Taken before the move below, which leaves pLine null.
    CGUIEditableText* pInserted = pLine.get();
    // With 3 lines, index 1 inserts before the second line and index 7 is cut to 3, the end.
    const size_t uiAt = std::min<size_t>(uiIndex, m_Lines.size());
    m_Lines.insert(m_Lines.begin() + static_cast<std::ptrdiff_t>(uiAt), std::move(pLine));
    return pInserted;
}

CGUIEditableText* CGUITextContainer::AppendLine(std::unique_ptr<CGUIEditableText> pLine)
{
    return InsertLine(GetLineCount(), std::move(pLine));
}

void CGUITextContainer::DeleteLine(unsigned uiIndex)
{
    if (uiIndex < m_Lines.size())
        m_Lines.erase(m_Lines.begin() + uiIndex);
}

void CGUITextContainer::DeleteLines()
{
    m_Lines.clear();
}

void CGUITextContainer::StackLinesFrom(unsigned uiIndex)
{
    if (m_Lines.empty())
        return;
    if (uiIndex == 0)
        m_Lines.front()->SetTextYPos(0.0f);
    for (size_t i = std::max(1u, uiIndex + 1); i < m_Lines.size(); ++i)
    {
        const CGUIEditableText& previous = *m_Lines[i - 1];
        m_Lines[i]->SetTextXPos(0.0f);
        m_Lines[i]->SetTextYPos(previous.GetTextYPos() + previous.GetTextHeight());
    }
}

bool CGUITextContainer::DoDraw()
{
    for (const std::unique_ptr<CGUIEditableText>& pLine : m_Lines)
        pLine->DoDraw();
    return true;
}

void CGUITextContainer::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_EDITABLE_TEXT_CONTAINER, TEXT_CONTAINER_CLASS_VERSION);
    // False, since the header above has already dealt with the class id.
    CGUIObject::WriteToStream(false);
    WriteClassFooter(bWriteClassID);
}

void CGUITextContainer::ReadFromStream()
{
    ReadAndCheckClassVersion(TEXT_CONTAINER_CLASS_VERSION, 0);
    CGUIObject::ReadFromStream();
}
