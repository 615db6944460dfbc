#ifndef CGUITABITEM_H
#define CGUITABITEM_H

#include "CGUICompositeObject.h"
#include "Qo_String.h"

// One page of a tab container: a composite with the caption that its tab
// button shows, either a text ID of the localisation table or, with text
// ID -1, a text of its own. A page joins its container through the
// container's AddTab or its client area; it takes no parent of its own.
class CGUITabItem : public CGUICompositeObject
{
  public:
    static constexpr int OWN_CAPTION = -1;

    // Text ID -1: the caption is the text.
    CGUITabItem(const float& fX, const float& fY, const float& fWidth, const float& fHeight, const Qo_String& caption,
                const ObjectHandle_t& objectID);
    // The caption is the localised text of the ID.
    CGUITabItem(const float& fX, const float& fY, const float& fWidth, const float& fHeight, int iTextID,
                const ObjectHandle_t& objectID);
    // For streaming: the text "Headline", text ID -1.
    CGUITabItem();

    // Versions 1 and 2; a version-2 text ID the localisation table does not
    // know is logged and becomes 0. A page read into a container's client
    // area has the container re-dress its buttons.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

    int GetCaptionTextID() const { return m_iTextID; }
    const Qo_String& GetCaptionText() const { return m_Caption; }
    // The text the tab button shows.
    Qo_String GetCaption() const;

  private:
    void Init(const Qo_String& caption, int iTextID);

    Qo_String m_Caption;
    int m_iTextID;
};

#endif // CGUITABITEM_H
