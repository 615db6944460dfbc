#ifndef IDMANAGERCHANGE_T_H
#define IDMANAGERCHANGE_T_H

namespace qev
{

// What changed in an ID manager, as its observers are told.
enum IDManagerChange_t
{
    CHANGE_ID_ADDED = 0,
    CHANGE_ID_REMOVED = 1,
    CHANGE_ID_MODIFIED = 2,
    CHANGE_SET_ADDED = 3,
    CHANGE_SET_REMOVED = 4,
    CHANGE_SET_RENAMED = 5
};

} // namespace qev

#endif
