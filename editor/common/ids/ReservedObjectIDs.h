#ifndef RESERVEDOBJECTIDS_H
#define RESERVEDOBJECTIDS_H

namespace qev
{

// Object IDs that the editor's own windows keep for themselves (the message
// boxes, which a remote client finds by them among the project's objects,
// five IDs for each of the boxes that can lie one above the other): the
// project's numbering passes over them, however many IDs it hands out or
// reads.
constexpr int EDITOR_RESERVED_FIRST_OBJECT_ID = 990000;
constexpr int EDITOR_RESERVED_OBJECT_ID_COUNT = 5 * 16;

} // namespace qev

#endif
