#pragma once

#include "board/data/HexColor.h"
#include "board/level/TypedJson.h"

#include <memory>
#include <utility>
#include <vector>

namespace Tavimo::Runtime {

template <class T>
struct Range {
    T min{};
    T max{};

    DESCRIBE(Range, (), (min, max))
};

/// How one colour spawns: from which score, how often, and how long one run of it is.
struct HexDetail {
    int point = 100;
    float ratio = 1;
    Range<int> range{1, 1};

    DESCRIBE(HexDetail, (), (point, ratio, range))
};

/// The spawn rules of a level: which colours a new stack may take and how many colour groups it has, by score.
/// Drawing goes through the engine's one random generator.
class Spawn {
public:
    /// The file form. Kinds of rules derive from both and build their own.
    class Server : public TypedRecord {
    public:
        HexColorMap<HexDetail> colors;
        /// A key is the highest score of its band.
        Engine::OrderedMap<int, Range<int>> rangeByPoint;
        Range<int> defaultRange{1, 1};

        virtual std::shared_ptr<Spawn> Build() const;

        DESCRIBE(Server, (), (colors, rangeByPoint, defaultRange))
    };

    virtual ~Spawn() = default;

    /// The file form of these rules.
    virtual std::shared_ptr<Server> Generate() const;
    /// Runs once before the first stack of a level that has no stored progress.
    virtual void Initialize() {}
    /// One new stack at this score, bottom piece first.
    virtual std::vector<HexColor> Make(int score);

    /// Orders the bands by score; every level load calls it before `Initialize`.
    void Validate();
    /// The range of colour groups per stack at this score.
    Range<int> GetRange(int score) const;
    /// A colour other than `difference` that may spawn at this score, and the length of its run; NONE and 0 when
    /// no colour may.
    std::pair<HexColor, int> Color(HexColor difference, int score) const;
    /// A whole number in max(1, min) .. max(that, max), both ends included.
    static int Random(int min, int max);

    HexColorMap<HexDetail> colors;
    Engine::OrderedMap<int, Range<int>> rangeByPoint;
    Range<int> defaultRange{1, 1};

protected:
    void CopyTo(Server& server) const;
    void CopyFrom(const Server& server);

private:
    std::vector<std::pair<int, Range<int>>> rangeByPointAscending;
};

}  // namespace Tavimo::Runtime
