#ifndef MODALDIALOGS_H
#define MODALDIALOGS_H

#include "Qo_Types.h"
#include "ShellFinder.h"

namespace qev
{

// The editor's registered windows as the model shows and hides them, by
// their DialogIDs: the interface's dialog registry is the one there is; the
// shell says, when it starts, where it is found. Without it (outside the
// editor) nothing is shown or hidden.
class ModalDialogs
{
public:
    using Finder_t = ShellFinder<ModalDialogs>::Finder_t;
    static ModalDialogs* Find() { return ShellFinder<ModalDialogs>::Find(); }
    static void SetFinder(Finder_t finder) { ShellFinder<ModalDialogs>::Set(std::move(finder)); }

    virtual ~ModalDialogs() = default;

    // Shows the window placed by the position mode, modal or not, with the
    // focus on the object (0: its first focus candidate); an unregistered
    // DialogID shows nothing.
    virtual void ShowDialog(const Qo_Int32& dialogID, const int& iPositionMode, const int& iModal,
                            const int& iFocusObjectID) = 0;
    // An unregistered DialogID hides nothing.
    virtual void HideDialog(const Qo_Int32& dialogID) = 0;
};

} // namespace qev

#endif
