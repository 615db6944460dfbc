#include "CGUIDirInfoWin.h"

CGUIDirInfoWin::CGUIDirInfoWin(const Qo_String& path, const Qo_String& basePath) : CGUIDirInfo(path, basePath)
{
}

CGUIDirInfoWin::~CGUIDirInfoWin() = default;
