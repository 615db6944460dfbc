#pragma once

// What the editor's project benchmarks share: the PNG images they draw into their projects, and the least
// that reading the images costs, libpng's decode.

#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

// A square RGBA image of rings and stripes that differs with the seed, so that no two compress alike.
inline void WritePng(const std::filesystem::path& path, int side, int seed)
{
    std::FILE* pFile = std::fopen(path.string().c_str(), "wb");
    if (pFile == nullptr)
        throw std::runtime_error("cannot write " + path.string());
    png_structp pPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop pInfo = png_create_info_struct(pPng);
    if (setjmp(png_jmpbuf(pPng)))
    {
        png_destroy_write_struct(&pPng, &pInfo);
        std::fclose(pFile);
        throw std::runtime_error("cannot encode " + path.string());
    }
    png_init_io(pPng, pFile);
    png_set_IHDR(pPng, pInfo, static_cast<png_uint_32>(side), static_cast<png_uint_32>(side), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(pPng, pInfo);
    std::vector<png_byte> row(static_cast<size_t>(side) * 4);
    for (int y = 0; y < side; ++y)
    {
        for (int x = 0; x < side; ++x)
        {
            const int dx = x - side / 2;
            const int dy = y - side / 2;
            const int ring = static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy))) / (4 + seed % 7);
            png_byte* pPixel = &row[static_cast<size_t>(x) * 4];
            pPixel[0] = static_cast<png_byte>(ring * 37 + seed * 11);
            pPixel[1] = static_cast<png_byte>((x + seed) * 3);
            pPixel[2] = static_cast<png_byte>(((y / 8 + x / 8 + seed) % 2) * 200 + 30);
            pPixel[3] = static_cast<png_byte>(ring % 3 == 0 ? 255 : 160);
        }
        png_write_row(pPng, row.data());
    }
    png_write_end(pPng, pInfo);
    png_destroy_write_struct(&pPng, &pInfo);
    std::fclose(pFile);
}

// The bytes of a file; empty when it cannot be read.
inline std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The image decoded to RGBA rows; false when libpng refuses it.
inline bool DecodePng(const std::string& bytes, std::vector<png_byte>& pixels)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return false;
    image.format = PNG_FORMAT_RGBA;
    pixels.resize(PNG_IMAGE_SIZE(image));
    const bool bDone = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return bDone;
}
