// The player's frame: an exported project loaded through the player's own start-up (options, configuration,
// the GUI root that streams the project) over a memory screen without a window, its start dialog then
// redrawn through CGfxWrapPexl, beside a memcpy of the screen's bytes.
//
// Two projects at 800 x 480, each on an RGB32 and an RGB565 screen: the player's sample (written by
// ravelrun_sample) and a dense dialog of 200 controls (buttons, texts, images, a list of 50 rows, a gauge, a
// chart) that bench_qev_project makes with the editor's model and qev exports ("qev export ... XML").
//   Full:   the whole screen invalidated and redrawn;
//   Button: one button greyed out or back (a change of its state), and the redraw that follows;
//   Memcpy: the screen's bytes copied once.
// Each figure is the fastest repetition; run pinned to one core:
//   taskset -c 7 build/bench/bench_ravelrun_frame
// With RAVELRUN_FRAME_DUMP set to a folder, each screen's bytes after its first full redraw go to
// <folder>/<project>_<screen>.raw, so that a change of the renderer can be held to the bytes drawn before it;
// the full redraw after each benchmark's own is then held to them too (the benchmark fails where it differs).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BenchFastest.h"
#include "CGUIButton.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIServices.h"
#include "CGfxEnv.h"
#include "CGfxWrap.h"
#include "CGfxWrapPexl.h"
#include "CMyGUI.h"
#include "CRavelrunBase.h"
#include "CRavelrunGUI.h"
#include "Configurator.h"
#include "Qo_String.h"

namespace
{
namespace fs = std::filesystem;

constexpr Qo_UInt32 kWidth = 800;
constexpr Qo_UInt32 kHeight = 480;
// The environment's colour formats of the two screens.
constexpr Qo_UInt32 FORMAT_RGB565 = 0x2000000u;
constexpr Qo_UInt32 FORMAT_RGB32 = 0x4000004u;
// The font back end's cache, as the player's start-up sizes it.
constexpr unsigned FONT_CACHE_BYTES = 16384;
constexpr unsigned FONT_MAX_FACES = 10;
constexpr unsigned FONT_MAX_SIZES = 10;

const char* FormatName(Qo_UInt32 format)
{
    return format == FORMAT_RGB32 ? "RGB32" : "RGB565";
}

fs::path Folder()
{
    static const fs::path folder =
        fs::temp_directory_path() / ("ravelrun_frame_bench_" + std::to_string(std::random_device()()));
    return folder;
}

bool Run(const std::string& command)
{
    const std::string quiet = command + " >/dev/null 2>&1";
    if (std::system(quiet.c_str()) == 0)
        return true;
    std::fprintf(stderr, "bench_ravelrun_frame: failed: %s\n", command.c_str());
    return false;
}

// The exported folders of the two projects, made once: "" where one could not be made.
std::string ExportedProject(const std::string& project)
{
    static std::map<std::string, std::string> s_Made;
    auto found = s_Made.find(project);
    if (found != s_Made.end())
        return found->second;
    std::string result;
    const fs::path target = Folder() / (project + "_export");
    fs::create_directories(target);
    if (project == "Sample")
    {
        if (Run(std::string(RAVELRUN_SAMPLE) + " '" + target.string() + "'"))
            result = target.string();
    }
    else if (Run(std::string(PROJECT_MAKER) + " --make-dense '" + Folder().string() + "'") &&
             Run(std::string(QEV_PROGRAM) + " export '" + (Folder() / "Dense" / "Dense.qvp").string() + "' '" +
                 target.string() + "' XML"))
    {
        result = target.string();
    }
    return s_Made.emplace(project, result).first->second;
}

// The screen's pixels, made before the environment that points at them.
struct ScreenPixels
{
    explicit ScreenPixels(size_t bytes) : pixels(bytes), apBuffers{pixels.data()} {}
    std::vector<Qo_UByte> pixels;
    void* apBuffers[1];
};

// A window-less environment over memory: the player's screen without the window that shows it.
class MemoryEnv : private ScreenPixels, public CGfxEnv
{
public:
    explicit MemoryEnv(Qo_UInt32 format)
        : ScreenPixels(static_cast<size_t>(kWidth) * kHeight * BytesPerPixelOfFormat(format)),
          CGfxEnv(SURFACE_MEMORY, format, kWidth, kHeight, 1, apBuffers, false)
    {
    }
    size_t ScreenBytes() const { return pixels.size(); }
    const std::vector<Qo_UByte>& Pixels() const { return pixels; }
};

// The player's start-up with the memory environment in place of the window's.
class Startup : public NRavelrun::CRavelrunBase
{
public:
    explicit Startup(Qo_UInt32 format) : m_Format(format) {}

    void CreatePlatformObjects() override
    {
        m_pEnv = std::make_unique<MemoryEnv>(m_Format);
        m_pEnv->CreateLayerBuffers();
        CGfxWrapPexl::CreateInstance(m_pEnv.get());
        CGfxWrapPexl::CreateFntWrap(FONT_CACHE_BYTES, FONT_MAX_FACES, FONT_MAX_SIZES);
    }

