#ifndef IMPORTRESOURCETYPE_H
#define IMPORTRESOURCETYPE_H

#include "Qo_Types.h"

namespace qev
{

// The kinds of ID that a dialog import remaps, one importer each: the keys
// under which the import keeps its importers.
enum ImportResourceType : Qo_Int32
{
    IMPORT_OBJECT_ID = 0,
    IMPORT_IMAGE = 1,
    IMPORT_FONT = 2,
    IMPORT_SOUND = 3,
    IMPORT_GENERAL_RESOURCE = 4,
    IMPORT_TEXT = 5,
    // The animation chains that start and stop commands name, from the
    // export's animations file.
    IMPORT_ANIMATION_CHAIN = 6
};

} // namespace qev

#endif
