// Measures the whole game against floors taken in the same run, and prints one JSON object. A benchmark, not a test:
// the figures depend on the machine, so nothing here fails on a figure. Run it through tools/bench, which builds the
// release preset first.
//
//     tavimo-bench                 every figure, as JSON on standard output
//     tavimo-bench frames          only the figures of the frames: no child processes, a quicker run
//     tavimo-bench floor-start     (a child) opens the window, draws the floor frame and says "ready"
//     tavimo-bench game-start      (a child) starts the game and says "home" at the home screen's first frame
//     tavimo-bench memory          (a child) opens the home screen and ten levels and says "peak KIB"
//     tavimo-bench growth          (a child) opens 200 levels and says "after20 KIB" and "after200 KIB"
//
// The frame floor is a clear and three blended, textured full-screen layers, finished; the start floor is a process
// that opens the window and draws that frame. Both run at 540 x 960 without a display, as the game does here.

#include "app/Bot.h"
#include "app/Driver.h"
#include "app/Game.h"
#include "app/Inspect.h"
#include "board/level/BoardEntity.h"
#include "board/level/LevelManager.h"
#include "board/tiles/TileEntity.h"
#include "engine/records/Json.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UI.h"
#include "framework/lists/SimpleListView.h"
#include "net/data/Database.h"
#include "platform/Window.h"
#include "support/Allocations.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// With TAVIMO_BENCH_ALLOCATIONS set, each counted allocation prints its callers as offsets into this program, for
// `addr2line -fCi -e tavimo-bench`.
bool traceAllocations = false;

void TraceAllocation() {
    constexpr int DEPTH = 12;
    void* callers[DEPTH];
    const int depth = backtrace(callers, DEPTH);
    Dl_info self{};
    dladdr(reinterpret_cast<void*>(&TraceAllocation), &self);
    std::fprintf(stderr, "allocation:");
    for (int i = 1; i < depth; ++i) {
        std::fprintf(stderr, " %#lx",
                     static_cast<unsigned long>(static_cast<char*>(callers[i]) - static_cast<char*>(self.dli_fbase)));
    }
    std::fprintf(stderr, "\n");
}

}  // namespace

namespace Tavimo::Bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Engine::Vector2Int SIZE{540, 960};
constexpr int FLOOR_FRAMES = 200;
constexpr int START_RUNS = 3;
constexpr int IDLE_FRAMES = 120;
constexpr int MEMORY_LEVELS = 10;
constexpr int GROWTH_FIRST = 20;
constexpr int GROWTH_LAST = 200;
constexpr int LAYERS = 3;
// The cascade level's middle tile, which it leaves empty, and the box whose stack starts the cascade there.
constexpr int CASCADE_TILE = 30;
constexpr int CASCADE_BOX = 0;
// The long list: its rows, and how fast a fling carries it from its start to its end, in canvas pixels a second.
// That is about the fastest fling a phone passes on to a list (8,000 density-independent pixels a second, on a phone
// about 410 of them wide): ten screens a second, about two of the bench's rows a frame.
constexpr int LIST_ROWS = 10'000;
constexpr float LIST_FLING_SPEED = 21'000;

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

long PeakKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

long ResidentKib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

Options GameOptions() {
    Options options;
    options.drive = true;
    options.offline = true;
    options.seed = 1;
    options.size = SIZE;
    return options;
}

/// The floor frame: three full-screen layers over a clear, each a texture of its own and half transparent.
class FloorFrame {
public:
    FloorFrame() {
        for (int layer = 0; layer < LAYERS; ++layer) {
            Engine::Render::Image image(SIZE);
            for (int y = 0; y < SIZE.y; ++y) {
                for (int x = 0; x < SIZE.x; ++x) {
                    const float shade = static_cast<float>((x / (8 + layer) + y / (8 + layer)) % 2);
                    image.SetPixel(x, y, {shade, 0.5f, 1 - shade, 0.5f});
                }
            }
            textures.emplace_back(image);
        }
    }

    void Draw(Engine::Render::Renderer& renderer) const {
        const Engine::Vector2 size{SIZE};
        const std::array<Engine::Render::Vertex2D, 4> quad{
            {{{0, 0}, {0, 0}}, {{size.x, 0}, {1, 0}}, {{size.x, size.y}, {1, 1}}, {{0, size.y}, {0, 1}}}};
        renderer.Begin(SIZE, Engine::Color::Hex(0x3F4BC4));
        renderer.BeginCanvas(size);
        for (const auto& texture : textures) {
            renderer.DrawQuads({.texture = texture}, quad);
        }
        renderer.End();
        renderer.Finish();
    }

private:
    std::vector<Engine::Render::Texture> textures;
};

