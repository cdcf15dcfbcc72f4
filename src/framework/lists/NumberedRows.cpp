/*
 * Fills a list with numbered text rows at start, as small data objects that write their number
 * into whichever view they are given.
 */
#include "framework/lists/NumberedRows.h"

#include "engine/templates/Template.h"
#include "engine/ui/ScrollView.h"
#include "framework/lists/SimpleListView.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Brackwell::Runtime::Lists {
namespace {

class NumberedRow : public Tavimo::Runtime::Leaderboard::CustomListView::SimpleCellData<NumberedRowView> {
public:
    explicit NumberedRow(int number) : number(number) {}

protected:
    // A recycled view may still show another row's number, so the text is written on each call;
    // without a view or label nothing happens.
    void Setup(NumberedRowView* view) override {
        if (view && view->Label()) {
            view->Label()->SetText(fmt::format("Row {}", number));
        }
    }

private:
    int number;
};

}  // namespace

void NumberedRows::OnStart() {
    auto* list = GetComponent<Tavimo::Runtime::Leaderboard::CustomListView::SimpleListView>();
    if (!list) {
        throw std::logic_error("NumberedRows needs a SimpleListView on its object");
    }
    list->data.clear();
    for (int number = 1; number <= count; ++number) {
        list->data.push_back(std::make_shared<NumberedRow>(number));
    }
    list->Initialize();
    // Follows `Initialize`, as a normalized position only has meaning once the content has its
    // length. For an ascending `Vertical`, y = 1 is the content's start.
    GetComponent<Engine::UI::ScrollView>()->SetNormalizedPosition({0, 1});
}

void RegisterNumberedRows() {
    Engine::Types::Component<NumberedRowView>("NumberedRowView");
    Engine::Types::Component<NumberedRows>("NumberedRows");
}

}  // namespace Brackwell::Runtime::Lists
