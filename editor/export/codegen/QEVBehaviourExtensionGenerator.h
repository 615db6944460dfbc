#ifndef QEVBEHAVIOUREXTENSIONGENERATOR_H
#define QEVBEHAVIOUREXTENSIONGENERATOR_H

#include "QEVKindExtensionGenerator.h"

namespace qev
{

// Writes the header and the source of a behaviour of the project's own
// from the editor's templates, general resources 5 and 6; the placeholders
// are named with "BEHAVIOUR", the class ID with "BHV_".
class QEVBehaviourExtensionGenerator : public QEVKindExtensionGenerator
{
public:
    QEVBehaviourExtensionGenerator(const Qo_String& idName, const Qo_String& className, const Qo_String& generatedClassID);
    ~QEVBehaviourExtensionGenerator() override;

    static const Kind_t KIND;
};

} // namespace qev

#endif
