#ifndef DIALOGPICTURES_H
#define DIALOGPICTURES_H

// One dialog as two programs show it: the player's screenshot of its 5-6-5
// screen and the editor's screenshot of its canvas, both BMP files, and how
// far the two agree. The player's picture is the reference: the editor's
// colours are first brought to the player's screen format, as the player
// itself would store them, so that only what the two draw differently
// counts.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace dialog_pictures
{

// How far one colour channel of the two pictures may lie apart.
constexpr int COLOUR_TOLERANCE = 8;
// The share of the dialog's pixels that must agree.
constexpr double AGREEING_SHARE = 0.995;
// How far each edge of a control's drawn box may lie apart.
constexpr int BOX_TOLERANCE = 1;
// How far outside its rectangle a control's drawing is looked for.
constexpr int BOX_MARGIN = 3;

// The pixels' bounds, right and bottom past the last pixel.
struct Box
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool Empty() const { return right <= left; }
};

inline std::string BoxText(const Box& box)
{
    if (box.Empty())
        return "nothing";
    return std::to_string(box.left) + "," + std::to_string(box.top) + " to " + std::to_string(box.right) + "," +
           std::to_string(box.bottom);
}

// The colour as the player's 5-6-5 screen holds it and its screenshot
// writes it back: the low bits of each channel are gone.
inline uint32_t Quantised565(uint32_t rgb)
{
    return rgb & 0xF8FCF8u;
}

// Each channel within the tolerance.
inline bool Near(uint32_t a, uint32_t b, int iTolerance = COLOUR_TOLERANCE)
{
    if (a > 0xFFFFFFu || b > 0xFFFFFFu)
        return false;
    for (int shift = 0; shift < 24; shift += 8)
    {
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > iTolerance)
            return false;
    }
    return true;
}

// A picture as the BMP file the programs write (24 or 32 bits a pixel,
// rows bottom up unless the height is negative) in 0xRRGGBB words, top row
// first.
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    bool Read(const std::string& bytes)
    {
        const auto number = [&bytes](size_t at, size_t size) {
            uint32_t value = 0;
            for (size_t i = size; i-- > 0;)
                value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
            return value;
        };
        if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0)
            return false;
        const uint32_t offset = number(10, 4);
        width = static_cast<int32_t>(number(18, 4));
        const int32_t iStoredHeight = static_cast<int32_t>(number(22, 4));
        const uint32_t bits = number(28, 2);
        height = iStoredHeight < 0 ? -iStoredHeight : iStoredHeight;
        if ((bits != 24 && bits != 32) || width <= 0 || height <= 0)
            return false;
        const size_t pixelBytes = bits / 8;
        const size_t rowBytes = (width * pixelBytes + 3) / 4 * 4;
        if (offset + rowBytes * static_cast<size_t>(height) > bytes.size())
            return false;
        pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        for (int y = 0; y < height; ++y)
        {
            const size_t row = iStoredHeight < 0 ? static_cast<size_t>(y) : static_cast<size_t>(height - 1 - y);
            for (int x = 0; x < width; ++x)
                pixels[static_cast<size_t>(y * width + x)] =
                    number(offset + row * rowBytes + static_cast<size_t>(x) * pixelBytes, 3);
        }
        return true;
    }

    // Outside the picture: no colour at all, which is near no other.
    uint32_t At(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return 0xFFFFFFFFu;
        return pixels[static_cast<size_t>(y * width + x)];
    }

    // The part from (x, y) on, as large as it is and the picture allows.
    Picture Part(int iX, int iY, int iWidth, int iHeight) const
    {
        Picture part;
        part.width = std::max(0, std::min(iWidth, width - iX));
        part.height = std::max(0, std::min(iHeight, height - iY));
        for (int y = 0; y < part.height; ++y)
            for (int x = 0; x < part.width; ++x)
                part.pixels.push_back(At(iX + x, iY + y));
        return part;
    }

    // The bounds of the pixels near the colour within the area.
    Box Find(uint32_t colour, int iLeft, int iTop, int iRight, int iBottom) const
    {
        return Bounds(iLeft, iTop, iRight, iBottom, [&](uint32_t pixel) { return Near(pixel, colour); });
    }

    // The bounds of the pixels of the area that are not near the colour.
    Box Around(uint32_t colour, int iLeft, int iTop, int iRight, int iBottom) const
    {
        return Bounds(iLeft, iTop, iRight, iBottom,
                      [&](uint32_t pixel) { return pixel <= 0xFFFFFFu && !Near(pixel, colour); });
    }

    template <typename Counts>
    Box Bounds(int iLeft, int iTop, int iRight, int iBottom, Counts counts) const
    {
        Box box{iRight, iBottom, iLeft, iTop};
        for (int y = std::max(iTop, 0); y < std::min(iBottom, height); ++y)
        {
            for (int x = std::max(iLeft, 0); x < std::min(iRight, width); ++x)
            {
                if (!counts(At(x, y)))
                    continue;
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
        }
        return box;
    }
};

