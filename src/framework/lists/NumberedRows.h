#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "framework/lists/ListCell.h"

namespace Brackwell::Runtime::Lists {

/// A row view that shows one line of text.
class NumberedRowView : public Engine::Component, public ICellView {
public:
    Engine::UI::Label* Label() const { return label.Get(); }

private:
    Engine::Ref<Engine::UI::Label> label;

    DESCRIBE(NumberedRowView, (), (label))
};

/// Fills the `SimpleListView` on its object with `count` rows that show their number, when it starts: the kit's
/// demonstration of a long list.
class NumberedRows : public Engine::Component {
protected:
    void OnStart() override;

private:
    int count = 10'000;

    DESCRIBE(NumberedRows, (), (count))
};

void RegisterNumberedRows();

}  // namespace Brackwell::Runtime::Lists
