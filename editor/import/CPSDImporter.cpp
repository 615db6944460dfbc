#include "CPSDImporter.h"

namespace
{
CPSDImporter* s_pImporterInstance = nullptr;
} // namespace

CPSDImporter* CPSDImporter::GetInstance()
{
    if (s_pImporterInstance == nullptr)
        s_pImporterInstance = new CPSDImporter();
    return s_pImporterInstance;
}

void CPSDImporter::DeleteInstance()
{
    delete s_pImporterInstance;
    s_pImporterInstance = nullptr;
}

CPSDImporter::~CPSDImporter() = default;
