#include "CPSDImporter.h"

namespace
{
CPSDImporter* s_pInstance = nullptr;
} // namespace

CPSDImporter* CPSDImporter::GetInstance()
{
    if (s_pInstance == nullptr)
        s_pInstance = new CPSDImporter();
    return s_pInstance;
}

void CPSDImporter::DeleteInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

CPSDImporter::~CPSDImporter() = default;
