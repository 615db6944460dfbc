#ifndef REMOVESELECTEDIMAGECMD_H
#define REMOVESELECTEDIMAGECMD_H

#include "CGUICommand.h"

namespace qev
{

// The confirmed removal of the images selected in the image manager: each
// project image goes from every set, and its file from the images folder
// when nothing else uses it. Standard images and the entry for no image
// stay, and a box says so.
class RemoveSelectedImageCmd : public CGUICommand
{
public:
    RemoveSelectedImageCmd();
    ~RemoveSelectedImageCmd() override;

    // A file outside the images folder, or one that another image of any
    // set still shows, is kept; a line in the log says so.
    void Do() override;
};

} // namespace qev

#endif