// ---- The children ----

int FloorStart() {
    auto window = Platform::Window::Open({.width = SIZE.x, .height = SIZE.y, .offscreen = true, .vsync = false});
    Engine::Render::Renderer renderer;
    FloorFrame().Draw(renderer);
    window->SwapBuffers();
    std::printf("ready\npeak %ld\n", PeakKib());
    std::fflush(stdout);
    return 0;
}

/// A new player's home screen, past the consent question, taking input.
void UntilHomeFree(Driver& driver) {
    driver.Command("until StandInDialogPopUp");
    driver.Command("tap Decline");
    driver.Command("until PlayButton");
}

/// Steps the game until the boot scene has handed over to the home scene and that has been drawn once.
void UntilHomeDrawn(Game& game) {
    while (Engine::Scene::Name() != "Home") {
        game.Frame(Driver::FRAME_SECONDS);
    }
    game.Frame(Driver::FRAME_SECONDS);
    game.Renderer().Finish();
}

int GameStart() {
    const Options options = GameOptions();
    Game game(options);
    UntilHomeDrawn(game);
    std::printf("home\n");
    std::fflush(stdout);
    game.Quit();
    return 0;
}

int Memory() {
    const Options options = GameOptions();
    Game game(options);
    Driver driver(game, options);
    UntilHomeFree(driver);
    driver.Command("wait 2");
    for (int level = 1; level <= MEMORY_LEVELS; ++level) {
        driver.Command(fmt::format("level {}", level));
        driver.Command("wait 1");
    }
    std::printf("peak %ld\n", PeakKib());
    game.Quit();
    return 0;
}

int Growth() {
    // Undrawn, as the driver's quick mode, or 200 loads would take most of an hour in software. Textures and meshes
    // go to the GL driver when they are made, not when first drawn, so what stays resident is the same.
    Options options = GameOptions();
    options.noDraw = true;
    Game game(options);
    Driver driver(game, options);
    UntilHomeFree(driver);
    for (int load = 1; load <= GROWTH_LAST; ++load) {
        driver.Command(fmt::format("level {}", load));
        driver.Command("wait 0.2");
        if (load == GROWTH_FIRST || load == GROWTH_LAST) {
            std::printf("after%d %ld\n", load, ResidentKib());
            std::fflush(stdout);
        }
    }
    game.Quit();
    return 0;
}

// ---- The parent ----

struct ChildLine {
    std::string text;
    double seconds = 0;  // from the spawn
};

/// Runs this program with `mode` and collects the lines it prints, each with when it came.
std::vector<ChildLine> RunChild(const char* mode) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        throw std::runtime_error("no pipe for a child");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string self = "/proc/self/exe";
    std::string modeText = mode;
    char* arguments[] = {self.data(), modeText.data(), nullptr};
    pid_t child = 0;
    const auto start = Clock::now();
    if (posix_spawn(&child, self.c_str(), &actions, nullptr, arguments, environ) != 0) {
        throw std::runtime_error("cannot start a child");
    }
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::vector<ChildLine> lines;
    std::string pending;
    char buffer[256];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        const double seconds = Seconds(Clock::now() - start);
        pending.append(buffer, static_cast<size_t>(got));
        for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
            lines.push_back({pending.substr(0, end), seconds});
            pending.erase(0, end + 1);
        }
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("the {} child failed", mode));
    }
    return lines;
}

const ChildLine& Line(const std::vector<ChildLine>& lines, std::string_view word) {
    for (const ChildLine& line : lines) {
        if (line.text.starts_with(word)) {
            return line;
        }
    }
    throw std::runtime_error(fmt::format("a child did not say \"{}\"", word));
}

long Number(const ChildLine& line) {
    return std::stol(line.text.substr(line.text.find(' ') + 1));
}

/// One measured frame of the game.
struct FrameSample {
    double whole = 0;  // drawn and finished
    double cpu = 0;    // the main thread's own work: the frame without GL calls and the swap
    double main = 0;   // the main thread's frame, without waiting for the drawing to finish
    int drawCalls = 0;
    int instances = 0;
    uint64_t allocations = 0;
    bool cascade = false;
};

