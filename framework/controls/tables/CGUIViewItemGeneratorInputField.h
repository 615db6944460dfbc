#ifndef CGUIVIEWITEMGENERATORINPUTFIELD_H
#define CGUIVIEWITEMGENERATORINPUTFIELD_H

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIViewItemGeneratorText.h"

// A text generator whose editor is an input field over the cell: the base
// of the generators of cells that are edited by typing.
class CGUIViewItemGeneratorInputField : public CGUIViewItemGeneratorText
{
public:
    CGUIViewItemGeneratorInputField();
    ~CGUIViewItemGeneratorInputField() override;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUIVIEWITEMGENERATORINPUTFIELD_H
