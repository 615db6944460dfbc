#ifndef SKINNEDCOMBOBOXTEST_H
#define SKINNEDCOMBOBOXTEST_H

// The control fixture with the images the editor's combo-box skin asks for:
// its arrow (16 x 20), its input field (20 x 20) and its list's scroll bars
// (16 x 16).

#include "ControlTestSupport.h"

class SkinnedComboBoxTest : public ControlTest
{
protected:
    SkinnedComboBoxTest()
    {
        for (ImageResource_t id = 21; id <= 25; ++id)
            AddImage(id, 16, 20);
        for (ImageResource_t id = 30; id <= 33; ++id)
            AddImage(id, 20, 20);
        for (ImageResource_t id = 498; id <= 519; ++id)
            AddImage(id, 16, 16);
    }
};

#endif
