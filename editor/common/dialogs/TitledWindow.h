#ifndef TITLEDWINDOW_H
#define TITLEDWINDOW_H

#include "Qo_String.h"

namespace qev
{

// A window of the editor as the model names it: by its title. The editor's
// window frame is one; the model finds it by object ID and casts.
class TitledWindow
{
public:
    virtual ~TitledWindow() = default;

    virtual void SetTitle(const Qo_String& title) = 0;
};

} // namespace qev

#endif
