/*
 * Keeps the chat's items and rebuilds the list's rows from them after each change. `data` holds
 * the display order, `messageLookup` finds an item by message id, and `uniqueMessages` finds the
 * newest item of a key; `Add` keeps the three in step. Items may arrive before the component
 * starts: they are stored, and `OnStart` shows them.
 */
#include "social/chat/ChatScrollerController.h"

#include "social/chat/ChatCells.h"

#include <algorithm>

namespace Tavimo::Runtime::Clan::Chat {

namespace {

// Compares the data object, not the id: copies of one item in the maps and in `data` share it,
// while an update brings a new one.
bool Same(const Message& a, const Message& b) {
    return a.MessageData == b.MessageData;
}

}  // namespace

void ChatScrollerController::OnCreate() {
    // Only the rows are rebuilt: `data` keeps the answered item, and `OnRefresh` is not raised.
    JoinRequestAnswered.Subscribe(*this, [this] { ShowRows(); });
}

void ChatScrollerController::Refresh() {
    ShowRows();
    OnRefresh();
}

void ChatScrollerController::OnStart() {
    started = true;
    ShowRows();
}

void ChatScrollerController::ShowRows() {
    auto* list = targetScroller.Get();
    // The list's rows are set up with its object, which may come after this component's first items.
    if (!list || !started) {
        return;
    }
    // Read before the rows change, as the new rows change the scrollable size. With a size of 500,
    // a position of 490 or more counts as the bottom; the first showing always does.
    const float position = list->Position();
    const bool atBottom = !initialized || position >= list->ScrollableSize() - BOTTOM_SLACK;
    list->data.clear();
    for (const Message& item : data) {
        if (auto row = RowOf(item)) {
            list->data.push_back(std::move(row));
        }
    }
    if (!initialized) {
        list->Initialize();
        initialized = true;
    } else {
        list->Relayout();
    }
    // The index comes from the list's rows and not from `data`, which can hold items without a
    // row.
    if (atBottom && !list->data.empty()) {
        list->JumpTo(static_cast<int>(list->data.size()) - 1, Brackwell::Runtime::Lists::Align::End, 0);
    } else {
        list->SetPosition(position);
    }
}

void ChatScrollerController::Initialize(std::vector<Message> items) {
    data = std::move(items);
    messageLookup.clear();
    uniqueMessages.clear();
    for (const Message& item : data) {
        messageLookup[item.MessageId] = item;
        if (item.MessageData) {
            if (std::optional<std::string> key = item.MessageData->UniqueKey()) {
                uniqueMessages[*key] = item;
            }
        }
    }
    Refresh();
}

void ChatScrollerController::AddOrUpdate(Message item) {
    Add(std::move(item));
    Refresh();
}

void ChatScrollerController::AddOrUpdateMultiple(std::vector<Message> items) {
    for (Message& item : items) {
        Add(std::move(item));
    }
    Refresh();
}

void ChatScrollerController::Add(Message item) {
    const auto known = messageLookup.find(item.MessageId);
    const auto placeOf = [this](const Message& stored) {
        return std::find_if(data.begin(), data.end(), [&](const Message& shown) { return Same(shown, stored); });
    };
    // If member 42's request 10 is replaced by request 12, 10 leaves `data` but stays in
    // `messageLookup`. A late update to 10 is thus known but has no place, and ends here.
    if (known != messageLookup.end() && placeOf(known->second) == data.end()) {
        // A newer item of the same key has taken this one's place: its late update must not take that one away.
        return;
    }
    if (item.MessageData) {
        if (std::optional<std::string> key = item.MessageData->UniqueKey()) {
            const auto older = uniqueMessages.find(*key);
            // An update to the newest item has the same id and must keep its place, so only an
            // item with another id is erased.
            if (older != uniqueMessages.end() && older->second.MessageId != item.MessageId) {
                if (const auto place = placeOf(older->second); place != data.end()) {
                    data.erase(place);
                }
            }
            uniqueMessages[*key] = item;
        }
    }
    // The place is searched with the old data object, so `known->second` may be overwritten only
    // after the item in `data` has been replaced.
    if (known != messageLookup.end()) {
        *placeOf(known->second) = item;
        known->second = std::move(item);
        return;
    }
    messageLookup[item.MessageId] = item;
    data.push_back(std::move(item));
}

}  // namespace Tavimo::Runtime::Clan::Chat
