#pragma once

#include "home/profile/NamePresenter.h"

namespace Tavimo::Runtime::Clan::Chat {

/// The table of the clan chat's name pools: which clan presenter writes which name style.
struct ClanNamePresenterAttribute {};

/// A chat member's name in the normal style.
class ClanNormalNamePresenter : public UI::ProfilePresent::NormalNamePresenter {
    DESCRIBE(ClanNormalNamePresenter, (UI::ProfilePresent::NormalNamePresenter), ())
};

/// A chat member's name in the golden style, with its shine.
class ClanGoldenNamePresenter : public UI::ProfilePresent::GoldenNamePresenter {
    DESCRIBE(ClanGoldenNamePresenter, (UI::ProfilePresent::GoldenNamePresenter), ())
};

/// The pools of the clan chat's names, one for each kind of row.
using ClanNamePool =
    RewardPool<UI::ProfilePresent::INameData, UI::ProfilePresent::INamePresenter, ClanNamePresenterAttribute>;

/// The names on chat lines.
class ClanChatMessageNamePool : public MonoRewardPool<UI::ProfilePresent::INameData, UI::ProfilePresent::INamePresenter,
                                                      ClanNamePresenterAttribute, ClanChatMessageNamePool> {
    DESCRIBE(ClanChatMessageNamePool, (ClanNamePool), ())
};

/// The names on lives requests and join requests.
class ClanHelpMessageNamePool : public MonoRewardPool<UI::ProfilePresent::INameData, UI::ProfilePresent::INamePresenter,
                                                      ClanNamePresenterAttribute, ClanHelpMessageNamePool> {
    DESCRIBE(ClanHelpMessageNamePool, (ClanNamePool), ())
};

/// The chat's own pool, which lives with the chat: none while no chat is open.
class ClanChatNamePoolStrategy : public UI::ProfilePresent::INamePoolStrategy {
public:
    UI::ProfilePresent::INamePool* Pool() const override { return ClanChatMessageNamePool::Instance(); }

    DESCRIBE(ClanChatNamePoolStrategy, (UI::ProfilePresent::INamePoolStrategy), ())
};

class ClanHelpNamePoolStrategy : public UI::ProfilePresent::INamePoolStrategy {
public:
    UI::ProfilePresent::INamePool* Pool() const override { return ClanHelpMessageNamePool::Instance(); }

    DESCRIBE(ClanHelpNamePoolStrategy, (UI::ProfilePresent::INamePoolStrategy), ())
};

/// Registers the pools, presenters and strategies, and fills the clan table.
void RegisterClanNamePools();

}  // namespace Tavimo::Runtime::Clan::Chat
