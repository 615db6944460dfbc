#ifndef QEVMENUBAR_H
#define QEVMENUBAR_H

#include "CGUIMenuBar.h"

namespace qev
{

// The editor's main menu bar: the framework's bar, whose items always fit
// into the window beside the bar's left edge. Where their labels with the
// full margins need more room than the window has, the margins shrink
// evenly, so that every menu stays within reach in a narrow window.
class QEVMenuBar : public CGUIMenuBar
{
public:
    QEVMenuBar(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
               const float& fHeight, const ObjectHandle_t& objectID);
    ~QEVMenuBar() override;

    // The anchor passes on the window's width: the items are fitted again.
    void SetWidth(const float& fWidth) override;

    // Fits the items' margins to the room from the first item to the
    // parent's right edge and puts them in their row again.
    void FitItemsToParent();

private:
    // A fit's own resizing does not start another.
    bool m_bFitting = false;
};

} // namespace qev

#endif // QEVMENUBAR_H