FrameSample MeasureFrame(Game& game) {
    const uint64_t before = Testing::AllocationsCounted();
    Testing::CountAllocations(true);
    const auto start = Clock::now();
    game.Frame(Driver::FRAME_SECONDS);
    const auto stepped = Clock::now();
    Testing::CountAllocations(false);
    game.Renderer().Finish();
    const auto finished = Clock::now();
    const auto& stats = game.Renderer().LastFrame();
    FrameSample sample;
    sample.main = Seconds(stepped - start);
    sample.whole = Seconds(finished - start);
    sample.cpu = sample.main - stats.glSeconds - game.LastSwapSeconds();
    sample.drawCalls = stats.drawCalls;
    sample.instances = stats.instances;
    sample.allocations = Testing::AllocationsCounted() - before;
    return sample;
}

/// The board is still at work: a check runs or a tile is held by an animation.
bool BoardBusy() {
    const auto* manager = Runtime::LevelManager::Instance();
    const auto* board = manager ? manager->GetBoardEntity() : nullptr;
    return manager &&
           (manager->IsLock() || (board && std::any_of(board->TileEntities.begin(), board->TileEntities.end(),
                                                       [](const auto& tile) { return tile && tile->IsBlocking(); })));
}

/// Runs `command` while measuring each frame it steps. With the allocation trace on, the trace names the stretch.
std::vector<FrameSample> Measured(Driver& driver, Game& game, const std::string& command, const char* stretch) {
    if (traceAllocations) {
        std::fprintf(stderr, "stretch: %s\n", stretch);
    }
    std::vector<FrameSample> samples;
    driver.SetFrame([&] {
        samples.push_back(MeasureFrame(game));
        samples.back().cascade = BoardBusy();
    });
    driver.Command(command);
    driver.SetFrame({});
    return samples;
}

uint64_t WorstAllocations(const std::vector<FrameSample>& samples) {
    uint64_t worst = 0;
    for (const FrameSample& sample : samples) {
        worst = std::max(worst, sample.allocations);
    }
    return worst;
}

double WorstMain(const std::vector<FrameSample>& samples) {
    double worst = 0;
    for (const FrameSample& sample : samples) {
        worst = std::max(worst, sample.main);
    }
    return worst;
}

/// The figures of fresh processes: start, peak memory and growth, as ratios and what they stand on.
void ChildFigures(boost::json::object& result, boost::json::object& measured) {
    // The start floor and the game's start, each the median of a few fresh processes.
    std::vector<double> floorStarts;
    std::vector<double> floorPeaks;
    std::vector<double> gameStarts;
    for (int run = 0; run < START_RUNS; ++run) {
        const auto floor = RunChild("floor-start");
        floorStarts.push_back(Line(floor, "ready").seconds);
        floorPeaks.push_back(static_cast<double>(Number(Line(floor, "peak"))));
        gameStarts.push_back(Line(RunChild("game-start"), "home").seconds);
    }
    const double gamePeak = static_cast<double>(Number(Line(RunChild("memory"), "peak")));
    const auto growth = RunChild("growth");
    const double after20 = static_cast<double>(Number(Line(growth, "after20")));
    const double after200 = static_cast<double>(Number(Line(growth, "after200")));
    result["startRatio"] = Median(gameStarts) / Median(floorStarts);
    result["memoryRatio"] = gamePeak / Median(floorPeaks);
    result["growthPercent"] = (after200 - after20) / after20 * 100;
    measured["startFloorSeconds"] = Median(floorStarts);
    measured["startSeconds"] = Median(gameStarts);
    measured["floorPeakMib"] = Median(floorPeaks) / 1024;
    measured["peakMib"] = gamePeak / 1024;
    measured["residentAfter20Mib"] = after20 / 1024;
    measured["residentAfter200Mib"] = after200 / 1024;
}

/// A row of the bench's long list: one of three templates, told apart by `kind`, with a line of text.
class BenchRow : public Engine::Component, public Brackwell::Runtime::Lists::ICellView {
public:
    std::string ViewKind() const override { return kind; }
    Engine::Ref<Engine::UI::Label> label;
    std::string kind;

    DESCRIBE(BenchRow, (), (label, kind))
};

class BenchRowData : public Runtime::Leaderboard::CustomListView::SimpleCellData<BenchRow> {
public:
    BenchRowData(int number, std::string kind) : number(number), kind(std::move(kind)) {}
    std::string ViewKind() const override { return kind; }

protected:
    void Setup(BenchRow* row) override {
        if (row && row->label) {
            row->label->SetText(number % 7 == 0 ? fmt::format("Row {} says a little more, over two lines or three, "
                                                              "as a chat message might",
                                                              number)
                                                : fmt::format("Row {}", number));
        }
    }

private:
    int number;
    std::string kind;
};

