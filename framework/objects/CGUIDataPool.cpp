#include "CGUIDataPool.h"

void CGUIDataPool::ConnectObject(CGUIObject*)
{
}
