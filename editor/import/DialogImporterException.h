#ifndef DIALOGIMPORTEREXCEPTION_H
#define DIALOGIMPORTEREXCEPTION_H

namespace qev
{

// The dialog import cannot go on as asked. Deliberately no CGUIException:
// the handlers of framework failures must not swallow it.
class DialogImporterException
{
};

} // namespace qev

#endif
