#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Notice.h"
#include "framework/lists/SimpleListView.h"
#include "social/chat/ChatMessage.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Tavimo::Runtime::Clan::Chat {

/// The clan chat's items in display order, top to bottom. An item that comes again with the same message id takes
/// its own place, and of the kinds with a unique key only the newest item a key is kept: a member's newer lives
/// request takes the place of the older one. An update to a request that a newer one has already replaced is
/// ignored, so it cannot take the newer one away. After every add or batch the list `targetScroller` shows the items
/// again, one row each (an answered join request takes none), and `OnRefresh` is raised once. A reader at the bottom
/// stays there as items arrive; one who scrolled up keeps the place.
class ChatScrollerController : public Engine::Component {
public:
    /// Takes `items` as the whole chat; an empty list empties it.
    void Initialize(std::vector<Message> items);
    void AddOrUpdate(Message item);
    void AddOrUpdateMultiple(std::vector<Message> items);

    const std::vector<Message>& Data() const { return data; }

    Engine::Notice<> OnRefresh;

    /// How near the end a reader counts as at the bottom.
    static constexpr float BOTTOM_SLACK = 10;

    void OnCreate() override;
    void OnStart() override;

private:
    void Add(Message item);
    void Refresh();
    void ShowRows();

    Engine::Ref<Leaderboard::CustomListView::SimpleListView> targetScroller;
    bool initialized = false;
    bool started = false;

    std::vector<Message> data;
    std::map<int64_t, Message> messageLookup;
    std::map<std::string, Message> uniqueMessages;

    DESCRIBE(ChatScrollerController, (), (targetScroller))
};

}  // namespace Tavimo::Runtime::Clan::Chat
