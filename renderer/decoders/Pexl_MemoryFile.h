#pragma once

#include "decoders/Pexl_File.h"

#include <cstddef>
#include <cstdint>

// A read-only file over bytes the caller keeps alive for as long as the file and every bitmap made in
// place over them (the player's packed resources, tests).
class Pexl_MemoryFile : public Pexl_File {
public:
    Pexl_MemoryFile(const void* data, size_t size);
    ~Pexl_MemoryFile() override;

    size_t Read(void* buffer, size_t count) override;
    bool Seek(int64_t offset, Origin origin) override;
    uint64_t GetPosition() const override;
    uint64_t GetSize() const override;
    const uint8_t* GetData() const override;

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_position = 0;
};
