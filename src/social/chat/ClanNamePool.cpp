/*
 * Registers the clan chat's name pools, presenters and strategies with the engine's types, and
 * fills the table that pairs each name style with the presenter that writes it.
 */
#include "social/chat/ClanNamePool.h"

#include "engine/records/Types.h"
#include "engine/templates/Template.h"
#include "home/profile/ProfileDataManager.h"

namespace Tavimo::Runtime::Clan::Chat {

void RegisterClanNamePools() {
    using Engine::Types;
    using UI::ProfilePresent::GoldenNameData;
    using UI::ProfilePresent::NormalNameData;
    Types::Component<ClanNormalNamePresenter>("ClanNormalNamePresenter");
    Types::Component<ClanGoldenNamePresenter>("ClanGoldenNamePresenter");
    Types::Component<ClanChatMessageNamePool>("ClanChatMessageNamePool", ClanChatMessageNamePool::EXECUTION_ORDER);
    Types::Component<ClanHelpMessageNamePool>("ClanHelpMessageNamePool", ClanHelpMessageNamePool::EXECUTION_ORDER);
    Types::Record<ClanChatNamePoolStrategy>("Tavimo.Runtime.Clan.Chat.ClanChatNamePoolStrategy");
    Types::Record<ClanHelpNamePoolStrategy>("Tavimo.Runtime.Clan.Chat.ClanHelpNamePoolStrategy");
    // Both pools use the table of `ClanNamePresenterAttribute`, so these two entries serve chat
    // lines and requests alike.
    RewardAttribute<ClanNamePresenterAttribute>::Set<NormalNameData, ClanNormalNamePresenter>();
    RewardAttribute<ClanNamePresenterAttribute>::Set<GoldenNameData, ClanGoldenNamePresenter>();
}

}  // namespace Tavimo::Runtime::Clan::Chat
