#ifndef CONTENTCOMPOSITEOBJECT_H
#define CONTENTCOMPOSITEOBJECT_H

#include "BackgroundCompositeObject.h"

namespace qev
{

// The content area of an editor window. Its size follows from the window's
// layout, so a content that wants another size asks the window for it: the
// window grows or shrinks by the difference.
class ContentCompositeObject : public BackgroundCompositeObject
{
public:
    // Levels from the content up to the editor window that holds it.
    static constexpr int WINDOW_LEVELS_UP = 5;

    ContentCompositeObject(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                           const float& fHeight, const ObjectHandle_t& objectID);
    ~ContentCompositeObject() override;

    // --- new virtual operations, in their fixed order -------------------------

    // A width other than the current one goes to the window, changed by
    // the difference; nothing without such a window.
    virtual void SetContentWidth(float fWidth);
    virtual void SetContentHeight(float fHeight);

private:
    CGUIObject* Window() const;
};

} // namespace qev

#endif // CONTENTCOMPOSITEOBJECT_H
