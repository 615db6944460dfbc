#ifndef ILLEGALEXTENSIONIDEXCEPTION_H
#define ILLEGALEXTENSIONIDEXCEPTION_H

namespace qev
{

// No class of the kind is registered under the class ID asked for.
class IllegalExtensionIDException
{
};

} // namespace qev

#endif
