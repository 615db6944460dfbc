#ifndef REGISTERNEWIMAGECMD_H
#define REGISTERNEWIMAGECMD_H

#include "RegisterNewResourceCmd.h"

namespace qev
{

// The OK of the new-image dialog: checks the files and ID names, asks what
// to do when the images folder holds other files of the same names, copies
// the files into the folder and registers each as a new image of every set.
// The answers to the question run it again with the same input.
class RegisterNewImageCmd : public RegisterNewResourceCmd
{
public:
    RegisterNewImageCmd(bool bOverwrite, bool bKeepExisting);
    ~RegisterNewImageCmd() override;

    // A refused input, a failed copy or an image that does not load stops
    // with one box and leaves the dialog open; the images registered before
    // stay.
    void Do() override;
};

} // namespace qev

#endif