/// Rows 120 and 260 high, and every seventh as high as its wrapped text, in a window of most of the screen.
constexpr const char* BENCH_LIST = R"({
  "name": "BenchList", "rect": {"anchors": "stretch", "sizeDelta": {"x": -120, "y": -480}},
  "components": [{"$type": "Image", "sprite": "panel-inset", "type": "Sliced", "color": "#FFF4DE"}, {"$type": "Mask"},
                 {"$type": "ScrollView", "movement": "Clamped", "inertia": false},
                 {"$type": "CellCreator", "cellTemplates": ["Short", "Tall", "Wrapped"]},
                 {"$type": "SimpleListView", "spacing": 16, "padding": {"left": 24, "right": 24, "top": 24, "bottom": 24}}],
  "children": [
    {"name": "Short", "active": false, "rect": {"sizeDelta": {"x": 900, "y": 120}},
     "components": [{"$type": "Image", "sprite": "row", "type": "Sliced"}, {"$type": "LayoutElement", "minHeight": 120},
                    {"$type": "BenchRow", "kind": "short", "label": "Text"}],
     "children": [{"name": "Text", "rect": {"anchors": "stretch", "sizeDelta": {"x": -60, "y": -20}},
                   "components": [{"$type": "Label", "text": "", "fontSize": 50, "color": "#27306B"}]}]},
    {"name": "Tall", "active": false, "rect": {"sizeDelta": {"x": 900, "y": 260}},
     "components": [{"$type": "Image", "sprite": "row", "type": "Sliced"}, {"$type": "LayoutElement", "minHeight": 260},
                    {"$type": "BenchRow", "kind": "tall", "label": "Text"}],
     "children": [{"name": "Text", "rect": {"anchors": "stretch", "sizeDelta": {"x": -60, "y": -20}},
                   "components": [{"$type": "Label", "text": "", "fontSize": 70, "color": "#27306B"}]}]},
    {"name": "Wrapped", "active": false, "rect": {"sizeDelta": {"x": 900, "y": 100}},
     "components": [{"$type": "Image", "sprite": "row", "type": "Sliced"}, {"$type": "LayoutElement"},
                    {"$type": "VerticalLayout", "padding": {"left": 30, "right": 30, "top": 20, "bottom": 20},
                     "controlWidth": true, "controlHeight": true, "expandWidth": true},
                    {"$type": "BenchRow", "kind": "text", "label": "Text"}],
     "children": [{"name": "Text", "rect": {}, "components": [{"$type": "Label", "text": "", "fontSize": 44,
                                                             "wrap": true, "color": "#27306B"}]}]}
  ]
})";

struct ListFigures {
    double frameRatio = 0;
    double restCpuMs = 0;
    double flungCpuMs = 0;
    int flungFrames = 0;
    size_t cellsAlive = 0;
    int rowsOnScreen = 0;
};

