// The journal a cut-off save leaves in a project folder: the next open reads it and renames and
// removes files by it. Whatever it accepts names only plain files of the folder, and writing the
// entries again reads back the same entries.

#include "FuzzTarget.h"

#include "ProjectSaveJournal.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<qev::ProjectSaveJournal::Entry_t> entries;
    if (!qev::ProjectSaveJournal::Parse(text, entries))
        return 0;
    for (const qev::ProjectSaveJournal::Entry_t& entry : entries)
    {
        for (const std::string* pName : {&entry.target, &entry.staged})
            if (pName->find('/') != std::string::npos || *pName == "." || *pName == "..")
                std::abort();
        if (entry.target.empty() || (!entry.bRemove && entry.staged.empty()))
            std::abort();
    }
    std::vector<qev::ProjectSaveJournal::Entry_t> again;
    if (!qev::ProjectSaveJournal::Parse(qev::ProjectSaveJournal::Compose(entries), again) ||
        again.size() != entries.size())
        std::abort();
    for (size_t i = 0; i < entries.size(); ++i)
        if (again[i].bRemove != entries[i].bRemove || again[i].staged != entries[i].staged ||
            again[i].target != entries[i].target)
            std::abort();
    return 0;
}
