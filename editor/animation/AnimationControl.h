#ifndef ANIMATIONCONTROL_H
#define ANIMATIONCONTROL_H

#include "AnimationListViewRow.h"
#include "AnimationListViewRowObserver.h"
#include "AnimationModifierObserver.h"
#include "CGUIObserver.h"

class CGUIBaseTextField;
class CGUIInputField;

namespace qev
{

class AnimationModifier;
class Workspace;

// The row of one animation in the animation control pane: the animation's
// name and, below it, the name of the object it animates. A double click
// renames the animation in place. The row is linked to the animation's
// timeline row and keeps the same y and height as that row. It observes the
// modifier and the linked row, owns neither, and leaves both when it goes.
class AnimationControl : public AnimationListViewRow,
                         public AnimationModifierObserver,
                         public AnimationListViewRowObserver,
                         public CGUIObserver
{
public:
    static constexpr float NAME_X = 4.0f;
    static constexpr float NAME_HEIGHT = 24.0f;
    static constexpr float MINIMUM_WIDTH = 190.0f;
    static constexpr float WIDTH_MARGIN = 8.0f;
    static constexpr float INPUT_WIDTH = 200.0f;
    static constexpr Qo_Int32 NAME_FONT = 5;
    // Global colour properties of the texts.
    static constexpr Qo_Int32 SELECTED_COLOR = 26;
    static constexpr Qo_Int32 NORMAL_COLOR = 35;

    AnimationControl(AnimationModifier* pModifier, CGUICompositeObject* pParent, const float& fX, const float& fY,
                     const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID);
    AnimationControl(const AnimationControl&) = delete;
    AnimationControl& operator=(const AnimationControl&) = delete;
    ~AnimationControl() override;

    // Within the name being edited the click places the text cursor (not
    // handled); elsewhere the row observers hear of it.
    bool DoClick(const float& fX, const float& fY) override;
    // Opens the name for editing.
    bool DoDoubleClick(const float& fX, const float& fY) override;
    // Moves only with a linked row, which moves along.
    void SetYPos(const float& fY) override;

    void SetSelected(bool bSelected) override;
    void Deselect() override;
    // The linked row's, 0 without one.
    float GetPreferredHeight() override;
    // The object text marked: the animation animates an object selected on
    // the canvas.
    virtual void MarkAnimatedObjectSelected();

    void OnAnimatedObjectConnected(AnimationModifier* pModifier) override;
    void OnAnimatedObjectDisconnected(AnimationModifier* pModifier) override;
    void OnAnimationRemoved(AnimationModifier* pModifier) override;
    void OnValuesChanged(AnimationModifier* pModifier) override;
    void OnModifierReloaded(AnimationModifier* pModifier) override;
    // The linked row grew or shrank: so does this one.
    void OnRowSizeChanged(AnimationListViewRow* pRow) override;
    // The name input's commit.
    using CGUIObserver::OnNotification;
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;

    AnimationModifier* GetModifier() const { return m_pModifier; }
    bool IsControlOf(const CGUIObject* pObject) const;
    bool IsEditing() const;
    // Not null.
    void SetLinkedRow(AnimationListViewRow* pRow);
    AnimationListViewRow* GetLinkedRow() const { return m_pLinkedRow; }
    // Both texts, their widths and the row's width.
    void UpdateTexts();

    CGUIBaseTextField* GetNameText() const { return m_pNameText; }
    CGUIBaseTextField* GetObjectText() const { return m_pObjectText; }
    CGUIInputField* GetNameInput() const { return m_pNameInput; }

private:
    // The input's editing area holds the point and the input takes focus.
    bool IsInEditArea(const float& fX, const float& fY) const;
    void SetTextColors(Qo_Int32 iName, Qo_Int32 iObject);

    AnimationModifier* m_pModifier;
    AnimationListViewRow* m_pLinkedRow;
    CGUIBaseTextField* m_pNameText;
    CGUIBaseTextField* m_pObjectText;
    CGUIInputField* m_pNameInput;
};

// The editor's workspace while a project is open; null otherwise, also
// without the editor.
Workspace* OpenProjectWorkspace();
// The width the text takes in the font.
float MeasuredTextWidth(const Qo_String& text, Qo_Int32 iFontID);
// Whether the point lies in the input's editing area, the input taking the
// focus.
bool PointInEditArea(const CGUIInputField* pInput, const float& fX, const float& fY);

} // namespace qev

#endif
