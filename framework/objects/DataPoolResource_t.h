#ifndef DATAPOOLRESOURCE_T_H
#define DATAPOOLRESOURCE_T_H

#include <cstdint>

// The ID of a data-pool entry: its index in the data pool's table.
typedef int32_t DataPoolResource_t;

#endif // DATAPOOLRESOURCE_T_H
