#ifndef IDMANAGERKIND_T_H
#define IDMANAGERKIND_T_H

namespace qev
{

// The kinds of ID, one manager each; the number is handed to the managers'
// observers, so that one observer can tell several managers apart.
enum IDManagerKind_t
{
    KIND_FONT = 0,
    KIND_IMAGE = 1,
    KIND_OBJECT = 2,
    KIND_SOUND = 3,
    KIND_GENERAL_RESOURCE = 4,
    KIND_TEXT = 5,
    KIND_PROPERTY = 6,
    KIND_DATAPOOL = 7,
    KIND_COLOR = 8,
    KIND_ANIMATION = 9
};

} // namespace qev

#endif
