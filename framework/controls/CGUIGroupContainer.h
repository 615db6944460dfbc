#ifndef CGUIGROUPCONTAINER_H
#define CGUIGROUPCONTAINER_H

#include "CGUICompositeObject.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <memory>

class CGUIText;

// A titled frame around a group of controls: three frame lines inset by the
// frame margins and a top line that the label interrupts. With auto size on,
// the container grows to take a child added beyond its right or bottom edge,
// keeping the inner spacing and the margin free beside it.
class CGUIGroupContainer : public CGUICompositeObject
{
public:
    // The label is empty, at (0, 0), one line, over the whole container.
    CGUIGroupContainer(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                       const float& fHeight, const ObjectHandle_t& objectID);
    // For streaming.
    CGUIGroupContainer();
    ~CGUIGroupContainer() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    bool DoDraw() override;
    // The composite's result; with auto size the container then grows.
    bool AddObject(CGUIObject* pObject) override;

    // Invalidates once more in any case.
    void SetFrameMargins(const float& fMarginX, const float& fMarginY);
    void SetFrameColor(const Qo_UInt32& uiColor);
    void SetAutoSize(const bool& bAutoSize) { m_bAutoSize = bAutoSize; }
    // Creates the label when there is none; the same text changes nothing.
    void SetLabel(const Qo_String& text);
    // An ID the localisation table does not hold is logged and used anyway.
    void SetLabel(int iTextID);

    float GetFrameMarginX() const { return m_fFrameMarginX; }
    float GetFrameMarginY() const { return m_fFrameMarginY; }
    Qo_UInt32 GetFrameColor() const { return m_uiFrameColor; }
    bool IsAutoSize() const { return m_bAutoSize; }
    // Null after reading a block without a label.
    CGUIText* GetLabel() const { return m_pLabel.get(); }

private:
    void Init();

    float m_fFrameMarginX;
    float m_fFrameMarginY;
    float m_fInnerSpacingX;
    float m_fInnerSpacingY;
    Qo_UInt32 m_uiFrameColor;
    std::unique_ptr<CGUIText> m_pLabel;
    bool m_bAutoSize;
};

#endif // CGUIGROUPCONTAINER_H
