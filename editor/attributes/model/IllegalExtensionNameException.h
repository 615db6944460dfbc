#ifndef ILLEGALEXTENSIONNAMEEXCEPTION_H
#define ILLEGALEXTENSIONNAMEEXCEPTION_H

namespace qev
{

// No class of the kind is registered under the name asked for.
class IllegalExtensionNameException
{
};

} // namespace qev

#endif
