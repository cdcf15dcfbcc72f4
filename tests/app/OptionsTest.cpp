#include "app/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tavimo {
namespace {

std::variant<Options, int> Parsed(std::vector<std::string> words) {
    words.insert(words.begin(), "tavimo");
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    return Options::Parse(static_cast<int>(argv.size()), argv.data());
}

// A journey's runner draws only the shots by default, and a script's own first line can ask for every frame.
TEST(Options, OfDrawingOnlyTheShotsOrEveryFrameTheLastSaidWins) {
    struct Case {
        std::vector<std::string> words;
        bool noDraw;
    };
    for (const Case& each : {
             Case{{"--drive"}, false},
             Case{{"--drive", "--no-draw"}, true},
             Case{{"--drive", "--no-draw", "--draw-every-frame"}, false},
             Case{{"--drive", "--draw-every-frame", "--no-draw"}, true},
         }) {
        const auto options = Parsed(each.words);
        ASSERT_TRUE(std::holds_alternative<Options>(options));
        EXPECT_EQ(std::get<Options>(options).noDraw, each.noDraw) << each.words.back();
    }
    EXPECT_EQ(std::get<int>(Parsed({"--no-draw"})), 2) << "drawing belongs to the driver";
}

}  // namespace
}  // namespace Tavimo
