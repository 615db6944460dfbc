#ifndef QEV_DIALOGCONTROLBUILDER_H
#define QEV_DIALOGCONTROLBUILDER_H

#include "ControlHelpers.h"
#include "ObjectHandle_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"

class CGUIBaseTextField;
class CGUIButton;
class CGUICheckBox;
class CGUIComboBox;
class CGUICompositeObject;
class CGUIGroupContainer;
class CGUIInputField;
class CGUIObject;

namespace qev
{

// The controls of the editor's dialogs, in the editor's skin once its images
// are registered, else plain framework controls of the same places and of
// one row's height, so that a window built before the skin still works.
// Every control belongs to the parent it is given. GUI thread only.
class DialogControlBuilder
{
public:
    static constexpr float ROW_HEIGHT = 22.0f;
    static constexpr float ROW_PITCH = 30.0f;
    static constexpr float LABEL_WIDTH = 130.0f;
    // Between a label and the control it labels, and left inside a page.
    static constexpr float GAP = 10.0f;
    // The first row of a group lies below its title.
    static constexpr float GROUP_FIRST_ROW = 20.0f;
    // Between a group and what follows it.
    static constexpr float GROUP_GAP = 8.0f;
    // The height of a group's title, which straddles the frame's top line.
    static constexpr float GROUP_TITLE_HEIGHT = 16.0f;

    DialogControlBuilder();

    bool IsSkinned() const { return m_bSkinned; }

    // A label of the text ID, one row high.
    CGUIBaseTextField* Label(CGUICompositeObject* pParent, float fX, float fY, float fWidth, Qo_Int32 iTextID,
                             ObjectHandle_t objectID = 0) const;
    CGUIBaseTextField* Literal(CGUICompositeObject* pParent, float fX, float fY, float fWidth,
                               const Qo_String& text) const;
    CGUIInputField* Input(CGUICompositeObject* pParent, float fX, float fY, float fWidth, ObjectHandle_t objectID,
                          const Qo_String& text = Qo_String()) const;
    // An input field that takes only whole numbers of the range.
    CGUIInputField* Number(CGUICompositeObject* pParent, float fX, float fY, float fWidth, ObjectHandle_t objectID,
                           int iMinimum, int iMaximum, const Qo_String& text = Qo_String()) const;
    CGUICheckBox* Check(CGUICompositeObject* pParent, float fX, float fY, float fWidth, Qo_Int32 iTextID,
                        ObjectHandle_t objectID) const;
    CGUIComboBox* Combo(CGUICompositeObject* pParent, float fX, float fY, float fWidth,
                        ObjectHandle_t objectID) const;
    CGUIButton* Button(CGUICompositeObject* pParent, float fX, float fY, float fWidth, Qo_Int32 iTextID,
                       ObjectHandle_t objectID, ControlHelpers::Command_t pCommand) const;
    // A titled frame that grows to hold what is put into it.
    CGUIGroupContainer* Group(CGUICompositeObject* pParent, float fX, float fY, Qo_Int32 iTextID) const;
    // The same at least as wide as given (what is put in must know the
    // width before).
    CGUIGroupContainer* Group(CGUICompositeObject* pParent, float fX, float fY, float fWidth, Qo_Int32 iTextID) const;
    // Two radio buttons side by side in a group of the object ID.
    void RadioPair(CGUICompositeObject* pParent, float fX, float fY, float fWidth, ObjectHandle_t groupID,
                   const ControlHelpers::RadioEntry_t& first, const ControlHelpers::RadioEntry_t& second) const;

    // The place just right of an object and the row just below one.
    static float RightOf(const CGUIObject* pObject);
    static float Below(const CGUIObject* pObject);

private:
    bool m_bSkinned;
};

} // namespace qev

#endif