    void Shutdown() override
    {
        CGUIComponentRegistry* pRegistry = Registry();
        pRegistry->DeleteFntWrap();
        pRegistry->DeleteGfxWrap();
        pRegistry->DeleteImageLoader();
        m_pEnv.reset();
    }

    MemoryEnv& Env() { return *m_pEnv; }

private:
    Qo_UInt32 m_Format;
    std::unique_ptr<MemoryEnv> m_pEnv;
};

CGUIButton* FirstButton(CGUICompositeObject* pComposite)
{
    for (Qo_UInt32 i = 0; i < pComposite->GetChildCount(); ++i)
    {
        CGUIObject* pChild = pComposite->GetChild(i);
        if (auto* pButton = dynamic_cast<CGUIButton*>(pChild))
            return pButton;
        if (auto* pInner = dynamic_cast<CGUICompositeObject*>(pChild))
            if (CGUIButton* pFound = FirstButton(pInner))
                return pFound;
    }
    return nullptr;
}

// One played project: its start-up and GUI root, kept while the benchmarks of the same project and screen
// follow each other.
class Player
{
public:
    // In the project's folder, where the player starts (its log goes there too).
    explicit Player(Qo_UInt32 format) : m_Startup(format)
    {
        const std::vector<Qo_String> arguments = {Qo_String("ravelrun"), Qo_String("--screenwidth"),
                                                  Qo_String(static_cast<int>(kWidth)), Qo_String("--screenheight"),
                                                  Qo_String(static_cast<int>(kHeight))};
        m_Startup.ParseArguments(static_cast<Qo_UInt32>(arguments.size()), arguments.data());
        if (!m_Startup.Init())
            return;
        m_Startup.CreatePlatformObjects();
        NRavelrun::CRavelrunGUI::SetConfigurator(&m_Startup.GetConfigurator());
        m_pGui = std::make_unique<CMyGUI>(0.0f, 0.0f, static_cast<float>(kWidth), static_cast<float>(kHeight),
                                          ObjectHandle_t(0));
        m_pButton = FirstButton(m_pGui.get());
        // The first frame, as the main loop's first turn draws it.
        Wrap()->Refresh();
    }
    ~Player()
    {
        m_pGui.reset();
        NRavelrun::CRavelrunGUI::SetConfigurator(nullptr);
        m_Startup.Shutdown();
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    bool IsPlaying() const { return m_pGui != nullptr && m_pGui->GetChildCount() != 0; }
    CGfxWrap* Wrap() const { return Registry()->GetGfxWrap(); }
    CGUIButton* Button() const { return m_pButton; }
    size_t ScreenBytes() { return m_Startup.Env().ScreenBytes(); }
    const std::vector<Qo_UByte>& Pixels() { return m_Startup.Env().Pixels(); }

    void FullRedraw()
    {
        Wrap()->InvalidateRect(CGUIRect(0.0f, 0.0f, static_cast<float>(kWidth), static_cast<float>(kHeight)));
        Wrap()->Refresh();
    }

private:
    Startup m_Startup;
    std::unique_ptr<CMyGUI> m_pGui;
    CGUIButton* m_pButton = nullptr;
};

std::unique_ptr<Player> s_pPlayer;
std::string s_Key;

// The player of the project and screen, started when another one was playing.
Player* Play(benchmark::State& state, const std::string& project, Qo_UInt32 format)
{
    const std::string key = project + "/" + FormatName(format);
    if (s_pPlayer != nullptr && s_Key == key)
        return s_pPlayer.get();
    s_pPlayer.reset();
    s_Key.clear();
    const std::string folder = ExportedProject(project);
    if (folder.empty())
    {
        state.SkipWithError("the project could not be made or exported");
        return nullptr;
    }
    fs::current_path(folder);
    s_pPlayer = std::make_unique<Player>(format);
    if (!s_pPlayer->IsPlaying())
    {
        s_pPlayer.reset();
        state.SkipWithError("the player did not load the project");
        return nullptr;
    }
    s_Key = key;
    return s_pPlayer.get();
}

// The screens dumped, by file name.
std::map<std::string, std::vector<Qo_UByte>> s_Dumped;

std::string DumpName(const std::string& project, Qo_UInt32 format)
{
    return project + "_" + FormatName(format) + ".raw";
}

// The screen after a full redraw, written where RAVELRUN_FRAME_DUMP asks (once per project and screen).
void Dump(Player& player, const std::string& project, Qo_UInt32 format)
{
    const char* pFolder = std::getenv("RAVELRUN_FRAME_DUMP");
    const std::string name = DumpName(project, format);
    if (pFolder == nullptr || s_Dumped.count(name) != 0)
        return;
    player.FullRedraw();
    const std::vector<Qo_UByte>& pixels = player.Pixels();
    s_Dumped[name] = pixels;
    const std::string path = (fs::path(pFolder) / name).string();
    std::FILE* pFile = std::fopen(path.c_str(), "wb");
    if (pFile == nullptr || std::fwrite(pixels.data(), 1, pixels.size(), pFile) != pixels.size())
        std::fprintf(stderr, "bench_ravelrun_frame: could not write %s\n", path.c_str());
    if (pFile != nullptr)
        std::fclose(pFile);
}

// Where the screen was dumped: a full redraw after the benchmark's many leaves the bytes of the first.
void CheckAgainstDump(benchmark::State& state, Player& player, const std::string& project, Qo_UInt32 format)
{
    const auto found = s_Dumped.find(DumpName(project, format));
    if (found == s_Dumped.end())
        return;
    player.FullRedraw();
    if (player.Pixels() != found->second)
        state.SkipWithError("a later full redraw left other bytes than the first");
}

void BM_Full(benchmark::State& state, std::string project, Qo_UInt32 format)
{
    Player* pPlayer = Play(state, project, format);
    if (pPlayer == nullptr)
        return;
    Dump(*pPlayer, project, format);
    for (auto _ : state)
        pPlayer->FullRedraw();
    CheckAgainstDump(state, *pPlayer, project, format);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(pPlayer->ScreenBytes()));
}

void BM_Button(benchmark::State& state, std::string project, Qo_UInt32 format)
{
    Player* pPlayer = Play(state, project, format);
    if (pPlayer == nullptr)
        return;
    CGUIButton* pButton = pPlayer->Button();
    if (pButton == nullptr)
    {
        state.SkipWithError("the dialog holds no button");
        return;
    }
    bool bGrayed = pButton->IsGrayedOut();
    for (auto _ : state)
    {
        bGrayed = !bGrayed;
        pButton->SetGrayedOut(bGrayed);
        pPlayer->Wrap()->Refresh();
    }
    pButton->SetGrayedOut(false);
    pPlayer->Wrap()->Refresh();
    CheckAgainstDump(state, *pPlayer, project, format);
}

void BM_Memcpy(benchmark::State& state, Qo_UInt32 format)
{
    const size_t bytes = static_cast<size_t>(kWidth) * kHeight * CGfxEnv::BytesPerPixelOfFormat(format);
    std::vector<Qo_UByte> from(bytes, 0x5A);
    std::vector<Qo_UByte> to(bytes);
    for (auto _ : state)
    {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}

const char* const kProjects[] = {"Sample", "Dense"};
const Qo_UInt32 kFormats[] = {FORMAT_RGB32, FORMAT_RGB565};

void Register()
{
    for (Qo_UInt32 format : kFormats)
    {
        for (const char* project : kProjects)
        {
            const std::string suffix = std::string(project) + "/" + FormatName(format);
            benchmark::RegisterBenchmark(("Full/" + suffix).c_str(), BM_Full, std::string(project), format)
                ->Unit(benchmark::kMicrosecond);
            if (std::string(project) == "Dense")
                benchmark::RegisterBenchmark(("Button/" + suffix).c_str(), BM_Button, std::string(project), format)
                    ->Unit(benchmark::kMicrosecond);
        }
        benchmark::RegisterBenchmark((std::string("Memcpy/") + FormatName(format)).c_str(), BM_Memcpy, format)
            ->Unit(benchmark::kMicrosecond);
    }
}

class SummaryReporter : public BenchFastestReporter
{
public:
    // "goal <label> <figure> <bound>" lines, which scripts/bench.sh shows.
    void PrintGoals() const
    {
        std::printf("\nGoals (fastest repetition of each):\n");
        for (Qo_UInt32 format : kFormats)
        {
            const double copy = Time(std::string("Memcpy/") + FormatName(format));
            for (const char* project : kProjects)
            {
                const std::string suffix = std::string(project) + "/" + FormatName(format);
                const double full = Time("Full/" + suffix);
                const double button = Time("Button/" + suffix);
                if (full > 0.0 && copy > 0.0)
                    std::printf("goal full-redraw-of-memcpy,%s,%s %.2f <=8.00\n", project, FormatName(format),
                                full / copy);
                if (full > 0.0 && button > 0.0)
                    std::printf("goal button-redraw-of-full-redraw,%s,%s %.3f <=0.050\n", project,
                                FormatName(format), button / full);
            }
        }
    }

private:
    double Time(const std::string& name) const { return Fastest(name); }
};
} // namespace

int main(int argc, char** argv)
{
    // Short repetitions, each benchmark's after each other: the benchmarks of one project and screen share one
    // player, which another project's or screen's benchmark replaces (a load per switch).
    static char interleaved[] = "--benchmark_enable_random_interleaving=false";
    static char repetitions[] = "--benchmark_repetitions=10";
    static char minTime[] = "--benchmark_min_time=0.1";
    std::vector<char*> arguments;
    if (!BenchInitializeWithDefaults(argc, argv, arguments, {interleaved, repetitions, minTime}))
        return 1;
    const fs::path start = fs::current_path();
    fs::create_directories(Folder());
    Register();
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintGoals();
    benchmark::Shutdown();
    s_pPlayer.reset();
    fs::current_path(start);
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
    return 0;
}