// A control of the dialog: its class and its place in the dialog.
struct PlacedControl
{
    std::string className;
    int id = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// How far the two pictures agree.
struct Agreement
{
    size_t agreeing = 0;
    size_t compared = 0;
    // One line per control whose drawn box lies farther apart.
    std::vector<std::string> boxFaults;
    // The control with the largest share of differing pixels.
    std::string worst;

    double Share() const { return compared == 0 ? 0.0 : static_cast<double>(agreeing) / compared; }
    bool Holds() const { return compared > 0 && Share() >= AGREEING_SHARE && boxFaults.empty(); }
    std::string Text() const
    {
        char share[64];
        std::snprintf(share, sizeof(share), "%.4f", Share());
        std::string text = std::to_string(agreeing) + " of " + std::to_string(compared) + " pixels agree (" + share +
                           "); worst control: " + worst;
        for (const std::string& fault : boxFaults)
            text += "\n" + fault;
        return text;
    }
};

// Compares what the player shows with what the editor's canvas shows, over
// the part both pictures hold. The background is the colour the dialog
// shows where no control draws; a control's box is where its pixels differ
// from it, looked for a little beyond its rectangle.
inline Agreement Compare(const Picture& canvas, const Picture& player, const std::vector<PlacedControl>& controls,
                         uint32_t background)
{
    Picture editor = canvas;
    for (uint32_t& pixel : editor.pixels)
        pixel = Quantised565(pixel);
    const uint32_t shownBackground = Quantised565(background);
    const int iWidth = std::min(editor.width, player.width);
    const int iHeight = std::min(editor.height, player.height);
    Agreement agreement;
    std::vector<char> differs(static_cast<size_t>(std::max(iWidth, 0) * std::max(iHeight, 0)), 0);
    for (int y = 0; y < iHeight; ++y)
    {
        for (int x = 0; x < iWidth; ++x)
        {
            const bool bNear = Near(editor.At(x, y), player.At(x, y));
            differs[static_cast<size_t>(y * iWidth + x)] = bNear ? 0 : 1;
            agreement.agreeing += bNear ? 1 : 0;
            ++agreement.compared;
        }
    }
    double worstShare = -1.0;
    for (const PlacedControl& control : controls)
    {
        const int iLeft = std::max(control.x, 0);
        const int iTop = std::max(control.y, 0);
        const int iRight = std::min(control.x + control.width, iWidth);
        const int iBottom = std::min(control.y + control.height, iHeight);
        if (iRight <= iLeft || iBottom <= iTop)
            continue;
        size_t differing = 0;
        for (int y = iTop; y < iBottom; ++y)
            for (int x = iLeft; x < iRight; ++x)
                differing += static_cast<size_t>(differs[static_cast<size_t>(y * iWidth + x)]);
        const size_t area = static_cast<size_t>(iRight - iLeft) * static_cast<size_t>(iBottom - iTop);
        const std::string name = control.className + " " + std::to_string(control.id) + " at " +
                                 std::to_string(control.x) + "," + std::to_string(control.y) + " (" +
                                 std::to_string(control.width) + " x " + std::to_string(control.height) + ")";
        const double share = static_cast<double>(differing) / static_cast<double>(area);
        if (share > worstShare)
        {
            worstShare = share;
            agreement.worst = name + ": " + std::to_string(differing) + " of " + std::to_string(area) +
                              " pixels differ";
        }
        const int iSearchRight = std::min(control.x + control.width + BOX_MARGIN, iWidth);
        const int iSearchBottom = std::min(control.y + control.height + BOX_MARGIN, iHeight);
        const Box shown =
            editor.Around(shownBackground, control.x - BOX_MARGIN, control.y - BOX_MARGIN, iSearchRight, iSearchBottom);
        const Box played =
            player.Around(shownBackground, control.x - BOX_MARGIN, control.y - BOX_MARGIN, iSearchRight, iSearchBottom);
        const bool bApart = shown.Empty() != played.Empty() ||
                            (!shown.Empty() && (std::abs(shown.left - played.left) > BOX_TOLERANCE ||
                                                std::abs(shown.top - played.top) > BOX_TOLERANCE ||
                                                std::abs(shown.right - played.right) > BOX_TOLERANCE ||
                                                std::abs(shown.bottom - played.bottom) > BOX_TOLERANCE));
        if (bApart)
            agreement.boxFaults.push_back(name + ": the canvas draws " + BoxText(shown) + ", the player " +
                                          BoxText(played));
    }
    return agreement;
}

inline std::string FileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The player run on an export for the time given, in the export's folder:
// its screenshot after the run, as "--screenshot" writes it. Empty, with
// the player's output in rOutput, when it failed, did not end within the
// limit or wrote no screenshot. The options given follow the player's own.
inline Picture PlayedPicture(const std::string& program, const std::filesystem::path& folder,
                             const std::string& milliseconds, std::string& rOutput, int iLimitMs = 120000,
                             std::vector<std::string> options = {})
{
    const std::filesystem::path shot = folder / "player.bmp";
    std::filesystem::remove(shot);
    std::string name = program;
    std::string quitAfter = "--quitafter";
    std::string time = milliseconds;
    std::string screenshot = "--screenshot";
    std::string shotName = shot.filename().string();
    std::vector<char*> argv = {name.data(), quitAfter.data(), time.data(), screenshot.data(), shotName.data()};
    for (std::string& option : options)
        argv.push_back(option.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "player_output.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // The player loads the GL driver, which is unloaded before a sanitized
    // program's leak check: the driver's own leaks match their suppressions
    // only when every allocation was unwound in full. Such a program draws on
    // the interpreting rasteriser: the compiling one's compiler allocates
    // with the unwinder's lock held, which the full unwinding then waits for.
    const bool bSanitized = std::getenv("ASAN_OPTIONS") != nullptr;
    std::vector<std::string> environment;
    for (char** ppEntry = environ; *ppEntry != nullptr; ++ppEntry)
    {
        const std::string entry = *ppEntry;
        if (bSanitized && entry.rfind("GALLIUM_DRIVER=", 0) == 0)
            continue;
        environment.push_back(entry.rfind("ASAN_OPTIONS=", 0) == 0 ? entry + ":fast_unwind_on_malloc=0" : entry);
    }
    if (bSanitized)
        environment.emplace_back("GALLIUM_DRIVER=softpipe");
    std::vector<char*> environmentPointers;
    for (std::string& entry : environment)
        environmentPointers.push_back(entry.data());
    environmentPointers.push_back(nullptr);
    pid_t pid = -1;
    const int iSpawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (iSpawned != 0)
    {
        rOutput = program + ": " + std::strerror(iSpawned);
        return Picture();
    }
    const int iPidFd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    pollfd entry{iPidFd, POLLIN, 0};
    const bool bEnded = iPidFd >= 0 && poll(&entry, 1, iLimitMs) == 1;
    if (!bEnded)
        kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (iPidFd >= 0)
        close(iPidFd);
    rOutput = FileBytes(folder / "player_output.txt");
    Picture picture;
    if (!bEnded)
        rOutput = "the player did not end after " + milliseconds + " ms\n" + rOutput;
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        rOutput = "the player failed\n" + rOutput;
    else if (!picture.Read(FileBytes(shot)))
        rOutput = "no screenshot of the player\n" + rOutput;
    return picture;
}

} // namespace dialog_pictures

#endif
