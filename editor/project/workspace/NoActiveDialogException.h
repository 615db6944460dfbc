#ifndef NOACTIVEDIALOGEXCEPTION_H
#define NOACTIVEDIALOGEXCEPTION_H

namespace qev
{

// An object was to join the hierarchy of the shown dialog while the
// workspace view shows none; the control-creating command tells the user.
class NoActiveDialogException
{
public:
    NoActiveDialogException() = default;
    NoActiveDialogException(const NoActiveDialogException&) = default;
    NoActiveDialogException& operator=(const NoActiveDialogException&) = default;
    virtual ~NoActiveDialogException();
};

} // namespace qev

#endif