/// Flings a long list of mixed rows from its start to its end at a fast fling's speed, and compares the frames' own
/// work with that of the same list at rest between them.
ListFigures LongList(Game& game) {
    static bool registered = false;
    if (!registered) {
        Engine::Types::Component<BenchRow>("BenchRow");
        registered = true;
    }
    Engine::Object& holder = Engine::Scene::Create<Engine::UI::RectTransform>("BenchListCanvas");
    holder.AddComponent<Engine::UI::Canvas>().SetSortingOrder(500);
    Engine::Object& object = Engine::Templates::Instantiate(Engine::Json::Parse(BENCH_LIST), &holder, "bench-list");
    game.Frame(Driver::FRAME_SECONDS);
    auto& list = *object.GetComponent<Runtime::Leaderboard::CustomListView::SimpleListView>();
    for (int i = 0; i < LIST_ROWS; ++i) {
        list.data.push_back(std::make_shared<BenchRowData>(i, i % 7 == 0 ? "text" : i % 3 == 0 ? "tall" : "short"));
    }
    list.Initialize();
    for (int frame = 0; frame < 10; ++frame) {
        game.Frame(Driver::FRAME_SECONDS);
    }
    ListFigures figures;
    std::vector<double> rest;
    std::vector<double> flung;
    const float end = list.ScrollableSize();
    const int flingFrames = static_cast<int>(std::ceil(end / (LIST_FLING_SPEED * Driver::FRAME_SECONDS)));
    for (int frame = 1; frame <= flingFrames; ++frame) {
        // Moving the list is the fling's work in this frame too.
        const auto start = Clock::now();
        list.SetPosition(end * static_cast<float>(frame) / static_cast<float>(flingFrames));
        const double moving = Seconds(Clock::now() - start);
        flung.push_back(MeasureFrame(game).cpu + moving);
        // Each move is followed by a frame of the list holding still, so that both kinds of frame meet the machine in
        // the same state: measured in a stretch of their own, the frames at rest moved by a third between runs.
        rest.push_back(MeasureFrame(game).cpu);
        figures.cellsAlive = std::max(figures.cellsAlive, list.ViewsAlive());
        figures.rowsOnScreen = std::max(figures.rowsOnScreen, list.Bottom() - list.Top() + 1);
    }
    if (list.Bottom() != LIST_ROWS - 1) {
        throw std::runtime_error("the fling did not reach the list's end");
    }
    figures.flungFrames = flingFrames;
    figures.restCpuMs = Median(rest) * 1000;
    figures.flungCpuMs = Median(flung) * 1000;
    figures.frameRatio = Median(flung) / Median(rest);
    Engine::Scene::Destroy(holder);
    game.Frame(Driver::FRAME_SECONDS);
    return figures;
}

