#ifndef DIALOGLISTTHUMBVIEW_H
#define DIALOGLISTTHUMBVIEW_H

#include "CGUIObserver.h"
#include "CGUIScrollView.h"

class CGUIRadioButtonGroup;

namespace qev
{

// The dialog list window's thumbnails (object ID 378): a scroll view whose
// scrolled content is a radio group that stacks one entry per dialog of the
// project, in list order (the dialog list controller fills it). Selecting an
// entry shows its dialog, without an undo step.
class DialogListThumbView : public CGUIScrollView, public CGUIObserver
{
public:
    static constexpr ObjectHandle_t OBJECT_ID = 378;
    // The size the group starts with; its list layouter sizes it after.
    static constexpr float GROUP_SIZE = 400.0f;

    // Hands itself to the editor's dialog list controller, when there is one.
    DialogListThumbView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                        const float& fHeight, const ObjectHandle_t& objectID);
    ~DialogListThumbView() override;

    // The group's selection changed.
    using CGUIObserver::OnNotification;
    void OnNotification(const CGUIObject* pObject) override;

    CGUIRadioButtonGroup* GetGroup() const { return m_pGroup; }

private:
    CGUIRadioButtonGroup* m_pGroup;
};

} // namespace qev

#endif
