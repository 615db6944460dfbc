/*
 * Supplies the template numbers and words of the text kind; checking, filling and writing are all
 * inherited.
 */
#include "QEVTextExtensionGenerator.h"

// An ID name "NOTE" gives the class-ID name "TXT_NOTE_UID".
const qev::QEVKindExtensionGenerator::Kind_t qev::QEVTextExtensionGenerator::KIND = {9, 10, "TEXTTYPE", "TXT_"};

qev::QEVTextExtensionGenerator::QEVTextExtensionGenerator(const Qo_String& idName, const Qo_String& className,
                                                         const Qo_String& generatedClassID)
    : QEVKindExtensionGenerator(KIND, idName, className, generatedClassID)
{
}

qev::QEVTextExtensionGenerator::~QEVTextExtensionGenerator() = default;
