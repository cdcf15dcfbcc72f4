/*
 * Draws new stacks by weighted chance from a level's spawn rules, and copies those rules to and
 * from their file form. `Make` picks a number of colour groups from the band of the score, then
 * asks `Color` for each group's colour and length. The bands are searched in a sorted copy that
 * `Validate` builds, so it must run after the rules are filled in.
 */
#include "board/level/Spawn.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace Tavimo::Runtime {

std::shared_ptr<Spawn> Spawn::Server::Build() const {
    auto spawn = std::make_shared<Spawn>();
    spawn->CopyFrom(*this);
    return spawn;
}

std::shared_ptr<Spawn::Server> Spawn::Generate() const {
    auto server = std::make_shared<Server>();
    CopyTo(*server);
    return server;
}

void Spawn::CopyTo(Server& server) const {
    server.colors = colors;
    server.rangeByPoint = rangeByPoint;
    server.defaultRange = defaultRange;
}

void Spawn::CopyFrom(const Server& server) {
    colors = server.colors;
    rangeByPoint = server.rangeByPoint;
    defaultRange = server.defaultRange;
}

void Spawn::Validate() {
    if (rangeByPoint.empty()) {
        return;
    }
    rangeByPointAscending.assign(rangeByPoint.begin(), rangeByPoint.end());
    std::stable_sort(rangeByPointAscending.begin(), rangeByPointAscending.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

// With bands keyed 100 and 300, score 100 takes the first, 101 the second and 301 the default.
// Before `Validate` the sorted list is empty and every score gets the default.
Range<int> Spawn::GetRange(int score) const {
    for (const auto& [key, range] : rangeByPointAscending) {
        if (key >= score) {
            return range;
        }
    }
    return defaultRange;
}

// The upper bound passed on is one past the largest result. A range of 0 to 0 becomes 1 up to 2
// and gives 1; a reversed 5 to 3 gives 5.
int Spawn::Random(int min, int max) {
    const int lo = std::max(1, min);
    const int upper = std::max({2, min + 1, max + 1});
    return Engine::Random::Range(lo, upper);
}

std::pair<HexColor, int> Spawn::Color(HexColor difference, int score) const {
    float total = 0;
    for (const auto& [color, detail] : colors) {
        if (color != difference && detail.point <= score) {
            total += detail.ratio;
        }
    }
    // The draw walks the ratios in map order. With ratios 1 and 3 the total is 4; a draw of 2.5 is
    // not below 1, drops to 1.5, and picks the second colour. Both loops must skip the same
    // colours, or the total would not match the walk.
    float r = Engine::Random::Range(0.0f, total);
    for (const auto& [color, detail] : colors) {
        if (color == difference || detail.point > score) {
            continue;
        }
        if (r < detail.ratio) {
            return {color, Random(detail.range.min, detail.range.max)};
        }
        r -= detail.ratio;
    }
    return {HexColor::NONE, 0};
}

std::vector<HexColor> Spawn::Make(int score) {
    const Range<int> range = GetRange(score);
    const int groups = Random(range.min, range.max);
    std::vector<HexColor> stack;
    HexColor previous = HexColor::NONE;
    for (int group = 0; group < groups; ++group) {
        const auto [color, length] = Color(previous, score);
        stack.insert(stack.end(), static_cast<size_t>(length), color);
        previous = color;
    }
    return stack;
}

}  // namespace Tavimo::Runtime
