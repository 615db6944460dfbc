#ifndef QEVCONTROLEXTENSIONGENERATOR_H
#define QEVCONTROLEXTENSIONGENERATOR_H

#include "QEVKindExtensionGenerator.h"

namespace qev
{

// Writes the header and the source of a control of the project's own
// from the editor's templates, general resources 7 and 8; the placeholders
// are named with "CONTROL", the class ID with "CTL_".
class QEVControlExtensionGenerator : public QEVKindExtensionGenerator
{
public:
    QEVControlExtensionGenerator(const Qo_String& idName, const Qo_String& className, const Qo_String& generatedClassID);
    ~QEVControlExtensionGenerator() override;

    static const Kind_t KIND;
};

} // namespace qev

#endif
