/*
 * Supplies the fixed data of the behaviour kind and passes it, with the three names of one
 * extension, to the shared base class, which does the generating.
 */
#include "QEVBehaviourExtensionGenerator.h"

const qev::QEVKindExtensionGenerator::Kind_t qev::QEVBehaviourExtensionGenerator::KIND = {5, 6, "BEHAVIOUR", "BHV_"};

qev::QEVBehaviourExtensionGenerator::QEVBehaviourExtensionGenerator(const Qo_String& idName, const Qo_String& className,
                                                                   const Qo_String& generatedClassID)
    : QEVKindExtensionGenerator(KIND, idName, className, generatedClassID)
{
}

qev::QEVBehaviourExtensionGenerator::~QEVBehaviourExtensionGenerator() = default;
