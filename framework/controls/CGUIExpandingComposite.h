#ifndef CGUIEXPANDINGCOMPOSITE_H
#define CGUIEXPANDINGCOMPOSITE_H

#include "CFntWrap.h"
#include "CGUICompositeObject.h"
#include "CGUIEasing.h"
#include "ImageResource_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"

class CGUICheckBox;
class CGUIExpandingCompositeBehaviour;
class CGUIRepositionCompositeObject;

// A collapsible section: a headline check box across the top (its first
// child) and below it a reposition composite that stacks the section's
// controls (its second child). A click on the headline collapses the
// section to the headline's height or expands it again, at once or animated
// over a set time; the parent's layouter and the siblings follow. The
// composite holds plain references to its two parts and finds them again by
// position and type after reading; an operation that needs a missing part
// does nothing.
class CGUIExpandingComposite : public CGUICompositeObject
{
public:
    CGUIExpandingComposite(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                           const float& fHeight, const Qo_String& headline, const ObjectHandle_t& objectID);
    // For streaming: the headline "Headline".
    CGUIExpandingComposite();
    ~CGUIExpandingComposite() override;

    // The expanded flag and a running animation are kept.
    void ReadFromStream() override;
    // The headline button loses its behaviour first: it has no stream form.
    void WriteToStream(const bool& bWriteClassID) override;
    // The parts follow the new size.
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;
    // Once both parts are there, new children go into the container.
    bool AddObject(CGUIObject* pObject) override;
    // One step of the animated collapse or expansion.
    void DoAnimate(const float& factor) override;

    // Binds the two parts, or creates them, and gives the button the
    // headline, the images, the behaviour and the expanded state.
    void Init();
    // The button across the top, the container right below it.
    void UpdateLayout();
    // Arranges the container's controls and fits the section's height.
    void UpdateHeight();
    void ToggleExpansion();
    bool IsExpanded() const { return m_bExpanded; }
    void SetAnimationDurations(const Qo_UInt32& uiCollapse, const Qo_UInt32& uiExpand);
    // Whether collapsing and expanding run as animations.
    void SetAnimated(bool bAnimated) { m_bAnimated = bAnimated; }
    // The headline's font; its height sets the button's.
    void SetFont(const FontResource_t& fontID);
    // The button shows the expanded image while selected (expanded).
    void SetImages(const ImageResource_t& collapsed, const ImageResource_t& expanded);

    const Qo_String& GetHeadline() const { return m_Headline; }
    FontResource_t GetFont() const { return m_FontID; }
    ImageResource_t GetCollapsedImage() const { return m_CollapsedImage; }
    ImageResource_t GetExpandedImage() const { return m_ExpandedImage; }
    bool IsAnimated() const { return m_bAnimated; }
    Qo_UInt32 GetCollapseDuration() const { return m_uiCollapseDuration; }
    Qo_UInt32 GetExpandDuration() const { return m_uiExpandDuration; }
    float GetHeadlineHeight() const { return m_fHeadlineHeight; }
    CGUICheckBox* GetExpandButton() const { return m_pButton; }
    CGUIRepositionCompositeObject* GetContainer() const { return m_pContainer; }

private:
    void SetDefaults(const Qo_String& headline);
    float ButtonHeight() const;
    // The button's height for the headline.
    float HeadlineButtonHeight() const;
    // The parent's layouter and the siblings follow a change of height.
    void RelayoutParent();
    // Detaches the behaviour from the button, which deletes it.
    void DropBehaviour();

    Qo_String m_Headline;
    FontResource_t m_FontID;
    ImageResource_t m_CollapsedImage;
    ImageResource_t m_ExpandedImage;
    bool m_bAnimated;
    Qo_UInt32 m_uiCollapseDuration;
    Qo_UInt32 m_uiExpandDuration;
    bool m_bExpanded;
    CGUICheckBox* m_pButton;
    CGUIRepositionCompositeObject* m_pContainer;
    CGUIExpandingCompositeBehaviour* m_pBehaviour;
    CGUIEasing m_Easing;
    float m_fElapsed;
    float m_fDuration;
    float m_fStartValue;
    float m_fTargetValue;
    float m_fHeadlineHeight;
};

#endif // CGUIEXPANDINGCOMPOSITE_H
