#ifndef CONSOLETEXTAREA_H
#define CONSOLETEXTAREA_H

#include "CGUIMultiLineEdit.h"

namespace qev
{

// The console window's text: the lines the editor logs, which the user
// reads, selects and copies. It takes the keys that move, select, copy and
// edit in it; every other key (Control+E among them) goes on to the
// editor's hot keys, as from any other field.
class ConsoleTextArea : public CGUIMultiLineEdit
{
public:
    ConsoleTextArea(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                    const float& fHeight, const ObjectHandle_t& objectID);
    ~ConsoleTextArea() override;

    bool DoUserEvent(const CGUIEvent& event) override;

    // Whether the text takes the key itself.
    static bool TakesKey(int iKey);
};

} // namespace qev

#endif