/// Every figure, or with `children` false only those of this process's own frames.
int Whole(const char* cascadeLevel, bool children) {
    boost::json::object result;
    boost::json::object measured;
    if (children) {
        ChildFigures(result, measured);
    }

    const Options options = GameOptions();
    Game game(options);
    Driver driver(game, options);

    // The frame floor, on the game's own window.
    std::vector<double> floorFrames;
    {
        Engine::Render::Renderer renderer;
        const FloorFrame floor;
        for (int frame = 0; frame < FLOOR_FRAMES; ++frame) {
            const auto start = Clock::now();
            floor.Draw(renderer);
            floorFrames.push_back(Seconds(Clock::now() - start));
        }
    }
    const double frameFloor = Median(floorFrames);

    // Home: the first popups (consent, the no-ads offer, then settings), a save of the record, and an idle stretch
    // once it has settled.
    UntilHomeDrawn(game);
    const auto consent = Measured(driver, game, "until StandInDialogPopUp", "consent");
    driver.Command("tap Decline");
    // A new player's first home offers the end of ads, the home sequence's own popup.
    const auto noAds = Measured(driver, game, "until NoAdsFullscreenPopup", "no ads");
    driver.Command("tap NoThanks");
    driver.Command("until PlayButton");
    driver.Command("wait 3");
    const auto homeIdle =
        Measured(driver, game, fmt::format("wait {}", IDLE_FRAMES * Driver::FRAME_SECONDS), "home idle");
    auto settings = Measured(driver, game, "tap Settings", "settings");
    for (const auto& sample : Measured(driver, game, "until UIHomeSetting", "settings")) {
        settings.push_back(sample);
    }
    driver.Command("tap Done");
    driver.Command("wait 1");
    auto lives = Measured(driver, game, "tap Lives", "lives");
    for (const auto& sample : Measured(driver, game, "until HeartInfoPopup", "lives")) {
        lives.push_back(sample);
    }
    driver.Command("tap Close");
    driver.Command("wait 1");
    const ListFigures longList = LongList(game);
    // A save alone, and with the frame it falls in.
    auto savedFrame = [&game](const auto& save) {
        const auto start = Clock::now();
        save();
        const double saving = Seconds(Clock::now() - start);
        return std::make_pair(saving, saving + MeasureFrame(game).main);
    };
    const auto [saveAlone, saveFrame] = savedFrame([] { Runtime::Database::SaveDataToServer(); });

    // The level: idle first, then the cascade that a stack in the middle sets off. The level is stored whenever a
    // booster or a second chance is paid for, in the frame of that tap.
    driver.Command(fmt::format("level-file {}", cascadeLevel));
    driver.Command("wait 2");
    const auto [levelSaveAlone, levelSaveFrame] = savedFrame([] { Runtime::LevelManager::Instance()->Save(); });
    const auto levelIdle =
        Measured(driver, game, fmt::format("wait {}", IDLE_FRAMES * Driver::FRAME_SECONDS), "level idle");
    const auto placed = Measured(driver, game, fmt::format("place {} {}", CASCADE_BOX, CASCADE_TILE), "cascade");
    std::vector<double> cascadeWhole;
    std::vector<double> cascadeCpu;
    int drawCalls = 0;
    int instances = 0;
    for (const FrameSample& sample : placed) {
        if (sample.cascade) {
            cascadeWhole.push_back(sample.whole);
            cascadeCpu.push_back(sample.cpu);
            drawCalls = std::max(drawCalls, sample.drawCalls);
            instances = std::max(instances, sample.instances);
        }
    }
    if (cascadeWhole.empty()) {
        throw std::runtime_error("the cascade level set off no cascade");
    }
    // The pause popup, the first that a level opens, on a level of its own.
    driver.Command("level 2");
    driver.Command("wait 2");
    auto pause = Measured(driver, game, "tap Settings", "pause");
    for (const auto& sample : Measured(driver, game, "until UIInGameSetting", "pause")) {
        pause.push_back(sample);
    }
    const double worstHitch = std::max({WorstMain(consent), WorstMain(noAds), WorstMain(settings), WorstMain(lives),
                                        WorstMain(pause), saveFrame, levelSaveFrame});

    result["frameRatio"] = Median(cascadeWhole) / frameFloor;
    result["cpuRatio"] = Median(cascadeCpu) / frameFloor;
    result["drawCalls"] = drawCalls;
    result["idleAllocations"] = std::max(WorstAllocations(homeIdle), WorstAllocations(levelIdle));
    result["hitchRatio"] = worstHitch / frameFloor;
    result["listFrameRatio"] = longList.frameRatio;
    result["listCellsAlive"] = longList.cellsAlive;
    result["listRowsOnScreen"] = longList.rowsOnScreen;
    // What the ratios stand on, for reading them.
    measured["frameFloorMs"] = frameFloor * 1000;
    measured["listRestCpuMs"] = longList.restCpuMs;
    measured["listFlungCpuMs"] = longList.flungCpuMs;
    measured["listFlungFrames"] = longList.flungFrames;
    measured["cascadeFrameMs"] = Median(cascadeWhole) * 1000;
    measured["cascadeCpuMs"] = Median(cascadeCpu) * 1000;
    measured["cascadeFrames"] = cascadeWhole.size();
    measured["cascadeInstances"] = instances;
    measured["homeIdleAllocations"] = WorstAllocations(homeIdle);
    measured["levelIdleAllocations"] = WorstAllocations(levelIdle);
    measured["consentHitchMs"] = WorstMain(consent) * 1000;
    measured["noAdsHitchMs"] = WorstMain(noAds) * 1000;
    measured["settingsHitchMs"] = WorstMain(settings) * 1000;
    measured["livesHitchMs"] = WorstMain(lives) * 1000;
    measured["pauseHitchMs"] = WorstMain(pause) * 1000;
    measured["saveHitchMs"] = saveFrame * 1000;
    measured["levelSaveHitchMs"] = levelSaveFrame * 1000;
    measured["saveMs"] = saveAlone * 1000;
    measured["levelSaveMs"] = levelSaveAlone * 1000;
    result["measured"] = std::move(measured);
    game.Quit();
    std::cout << Engine::Json::Serialize(result) << std::endl;
    return 0;
}

}  // namespace
}  // namespace Tavimo::Bench

int main(int argc, char** argv) {
    traceAllocations = std::getenv("TAVIMO_BENCH_ALLOCATIONS") != nullptr;
    if (traceAllocations) {
        Tavimo::Testing::OnCountedAllocation(TraceAllocation);
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string mode = argc > 1 ? argv[1] : "";
    try {
        if (mode == "floor-start") {
            return Tavimo::Bench::FloorStart();
        }
        if (mode == "game-start") {
            return Tavimo::Bench::GameStart();
        }
        if (mode == "memory") {
            return Tavimo::Bench::Memory();
        }
        if (mode == "growth") {
            return Tavimo::Bench::Growth();
        }
        if (mode.empty()) {
            return Tavimo::Bench::Whole(TAVIMO_BENCH_LEVEL, true);
        }
        if (mode == "frames") {
            return Tavimo::Bench::Whole(TAVIMO_BENCH_LEVEL, false);
        }
        std::fprintf(stderr, "usage: tavimo-bench [frames | floor-start | game-start | memory | growth]\n");
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tavimo-bench: %s\n", error.what());
        return 1;
    }
}
