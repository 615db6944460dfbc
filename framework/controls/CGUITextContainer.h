#ifndef CGUITEXTCONTAINER_H
#define CGUITEXTCONTAINER_H

#include "CGUIObject.h"

#include <memory>
#include <vector>

class CGUIEditableText;

// The content of a multi-line edit: the lines of its text, each an owned
// editable text whose owner is this object, stacked from the top (every line
// at x 0, below the line before it). The edit that holds the container makes
// and removes the lines; the container keeps them in order, stacks and draws
// them. Only the object block is streamed: the edit streams the text.
class CGUITextContainer : public CGUIObject
{
  public:
    CGUITextContainer(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                      const float& fHeight, const ObjectHandle_t& objectID);
    CGUITextContainer(const CGUITextContainer&) = delete;
    CGUITextContainer& operator=(const CGUITextContainer&) = delete;
    ~CGUITextContainer() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Every line's text, in order.
    bool DoDraw() override;

    // --- the lines -----------------------------------------------------------

    unsigned GetLineCount() const { return static_cast<unsigned>(m_Lines.size()); }
    // Null beyond the last line.
    CGUIEditableText* GetLine(unsigned uiIndex) const;
    // At the index (at the end beyond it); the container becomes the line's
    // owner.
    CGUIEditableText* InsertLine(unsigned uiIndex, std::unique_ptr<CGUIEditableText> pLine);
    CGUIEditableText* AppendLine(std::unique_ptr<CGUIEditableText> pLine);
    // Deletes the line; nothing beyond the last.
    void DeleteLine(unsigned uiIndex);
    void DeleteLines();
    // The lines behind uiIndex go below it, each at the previous line's y
    // plus that line's height; line 0 stands at y 0.
    void StackLinesFrom(unsigned uiIndex);

  private:
    std::vector<std::unique_ptr<CGUIEditableText>> m_Lines;
};

#endif // CGUITEXTCONTAINER_H
